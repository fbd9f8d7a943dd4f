#pragma once

#include <optional>

namespace design {

// Which face a dial maker asked for: a facing and a tilt, either of which
// may be left to its default, or one of the faces the earth's axis decides.
enum class PlaneKind { Given, Polar, Equatorial };

struct DialPlane {
  PlaneKind kind = PlaneKind::Given;
  // The compass bearing the face looks toward, degrees clockwise from true
  // north, 0 up to 360; left out, a face with a tilt looks toward the
  // equator.
  std::optional<double> facing;
  // The face's angle from the horizontal, 0 up to 180; left out, a face
  // with a facing is a vertical wall.
  std::optional<double> tilt;
};

}  // namespace design
