#pragma once

#include <string_view>

namespace design {

// The sixteen compass points, N, NNE, NE, ... NNW, 22.5 degrees apart
// clockwise from north: the names --facing takes and the bearings say.
inline constexpr std::string_view kCompassPoints[16] = {"N",  "NNE", "NE", "ENE", "E",  "ESE",
                                                        "SE", "SSE", "S",  "SSW", "SW", "WSW",
                                                        "W",  "WNW", "NW", "NNW"};

}  // namespace design
