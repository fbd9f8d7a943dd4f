#pragma once

#include <chrono>
#include <stdexcept>
#include <string>

namespace zones {

// The two clocks a zone keeps, in minutes east of Greenwich: standard time
// is the lower of the offsets it uses, summer time the higher; the same for
// a zone with one offset all year. A zone that keeps its higher offset for
// more than three quarters of the year reads that as its standard time,
// and its lower is the second clock, the "summer" one that falls behind.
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

// The library that reads the zone database cannot be opened: no name can
// be looked up, whatever it is.
class ZoneLibraryError : public ZoneLookupError {
 public:
  using ZoneLookupError::ZoneLookupError;
};

// The offsets the zone `name` uses in the twelve months from `from`, read by
// GLib's GTimeZone from the system's zone database. Not the database's
// daylight-saving flag, which marks Dublin's winter and Casablanca's
// Ramadan hour: the offsets themselves, and the days each is kept. `name`
// must be one of ZoneNames(): GLib would also take a path or a POSIX rule.
// Throws ZoneLookupError, ZoneLibraryError when GLib cannot be opened.
ZoneOffsets ZoneOffsetsOf(const std::string& name, std::chrono::sys_seconds from);

// The offset, in minutes east of Greenwich, that the zone `name`'s clocks
// kept when they showed `clock`, by the zone's own rules for that day. In
// the hour that comes twice when the clocks go back, the second: standard
// time; a reading the clocks skipped is taken as the same time after the
// change. `name` as for ZoneOffsetsOf. Throws ZoneLookupError.
int ZoneOffsetAtClockTime(const std::string& name, std::chrono::local_seconds clock);

}  // namespace zones
