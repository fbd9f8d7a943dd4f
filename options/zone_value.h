#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "design/sky/dial_zone.h"
#include "zones/zone_offsets.h"

// The value of --zone: the clock a dial reads. Each throws a ValueRefusal naming
// the option it refuses (--dst for summer time a zone does not keep).
namespace options {

inline constexpr int kWestmostZoneMinutes = -12 * 60;
inline constexpr int kEastmostZoneMinutes = 14 * 60;

// An offset east of Greenwich in minutes, from -12:00 to +14:00: an
// optional sign, the hours (leading zeros allowed: "0012" is 12) and
// optionally ":" and two digits of minutes, 00 to 59. The sign is the whole
// offset's: "-3:30" is three and a half hours behind. None for any other
// text.
std::optional<int> OffsetMinutes(std::string_view text);

// --zone: an offset (OffsetMinutes), "LAT", "none", or the name of a zone
// in tzdata's list, whose standard and summer offsets GLib reads for the
// twelve months from `from`; `offsets`, "STANDARD,SUMMER" as a design keeps
// them, stand for that reading. A name is never opened as a path nor read
// as a POSIX rule; Etc/GMT+N, whose sign is the opposite of an offset's, is
// refused with the offset to type. Summer time (`daylightSaving`) for a
// zone with one offset all year is refused.
design::DialZone ZoneValue(std::string_view text, bool daylightSaving,
                           const std::optional<std::string>& offsets = std::nullopt,
                           std::chrono::sys_seconds from = std::chrono::time_point_cast<
                               std::chrono::seconds>(std::chrono::system_clock::now()));

// --zone checked on its own, without the zone database: a design's zone
// name is looked up only beside its zone-offsets, which stand for it.
void CheckZoneText(std::string_view text);

// --zone-offsets: "STANDARD,SUMMER", each an offset. The second clock is
// summer time, or, for a zone that keeps its higher offset most of the
// year (Casablanca: +1,+0), the lower one it keeps otherwise.
zones::ZoneOffsets ZoneOffsetsValue(std::string_view text);

// The offsets a zone name stands for, as a design file keeps them beside
// it: "+9:30,+10:30".
std::string ZoneOffsetsText(const design::DialZone& zone);

}  // namespace options
