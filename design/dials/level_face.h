#pragma once

#include <optional>

#include "drawing/face_points.h"

namespace design {

// The horizontal plate's parts in its drawing frame: the plate's corners
// counter-clockwise from the bottom left, the centre at the style's foot,
// the style rising over the noon line to the gnomon's far end above
// (0, 1), tan|latitude| high, and the nodus above (0, S) when `nodus`
// gives S.
drawing::FacePoints HorizontalFacePoints(double latitude, std::optional<double> nodus);

}  // namespace design
