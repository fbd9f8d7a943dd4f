#pragma once

#include <optional>
#include <vector>

#include "drawing/point.h"

namespace drawing {

// A point on or above the dial's face, in drawing units: x and y in the
// drawing's frame on the face, z its height above the face.
struct SpacePoint {
  double x;
  double y;
  double z;
};

// Where the dial's parts stand on its face, for laying it out by hand: the
// plate's outline, the centre of the hour lines (none where the style is
// parallel to the face), the style from where it meets the face to the
// gnomon's far end, and the nodus when the dial has one.
struct FacePoints {
  std::vector<Point> plate;
  std::optional<Point> center;
  SpacePoint styleFoot;
  SpacePoint styleEnd;
  std::optional<SpacePoint> nodus;
};

}  // namespace drawing
