/*
 * Turns a DialZone into its clock's offset from Universal Time and into the meridian whose time
 * the dial reads; an unchosen zone counts as -13 hours, and local apparent time keeps no offset
 * and uses the site's own longitude.
 */
#include "design/dial_zone.h"

namespace design {
namespace {

constexpr int kDegreesPerHour = 15;
// The offset an unchosen zone stands for.
constexpr int kNotChosenOffset = -13;

}  // namespace

std::optional<double> ClockOffsetAt(const DialZone& zone, const ClockMoment& /*moment*/) {
  if (zone.kind == DialZone::Kind::LocalApparentTime) return std::nullopt;
  const int offset = zone.kind == DialZone::Kind::NotChosen ? kNotChosenOffset : zone.gmtOffset;
  return offset + (zone.daylightSaving ? 1 : 0);
}

double ZoneMeridian(const DialZone& zone, double longitude) {
  if (zone.kind == DialZone::Kind::LocalApparentTime) return longitude;
  const int offset = zone.kind == DialZone::Kind::NotChosen ? kNotChosenOffset : zone.gmtOffset;
  // Offset -5 gives 75 degrees west, and 60 with daylight saving.
  double meridian = -offset * kDegreesPerHour;
  if (zone.daylightSaving) meridian = meridian - kDegreesPerHour;
  return meridian;
}

}  // namespace design
