#include "design/sky/dial_zone.h"

namespace design {
namespace {

// 15 degrees an hour.
constexpr double kDegreesPerMinute = 0.25;
// The offset an unchosen zone stands for.
constexpr int kNotChosenOffsetMinutes = -13 * DialZone::kMinutesPerHour;

}  // namespace

std::optional<double> ClockOffsetAt(const DialZone& zone, const ClockMoment& /*moment*/) {
  if (zone.kind == DialZone::Kind::LocalApparentTime) return std::nullopt;
  const int offset =
      zone.kind == DialZone::Kind::NotChosen ? kNotChosenOffsetMinutes : zone.offsetMinutes;
  const int clock = offset + (zone.daylightSaving ? zone.summerShiftMinutes : 0);
  return static_cast<double>(clock) / DialZone::kMinutesPerHour;
}

// A whole-hour offset gives exactly the multiple of 15 it always gave: the
// minutes and the quarter are exact in a double.
double ZoneMeridian(const DialZone& zone, double longitude) {
  if (zone.kind == DialZone::Kind::LocalApparentTime) return longitude;
  const int offset =
      zone.kind == DialZone::Kind::NotChosen ? kNotChosenOffsetMinutes : zone.offsetMinutes;
  double meridian = -offset * kDegreesPerMinute;
  if (zone.daylightSaving) meridian = meridian - zone.summerShiftMinutes * kDegreesPerMinute;
  return meridian;
}

std::string OffsetText(int minutes) {
  const int magnitude = minutes < 0 ? -minutes : minutes;
  std::string text(1, minutes < 0 ? '-' : '+');
  text.append(std::to_string(magnitude / DialZone::kMinutesPerHour));
  const int past = magnitude % DialZone::kMinutesPerHour;
  if (past != 0) text.append(past < 10 ? ":0" : ":").append(std::to_string(past));
  return text;
}

bool ZoneNeedsCaption(const DialZone& zone) {
  return zone.kind == DialZone::Kind::GmtOffset &&
         (!zone.name.empty() || zone.offsetMinutes % DialZone::kMinutesPerHour != 0);
}

}  // namespace design
