#include "zones/zone_offsets.h"

#include <glib.h>

#include <algorithm>

#include "platform/shared_library.h"

namespace zones {
namespace {

// Once a day over the year: no zone keeps an offset for less than a day.
constexpr std::chrono::hours kStep{24};
constexpr std::chrono::days kYear{366};

// GLib's time zone functions, looked up once, when a name is first asked
// for: linking GLib would cost every start of the tool its loading.
struct GLibZones {
  platform::SharedLibrary library{"libglib-2.0.so.0"};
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
    throw ZoneLookupError("the zone library cannot be opened: " + glib.library.Failure());
  }
  return glib;
}

}  // namespace

ZoneOffsets ZoneOffsetsOf(const std::string& name, std::chrono::sys_seconds from) {
  const GLibZones& glib = Library();
  GTimeZone* zone = glib.newIdentifier(name.c_str());
  if (zone == nullptr) throw ZoneLookupError("the zone database has no zone " + name);
  int lowest = 0;
  int highest = 0;
  bool first = true;
  for (std::chrono::sys_seconds t = from; t < from + kYear; t += kStep) {
    const gint interval = glib.findInterval(zone, G_TIME_TYPE_UNIVERSAL, t.time_since_epoch().count());
    const int seconds = interval < 0 ? 0 : glib.offset(zone, interval);
    lowest = first ? seconds : std::min(lowest, seconds);
    highest = first ? seconds : std::max(highest, seconds);
    first = false;
  }
  glib.unref(zone);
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
