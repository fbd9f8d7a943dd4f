#pragma once

#include <vector>

namespace design {

// Where the nodus goes when the user does not say: the point of the style
// above (0, S) of the noon line whose shadow at the winter solstice's noon
// falls at y = 0.95, 95 % of the way to the plate's far edge. Where the
// winter sun does not reach the noon line (|latitude| + obliquity of 90°
// or more) the deepest of `declinations` (degrees, north positive) whose
// noon shadow exists decides instead. Returns S, 0 < S <= 1 (0.95 at the
// equator, less elsewhere); 1 when no declination has a noon shadow.
double DefaultNodus(double latitude, const std::vector<double>& declinations);

// How far along the noon line the default nodus puts the deepest noon
// shadow.
inline constexpr double kDeepestNoonY = 0.95;

}  // namespace design
