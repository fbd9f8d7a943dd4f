#pragma once

#include <string_view>

namespace places {

// The short code people write after a town's name for its region where
// one is in common use ("Portland, ME": the postal codes of the states of
// the United States, the provinces and territories of Canada and the states
// of Australia), by the country's ISO code and the region's name as the
// gazetteer gives it; empty for any other region.
std::string_view RegionCode(std::string_view countryCode, std::string_view region);

}  // namespace places
