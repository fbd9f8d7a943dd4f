/*
 * Maps a country's ISO code and a region's name, as the gazetteer spells it, to the short code
 * people write for that region, by a linear scan of a fixed table. Codes repeat across countries
 * ("NT" and "WA" each appear twice), so the country is part of the key.
 */
#include "places/region_codes.h"

namespace places {
namespace {

// In each row, both the country and the region must equal the caller's strings exactly, case
// included.
struct RegionOfCode {
  const char* country;
  const char* region;
  const char* code;
};

// The regions under the names the gazetteer gives them ("State of Maine").
constexpr RegionOfCode kRegionCodes[] = {
    {"US", "Alabama", "AL"},
    {"US", "Alaska", "AK"},
    {"US", "Arizona", "AZ"},
    {"US", "Arkansas", "AR"},
    {"US", "California", "CA"},
    {"US", "Colorado", "CO"},
    {"US", "Connecticut", "CT"},
    {"US", "Delaware", "DE"},
    {"US", "District of Columbia", "DC"},
    {"US", "Florida", "FL"},
    {"US", "Georgia", "GA"},
    {"US", "Hawaii", "HI"},
    {"US", "Idaho", "ID"},
    {"US", "Illinois", "IL"},
    {"US", "Indiana", "IN"},
    {"US", "Iowa", "IA"},
    {"US", "Kansas", "KS"},
    {"US", "Kentucky", "KY"},
    {"US", "Louisiana", "LA"},
    {"US", "State of Maine", "ME"},
    {"US", "Maryland", "MD"},
    {"US", "Massachusetts", "MA"},
    {"US", "Michigan", "MI"},
    {"US", "Minnesota", "MN"},
    {"US", "Mississippi", "MS"},
    {"US", "Missouri", "MO"},
    {"US", "Montana", "MT"},
    {"US", "Nebraska", "NE"},
    {"US", "Nevada", "NV"},
    {"US", "New Hampshire", "NH"},
    {"US", "New Jersey", "NJ"},
    {"US", "New Mexico", "NM"},
    {"US", "New York", "NY"},
    {"US", "North Carolina", "NC"},
    {"US", "North Dakota", "ND"},
    {"US", "Ohio", "OH"},
    {"US", "Oklahoma", "OK"},
    {"US", "Oregon", "OR"},
    {"US", "Pennsylvania", "PA"},
    {"US", "Rhode Island", "RI"},
    {"US", "South Carolina", "SC"},
    {"US", "South Dakota", "SD"},
    {"US", "Tennessee", "TN"},
    {"US", "Texas", "TX"},
    {"US", "Utah", "UT"},
    {"US", "Vermont", "VT"},
    {"US", "Virginia", "VA"},
    {"US", "Washington", "WA"},
    {"US", "West Virginia", "WV"},
    {"US", "Wisconsin", "WI"},
    {"US", "State of Wyoming", "WY"},
    {"CA", "Alberta", "AB"},
    {"CA", "British Columbia", "BC"},
    {"CA", "Manitoba", "MB"},
    {"CA", "New Brunswick", "NB"},
    {"CA", "Newfoundland and Labrador", "NL"},
    {"CA", "Northwest Territories", "NT"},
    {"CA", "Nova Scotia", "NS"},
    {"CA", "Nunavut", "NU"},
    {"CA", "Ontario", "ON"},
    {"CA", "Prince Edward Island", "PE"},
    {"CA", "Quebec", "QC"},
    {"CA", "Saskatchewan", "SK"},
    {"CA", "Yukon Territory", "YT"},
    {"AU", "Australian Capital Territory", "ACT"},
    {"AU", "New South Wales", "NSW"},
    {"AU", "Northern Territory", "NT"},
    {"AU", "Queensland", "QLD"},
    {"AU", "South Australia", "SA"},
    {"AU", "Tasmania", "TAS"},
    {"AU", "Victoria", "VIC"},
    {"AU", "Western Australia", "WA"},
};

}  // namespace

// The first row whose country and region both match gives its code. Comparing a const char* with a
// string_view compares the characters, not the pointers. A region under another spelling, such as
// "Maine" rather than "State of Maine", gets the empty view.
std::string_view RegionCode(std::string_view countryCode, std::string_view region) {
  for (const RegionOfCode& entry : kRegionCodes) {
    // The returned view points into the table's string literals, so it stays valid for the life of
    // the program.
    if (entry.country == countryCode && entry.region == region) return entry.code;
  }
  return {};
}

}  // namespace places
