#pragma once

#include <cstddef>
#include <string_view>

namespace platform {

// The edits (a byte put in, left out or changed) that turn `a` into `b`:
// how near a mistyped name is to each name it might have meant.
std::size_t EditDistance(std::string_view a, std::string_view b);

}  // namespace platform
