/*
 * Opens the gazetteer's shared library at run time, looks up each of its functions by name, and
 * copies every town it holds into Place values. GazetteerFunctions resolves all the symbols first,
 * so ReadGazetteer can refuse at once when any of them is missing. Each city the library hands out
 * has its fields copied and is then given back through the library's free function.
 */
#include "places/gazetteer.h"

#include <geonames.h>

#include <algorithm>

#include "platform/shared_library.h"

namespace places {
namespace {

// The library's functions, typed from its own header.
struct GazetteerFunctions {
  // Each pointer takes the type its function has in the library's header, so every call through it
  // is checked against that declaration.
  explicit GazetteerFunctions(platform::SharedLibrary& library)
      : count(library.Function<decltype(&geonames_get_n_cities)>("geonames_get_n_cities")),
        city(library.Function<decltype(&geonames_get_city)>("geonames_get_city")),
        free(library.Function<decltype(&geonames_city_free)>("geonames_city_free")),
        name(library.Function<decltype(&geonames_city_get_name)>("geonames_city_get_name")),
        region(library.Function<decltype(&geonames_city_get_state)>("geonames_city_get_state")),
        country(
            library.Function<decltype(&geonames_city_get_country)>("geonames_city_get_country")),
        countryCode(library.Function<decltype(&geonames_city_get_country_code)>(
            "geonames_city_get_country_code")),
        zone(library.Function<decltype(&geonames_city_get_timezone)>(
            "geonames_city_get_timezone")),
        latitude(library.Function<decltype(&geonames_city_get_latitude)>(
            "geonames_city_get_latitude")),
        longitude(library.Function<decltype(&geonames_city_get_longitude)>(
            "geonames_city_get_longitude")),
        population(library.Function<decltype(&geonames_city_get_population)>(
            "geonames_city_get_population")) {}

  // True only when all eleven symbols were found.
  bool Complete() const {
    return count && city && free && name && region && country && countryCode && zone && latitude &&
           longitude && population;
  }

  decltype(&geonames_get_n_cities) count;
  decltype(&geonames_get_city) city;
  decltype(&geonames_city_free) free;
  decltype(&geonames_city_get_name) name;
  decltype(&geonames_city_get_state) region;
  decltype(&geonames_city_get_country) country;
  decltype(&geonames_city_get_country_code) countryCode;
  decltype(&geonames_city_get_timezone) zone;
  decltype(&geonames_city_get_latitude) latitude;
  decltype(&geonames_city_get_longitude) longitude;
  decltype(&geonames_city_get_population) population;
};

// A null field becomes an empty string, since a std::string cannot be built from null.
std::string TextOrEmpty(const char* text) { return text ? text : ""; }

}  // namespace

std::vector<Place> ReadGazetteer(const char* soname) {
  // The library stays open only for this call; the towns keep their own copies of its strings.
  platform::SharedLibrary library(soname);
  const GazetteerFunctions gazetteer(library);
  if (!library.IsOpen() || !gazetteer.Complete()) {
    throw PlaceSearchFailure("cannot search places: the gazetteer " + std::string(soname) +
                             " (Debian's libgeonames0) cannot be loaded: " + library.Failure());
  }
  const int count = gazetteer.count();
  std::vector<Place> towns;
  // A negative count reserves nothing, and the loop then runs zero times.
  towns.reserve(static_cast<std::size_t>(std::max(count, 0)));
  for (int i = 0; i < count; ++i) {
    GeonamesCity* city = gazetteer.city(i);
    if (city == nullptr) continue;
    towns.push_back({TextOrEmpty(gazetteer.name(city)), TextOrEmpty(gazetteer.region(city)),
                     TextOrEmpty(gazetteer.country(city)), TextOrEmpty(gazetteer.zone(city)),
                     gazetteer.latitude(city), gazetteer.longitude(city),
                     gazetteer.population(city), TextOrEmpty(gazetteer.countryCode(city))});
    // Freed only after every field has been read from it.
    gazetteer.free(city);
  }
  return towns;
}

std::string GazetteerFile(const char* soname) {
  // Opens the library just long enough to ask for its path.
  return platform::SharedLibrary(soname).Path();
}

}  // namespace places
