#pragma once

namespace design {

// The largest latitude and longitude, in degrees either way, that a design
// takes: a dial at a pole has no hour lines.
inline constexpr double kLatitudeLimit = 89.999;
inline constexpr double kLongitudeLimit = 180;

}  // namespace design
