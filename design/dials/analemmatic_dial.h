#pragma once

#include <string>
#include <vector>

#include "design/sky/declination_sets.h"
#include "design/sky/dial_zone.h"
#include "drawing/point.h"

namespace analemmatic {

// An analemmatic dial on level ground, in its own true frame: x east and y
// north of the ellipse's centre, in units of M, the ellipse's semi-major
// axis (east to west). A person standing on the north-south axis at the
// day's place of the date scale is the gnomon; the top of the shadow's
// line passes through the hour mark of the clock time.

// The mark of the sun's hour angle H (degrees, afternoon positive) at
// `latitude` (degrees, north positive): (sin H, sin(latitude) cos H).
drawing::Point HourMarkAt(double latitude, double hourAngle);

// Where the person stands on a day of the sun's `declination`: this far
// north of the centre, tan(declination) cos(latitude).
double PersonPlace(double latitude, double declination);

// Whether the sun's centre stands above the geometric horizon at the hour
// angle on some day of the year (a declination within the obliquity).
bool SunUpSomeDay(double latitude, double hourAngle);

// Whether the sun rises at all on a day of `declination`.
bool SunRisesOn(double latitude, double declination);

// The largest M, per unit of a person's height, for which the person's
// shadow reaches the ellipse at every moment the sun is up all year:
// the least over the days the sun rises of cos(d) / cos(latitude - d),
// which is the noon of the summer solstice of the site's hemisphere.
double LargestForPerson(double latitude);

// How far a chord of the drawn ellipse may stand from the curve, in M.
inline constexpr double kEllipseTolerance = 0.0005;

// One hour or sub-hour mark.
struct HourMark {
  // The clock time, minutes after midnight.
  int clockMinutes;
  // The sun's hour angle at that clock time, degrees.
  double hourAngle;
  drawing::Point at;
  bool WholeHour() const { return clockMinutes % 60 == 0; }
};

// One date of the scale: where the person stands on it.
struct DateMark {
  double declination;
  std::string label;
  design::YearHalf half;
  double north;
};

struct AnalemmaticDial {
  double latitude;
  double longitude;  // west positive
  design::DialZone zone;
  // In the day's order from midnight.
  std::vector<HourMark> hours;
  // In the set's order; only dates on which the sun rises.
  std::vector<DateMark> dates;
  // The date scale's ends, from one solstice's place to the other's (only
  // as far as the sun rises), south end first.
  double scaleSouth;
  double scaleNorth;
  // The ellipse as a closed chain of vertices on the curve (the last is
  // the first again), no chord farther than kEllipseTolerance from it.
  std::vector<drawing::Point> ellipse;
};

// The dial for a site (degrees, longitude west positive) and the clock it
// reads, with marks every `minuteStep` minutes (0: whole hours only) and
// the dates of `dates` on its scale. The hours are the clock times at
// which the sun is up on some day of the year, their hour angles taken as
// the level dial's hour lines take them.
AnalemmaticDial LayOutAnalemmaticDial(double latitude, double longitude,
                                      const design::DialZone& zone, int minuteStep,
                                      design::DateLineSet dates);

// The ellipse's vertices alone.
std::vector<drawing::Point> EllipseChain(double latitude);

}  // namespace analemmatic
