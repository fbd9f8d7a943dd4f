#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zones {

// The names nearest to a mistyped `query`, at most three of those equally
// near:
// letter case counts for nothing, and a name is also measured by its last
// part alone, so that "Kolkata" finds Asia/Kolkata. Only names within a few
// edits are offered; none when nothing is that near.
std::vector<std::string> NearestNames(std::string_view query,
                                      const std::vector<std::string>& names);

}  // namespace zones
