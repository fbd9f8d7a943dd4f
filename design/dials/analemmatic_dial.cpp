#include "design/dials/analemmatic_dial.h"

#include <algorithm>
#include <cmath>

#include "design/sky/deg_to_rad.h"
#include "design/dials/plane_dial.h"
#include "design/sky/sun_direction.h"

namespace analemmatic {
namespace {

using design::DegToRad;
using drawing::Point;

constexpr int kMinutesPerDay = 24 * 60;
// The sun's height (the up part of its unit vector) that counts as above
// the horizon: more than rounding leaves of a sun exactly on it, such as
// six o'clock's at the equator.
constexpr double kAboveHorizon = 1e-12;

double Obliquity() { return design::DialObliquity(); }

// The distance of `p` from the chord a-b.
double FromChord(Point p, Point a, Point b) {
  const double dx = b.x - a.x;
  const double dy = b.y - a.y;
  const double length = std::hypot(dx, dy);
  if (length == 0) return std::hypot(p.x - a.x, p.y - a.y);
  const double t = std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / (length * length), 0.0, 1.0);
  return std::hypot(p.x - a.x - t * dx, p.y - a.y - t * dy);
}

// The vertices after `from` up to `to` (hour angles), halving each chord
// until three points of the curve inside it lie within half the tolerance.
void Halve(double latitude, double from, double to, std::vector<Point>& chain) {
  const Point a = HourMarkAt(latitude, from);
  const Point b = HourMarkAt(latitude, to);
  bool close = true;
  for (const double share : {0.25, 0.5, 0.75}) {
    const Point inside = HourMarkAt(latitude, from + share * (to - from));
    close = close && FromChord(inside, a, b) <= kEllipseTolerance / 2;
  }
  if (!close) {
    const double middle = (from + to) / 2;
    Halve(latitude, from, middle, chain);
    Halve(latitude, middle, to, chain);
    return;
  }
  chain.push_back(b);
}

}  // namespace

Point HourMarkAt(double latitude, double hourAngle) {
  const double h = hourAngle * DegToRad;
  return {std::sin(h), std::sin(latitude * DegToRad) * std::cos(h)};
}

double PersonPlace(double latitude, double declination) {
  return std::tan(declination * DegToRad) * std::cos(latitude * DegToRad);
}

bool SunUpSomeDay(double latitude, double hourAngle) {
  // The sun's height at H, a cos d + b sin d over the declinations, is
  // highest at an end of the year's range or where it stands still.
  const double a = std::cos(latitude * DegToRad) * std::cos(hourAngle * DegToRad);
  const double b = std::sin(latitude * DegToRad);
  std::vector<double> days{-Obliquity(), Obliquity()};
  const double still = std::atan2(b, a) / DegToRad;
  if (std::fabs(still) < Obliquity()) days.push_back(still);
  for (const double declination : days) {
    if (design::SunDirection(latitude, declination, hourAngle).up > kAboveHorizon) return true;
  }
  return false;
}

bool SunRisesOn(double latitude, double declination) {
  return std::fabs(latitude - declination) < 90;
}

double LargestForPerson(double latitude) {
  // cos d / cos(latitude - d) falls as d moves toward the latitude's side:
  // the summer solstice's noon, when the sun stands highest, decides.
  const double summer = std::copysign(Obliquity(), latitude == 0 ? 1.0 : latitude);
  return std::cos(summer * DegToRad) / std::cos((latitude - summer) * DegToRad);
}

std::vector<Point> EllipseChain(double latitude) {
  constexpr int kFirstChords = 16;
  constexpr double kStep = 360.0 / kFirstChords;
  std::vector<Point> chain{HourMarkAt(latitude, -180)};
  for (int i = 0; i < kFirstChords; ++i) {
    Halve(latitude, -180 + i * kStep, -180 + (i + 1) * kStep, chain);
  }
  chain.back() = chain.front();
  return chain;
}

AnalemmaticDial LayOutAnalemmaticDial(double latitude, double longitude,
                                      const design::DialZone& zone, int minuteStep,
                                      design::DateLineSet dates) {
  AnalemmaticDial dial{latitude, longitude, zone, {}, {}, 0, 0, EllipseChain(latitude)};
  const int step = minuteStep > 0 ? minuteStep : 60;
  for (int minutes = 0; minutes < kMinutesPerDay; minutes += step) {
    const double H = design::HourAngleAt(minutes / 60.0, zone, longitude);
    if (SunUpSomeDay(latitude, H)) dial.hours.push_back({minutes, H, HourMarkAt(latitude, H)});
  }
  for (const design::DateLineEntry& entry : design::DateLineEntries(dates)) {
    if (!SunRisesOn(latitude, entry.declination)) continue;
    dial.dates.push_back(
        {entry.declination, entry.label, entry.half, PersonPlace(latitude, entry.declination)});
  }
  double south = -Obliquity();
  double north = Obliquity();
  // Beyond the polar circle one solstice has no sunrise: the scale ends at
  // the last day the sun rises.
  if (!SunRisesOn(latitude, south)) south = latitude - 90;
  if (!SunRisesOn(latitude, north)) north = latitude + 90;
  dial.scaleSouth = PersonPlace(latitude, south);
  dial.scaleNorth = PersonPlace(latitude, north);
  return dial;
}

}  // namespace analemmatic
