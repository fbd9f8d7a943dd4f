#pragma once

#include <optional>
#include <string>
#include <utility>

#include "design/sky/clock_moment.h"

namespace design {

// The time a dial reads: the clock of a zone, with or without its summer
// time, or the sun's own time at the site.
struct DialZone {
  enum class Kind {
    // The clock of the zone `offsetMinutes` east of Greenwich (-12:00 to
    // +14:00).
    GmtOffset,
    // No zone chosen: the dial reads the clock 13 hours behind Greenwich,
    // what the window has always drawn with an empty time-zone list.
    NotChosen,
    // Local apparent time: no longitude or zone correction, no daylight
    // saving.
    LocalApparentTime,
  };

  static constexpr int kMinutesPerHour = 60;

  Kind kind = Kind::GmtOffset;
  // The standard clock's offset east of Greenwich, in minutes.
  int offsetMinutes = 0;
  bool daylightSaving = false;
  // How far summer time runs ahead of standard time: an hour almost
  // everywhere, half an hour at Lord Howe Island, none where a zone keeps
  // one offset all year.
  int summerShiftMinutes = kMinutesPerHour;
  // The zone's name when the clock was chosen by one ("Asia/Kolkata"), for
  // the drawing's caption; empty for an offset.
  std::string name = {};

  static DialZone Gmt(int hours, bool daylightSaving = false) {
    return Offset(hours * kMinutesPerHour, daylightSaving);
  }
  static DialZone Offset(int minutes, bool daylightSaving = false) {
    return {Kind::GmtOffset, minutes, daylightSaving, kMinutesPerHour, {}};
  }
  // A zone by name: its standard and its summer offset, in minutes.
  static DialZone Named(std::string name, int standardMinutes, int summerMinutes,
                        bool daylightSaving = false) {
    return {Kind::GmtOffset, standardMinutes, daylightSaving, summerMinutes - standardMinutes,
            std::move(name)};
  }
  static DialZone NotChosen(bool daylightSaving = false) {
    return {Kind::NotChosen, 0, daylightSaving, kMinutesPerHour, {}};
  }
  static DialZone LocalApparentTime() {
    return {Kind::LocalApparentTime, 0, false, kMinutesPerHour, {}};
  }

  // The offset of the clock the dial reads, in minutes east of Greenwich.
  int ClockMinutes() const { return offsetMinutes + (daylightSaving ? summerShiftMinutes : 0); }

  bool operator==(const DialZone&) const = default;
};

// The meridian whose time the dial reads, degrees west positive: 15 for each
// hour behind Greenwich (a quarter for each minute), less by the summer
// shift with daylight saving; the site's own longitude for local apparent
// time.
double ZoneMeridian(const DialZone& zone, double longitude);

// An offset as it is typed and shown: "+5:30", "-3:30", "+5:45"; a whole
// hour without minutes, "+1", "-5", "+0".
std::string OffsetText(int minutes);

// Whether the dial's drawing names its clock in a caption: a zone chosen by
// name, or an offset that is not whole hours.
bool ZoneNeedsCaption(const DialZone& zone);

// The hours the zone's clock stood ahead of Universal Time when it showed
// `moment`: its offset (5.5 for +5:30; an unchosen zone's is -13), with the
// zone's summer shift under daylight saving. A zone known by name keeps
// rules of its own for each day, which the caller reads from the zone
// database (zones/) and passes as an offset. None for local apparent time: the sun's own time keeps no
// fixed offset from Universal Time.
std::optional<double> ClockOffsetAt(const DialZone& zone, const ClockMoment& moment);

}  // namespace design
