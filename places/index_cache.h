#pragma once

#include <optional>
#include <string>

#include "places/place_index.h"

namespace places {

// The index of the system's gazetteer (kGazetteerLibrary): the one kept in
// the user's cache when it was made from the gazetteer the system would
// load now, else read from the gazetteer and kept there for the next run.
// The cache only saves time: nothing a program says or writes depends on
// it, and when it cannot be read or written the index is simply made.
// Throws PlaceSearchFailure when the gazetteer cannot be loaded.
PlaceIndex CachedGazetteerIndex();

// The cache's file: "places.index" in platform::ProgramCacheFolder.
std::string IndexCacheFile(const char* cacheHome, const char* home);

// The index kept in `file`, when the file is whole (its checksum holds)
// and the gazetteer's library it names is the file the system would load
// now, unchanged since; nothing otherwise.
std::optional<PlaceIndex> ReadIndexCache(const std::string& file);

// Keeps `index`, read from the gazetteer's library at `libraryPath`, in
// `file` by the atomic save, its folders made as needed; does nothing when
// it cannot.
void WriteIndexCache(const std::string& file, const PlaceIndex& index,
                     const std::string& libraryPath);

}  // namespace places
