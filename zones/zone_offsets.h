#pragma once

#include <chrono>
#include <stdexcept>
#include <string>

namespace zones {

// The two clocks a zone keeps, in minutes east of Greenwich: standard time
// is the lower of the offsets it uses, summer time the higher; the same for
// a zone with one offset all year.
struct ZoneOffsets {
  int standardMinutes = 0;
  int summerMinutes = 0;

  bool operator==(const ZoneOffsets&) const = default;
};

// The zone database could not be asked: the library is missing, or the
// name has no zone.
class ZoneLookupError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The offsets the zone `name` uses in the twelve months from `from`, read by
// GLib's GTimeZone from the system's zone database. Not the database's
// daylight-saving flag, which marks Dublin's winter and Casablanca's
// Ramadan hour: the offsets themselves. `name` must be one of ZoneNames():
// GLib would also take a path or a POSIX rule. Throws ZoneLookupError.
ZoneOffsets ZoneOffsetsOf(const std::string& name, std::chrono::sys_seconds from);

}  // namespace zones
