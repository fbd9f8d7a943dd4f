#pragma once

#include <string>
#include <vector>

#include "places/place.h"

namespace places {

// The shared library of the gazetteer, Debian's libgeonames: a GeoNames
// extract of about 24,000 towns built into it, read without a network.
inline constexpr const char* kGazetteerLibrary = "libgeonames.so.0";

// Every town of the gazetteer in `soname`, read once, in the library's
// order. The library is opened here and only here, so that a program that
// searches no place never loads it (nor GObject under it). Throws
// PlaceSearchFailure, with the loader's words, when it cannot be opened.
std::vector<Place> ReadGazetteer(const char* soname = kGazetteerLibrary);

// The file the loader opens for the gazetteer `soname`; empty when it
// cannot be opened.
std::string GazetteerFile(const char* soname = kGazetteerLibrary);

}  // namespace places
