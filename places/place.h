#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

namespace places {

// One town of the gazetteer, as a person names and finds it.
struct Place {
  std::string name;
  // The state, province or region; empty where the gazetteer gives none.
  std::string region;
  std::string country;
  // The IANA time zone, such as "Australia/Adelaide".
  std::string zone;
  // Degrees north and degrees east, as maps count them.
  double latitude = 0;
  double longitude = 0;
  std::uint32_t population = 0;
  // The country's ISO 3166 code, such as "AU".
  std::string countryCode;
};

// "Adelaide, South Australia, Australia": the name, the region when there
// is one and the country, as a caption or a message names the town.
std::string PlaceLabel(const Place& place);

// The search could not be made or found nothing: the gazetteer's library
// is missing, or no town matches. The message is one line in the tool's
// words.
class PlaceSearchFailure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace places
