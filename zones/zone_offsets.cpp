#include "zones/zone_offsets.h"

#include <glib.h>

#include <algorithm>
#include <map>

#include "platform/shared_library.h"

namespace zones {
namespace {

// Once a day over the year: no zone keeps an offset for less than a day.
constexpr std::chrono::hours kStep{24};
constexpr std::chrono::days kYear{366};

// GLib's time zone functions, looked up once, when a name is first asked
// for: linking GLib would cost every start of the tool its loading.
constexpr const char* kGLib = "libglib-2.0.so.0";
constexpr const char* kGLibPackage = "libglib2.0-0";

struct GLibZones {
  platform::SharedLibrary library{kGLib};
  decltype(&g_time_zone_new_identifier) newIdentifier =
      library.Function<decltype(&g_time_zone_new_identifier)>("g_time_zone_new_identifier");
  decltype(&g_time_zone_find_interval) findInterval =
      library.Function<decltype(&g_time_zone_find_interval)>("g_time_zone_find_interval");
  decltype(&g_time_zone_get_offset) offset =
      library.Function<decltype(&g_time_zone_get_offset)>("g_time_zone_get_offset");
  decltype(&g_time_zone_adjust_time) adjustTime =
      library.Function<decltype(&g_time_zone_adjust_time)>("g_time_zone_adjust_time");
  decltype(&g_time_zone_unref) unref =
      library.Function<decltype(&g_time_zone_unref)>("g_time_zone_unref");

  bool Ready() const { return newIdentifier && findInterval && offset && adjustTime && unref; }
};

const GLibZones& Library() {
  static const GLibZones glib;
  if (!glib.Ready()) {
    throw ZoneLibraryError(std::string("the zone library ") + kGLib + " (Debian's " + kGLibPackage +
                           ") cannot be opened: " + glib.library.Failure());
  }
  return glib;
}

}  // namespace

ZoneOffsets ZoneOffsetsOf(const std::string& name, std::chrono::sys_seconds from) {
  const GLibZones& glib = Library();
  GTimeZone* zone = glib.newIdentifier(name.c_str());
  if (zone == nullptr) throw ZoneLookupError("the zone database has no zone " + name);
  // The days each offset is kept, by offset in seconds.
  std::map<int, int> days;
  int samples = 0;
  for (std::chrono::sys_seconds t = from; t < from + kYear; t += kStep) {
    const gint interval = glib.findInterval(zone, G_TIME_TYPE_UNIVERSAL, t.time_since_epoch().count());
    ++days[interval < 0 ? 0 : glib.offset(zone, interval)];
    ++samples;
  }
  glib.unref(zone);
  const int lowest = days.begin()->first;
  const int highest = days.rbegin()->first;
  const auto kept = std::max_element(days.begin(), days.end(), [](const auto& a, const auto& b) {
    return a.second < b.second;
  });
  // Kept for more than three quarters of the year, an offset is the zone's
  // own time whether it is the lower or the higher: Casablanca's clocks go
  // back an hour for Ramadan alone.
  if (kept->second * 4 > samples * 3 && kept->first == highest && lowest != highest) {
    return {highest / 60, lowest / 60};
  }
  return {lowest / 60, highest / 60};
}

int ZoneOffsetAtClockTime(const std::string& name, std::chrono::local_seconds clock) {
  const GLibZones& glib = Library();
  GTimeZone* zone = glib.newIdentifier(name.c_str());
  if (zone == nullptr) throw ZoneLookupError("the zone database has no zone " + name);
  gint64 time = clock.time_since_epoch().count();
  const gint interval = glib.adjustTime(zone, G_TIME_TYPE_STANDARD, &time);
  const int seconds = interval < 0 ? 0 : glib.offset(zone, interval);
  glib.unref(zone);
  return seconds / 60;
}

}  // namespace zones
