#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "design/sky/dial_zone.h"
#include "places/place.h"

namespace options {

struct ParseState;

// The longest name --place, --places and --place-label take, in bytes: a
// town's name with its region and country is far shorter.
inline constexpr std::size_t kLongestPlaceName = 200;

// The value of `option` (--place, --places, --place-label) as it is typed:
// a name in UTF-8 of 1 to kLongestPlaceName bytes, none of the characters
// no drawing holds (drawing::NoDrawingHolds): it may become a caption.
// Throws UsageError.
std::string PlaceNameValue(const std::string& value, std::string_view option);

// The town --place names in the gazetteer. Throws places::PlaceSearchFailure
// when the gazetteer cannot be loaded or no town matches (the message then
// gives the nearest names).
const places::Place& FindPlace(const std::string& query);

// A town's coordinates as --lat and --long take them: the gazetteer counts
// east positive, the tool west.
struct PlaceSite {
  std::string latitude;
  std::string longitude;
};
PlaceSite SiteOfPlace(const places::Place& town);

// The words that give `town`'s latitude, longitude, zone (by its name, as
// --zone=NAME would) and name, to stand before the command line's own,
// which override them: a --zone the command line gives leaves the town's
// out, and a coordinate the
// command line gives in any form is left out, so that --lat-deg replaces
// the place's latitude rather than clashing with it. Throws UsageError with
// --locale-numbers, whose separator is not these words' ".".
std::vector<std::string> PlaceArguments(const places::Place& town, const ParseState& commandLine);

// What --place says on standard error it took, its hemispheres spelled out,
// and the offsets of its zone when the dial reads that zone (`zone`):
// "Adelaide, South Australia, Australia: 34.9287° S, 138.5986° E,
// Australia/Adelaide (UTC+9:30, summer UTC+10:30)".
std::string PlaceTakenText(const places::Place& town, const design::DialZone& zone);

// What --places prints: each town whose name begins with `query`, most
// populous first, one a line, tab-separated: name, region, country,
// latitude, longitude (decimal degrees and a hemisphere's letter), zone and
// population. Throws places::PlaceSearchFailure when none matches.
std::string PlacesListing(const std::string& query);

}  // namespace options
