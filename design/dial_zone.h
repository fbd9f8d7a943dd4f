#pragma once

#include <optional>

#include "design/clock_moment.h"

namespace design {

// The time a dial reads: the clock of a whole-hour zone, with or without
// daylight saving, or the sun's own time at the site.
struct DialZone {
  enum class Kind {
    // The clock of the zone `gmtOffset` hours east of Greenwich (-12 to 13).
    GmtOffset,
    // No zone chosen: the dial reads the clock 13 hours behind Greenwich,
    // what the window has always drawn with an empty time-zone list.
    NotChosen,
    // Local apparent time: no longitude or zone correction, no daylight
    // saving.
    LocalApparentTime,
  };

  Kind kind = Kind::GmtOffset;
  int gmtOffset = 0;
  bool daylightSaving = false;

  static DialZone Gmt(int offset, bool daylightSaving = false) {
    return {Kind::GmtOffset, offset, daylightSaving};
  }
  static DialZone NotChosen(bool daylightSaving = false) {
    return {Kind::NotChosen, 0, daylightSaving};
  }
  static DialZone LocalApparentTime() { return {Kind::LocalApparentTime, 0, false}; }
};

// The meridian whose time the dial reads, degrees west positive: 15 for each
// hour behind Greenwich, 15 less with daylight saving; the site's own
// longitude for local apparent time.
double ZoneMeridian(const DialZone& zone, double longitude);

// The hours the zone's clock stood ahead of Universal Time when it showed
// `moment`: its whole-hour offset (an unchosen zone's is -13), one more
// under daylight saving. A zone with rules of its own reads them for that
// day here. None for local apparent time: the sun's own time keeps no
// fixed offset from Universal Time.
std::optional<double> ClockOffsetAt(const DialZone& zone, const ClockMoment& moment);

}  // namespace design
