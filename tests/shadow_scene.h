// A wall, a level board square against it and a pin upright on the board,
// in the sun of the model at a clock moment: the scene a user measures a
// wall's bearing in, built in 3-D without the program's own sun.
#pragma once

#include <cmath>
#include <numbers>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "design/sky/clock_moment.h"
#include "design/sky/dial_zone.h"
#include "design/sky/equation_of_time.h"

namespace shadow_scene {

inline constexpr double kDeg = std::numbers::pi / 180;

struct Site {
  const char* name;
  // The site and its clock as the tool's options give them.
  std::vector<std::string> options;
  double latitude;
  // West positive.
  double longitude;
  design::DialZone zone;
  // The hours Universal Time lags the clock by: the zone's, one more on
  // summer time. None on the sun's own time.
  std::optional<double> clockAhead;
};

inline const Site kSites[] = {
    {"Philadelphia, summer time", {"--lat=40", "--long=75.2", "--zone=-5", "--dst"}, 40, 75.2,
     design::DialZone::Gmt(-5, true), -4},
    {"Sydney", {"--lat=-33.9", "--long=-151.2", "--zone=10"}, -33.9, -151.2,
     design::DialZone::Gmt(10), 10},
    {"Tromso, summer time", {"--lat=69.6", "--long=-18.9", "--zone=1", "--dst"}, 69.6, -18.9,
     design::DialZone::Gmt(1, true), 2},
    {"Quito", {"--lat=-0.2", "--long=78.5", "--zone=-5"}, -0.2, 78.5, design::DialZone::Gmt(-5),
     -5},
    {"Honolulu, on the sun's own time", {"--lat=21.3", "--long=157.9", "--zone=LAT"}, 21.3, 157.9,
     design::DialZone::LocalApparentTime(), std::nullopt},
};

inline constexpr const char* kCompassPoints[] = {"N", "NNE", "NE", "ENE", "E", "ESE", "SE", "SSE",
                                                 "S", "SSW", "SW", "WSW", "W", "WNW", "NW", "NNW"};

// The sun's unit vector (east, north, up) at hour angle H and declination
// d, from the spherical triangle of pole, zenith and sun.
struct Sky {
  double east, north, up;
};
inline Sky SunFrom(double latitude, double declination, double hourAngle) {
  const double f = latitude * kDeg;
  const double d = declination * kDeg;
  const double h = hourAngle * kDeg;
  return {-std::cos(d) * std::sin(h),
          std::sin(d) * std::cos(f) - std::cos(d) * std::cos(h) * std::sin(f),
          std::sin(d) * std::sin(f) + std::cos(d) * std::cos(h) * std::cos(f)};
}

// The model's sun when a clock at `site` shows `moment`.
inline Sky SunOnTheClock(const Site& site, const design::ClockMoment& moment) {
  const double clock = moment.hour + moment.minute / 60.0 + moment.second / 3600.0;
  if (!site.clockAhead) {
    // The sun's own time: the hour angle is the clock's. Greenwich's mean
    // time is the local mean time moved by the longitude, and the local
    // mean time the clock less the equation of time.
    const double mean = clock + site.longitude / 15;
    const double guess = design::JulianDay(moment.year, moment.month, moment.day, mean);
    const double ut = mean - design::EquationOfTime(guess) / 60;
    const double day = design::JulianDay(moment.year, moment.month, moment.day, ut);
    return SunFrom(site.latitude, design::SunDeclination(day), (clock - 12) * 15);
  }
  const double ut = clock - *site.clockAhead;
  const double day = design::JulianDay(moment.year, moment.month, moment.day, ut);
  const double hourAngle = (ut - 12) * 15 - site.longitude + design::EquationOfTime(day) / 4;
  return SunFrom(site.latitude, design::SunDeclination(day), hourAngle);
}

// The angle the user measures: the pin's foot at the origin, its top 1
// above; the shadow's tip where the ray from the sun past the top meets
// the board, measured from the line square to the wall, toward it,
// positive to the right of one who faces the wall.
inline double MeasuredAngle(const Sky& sun, double facing) {
  const double tipEast = -sun.east / sun.up;
  const double tipNorth = -sun.north / sun.up;
  const double f = facing * kDeg;
  // Toward the wall, and to the right of one looking that way.
  const double towardEast = -std::sin(f), towardNorth = -std::cos(f);
  const double rightEast = towardNorth, rightNorth = -towardEast;
  return std::atan2(tipEast * rightEast + tipNorth * rightNorth,
                    tipEast * towardEast + tipNorth * towardNorth) /
         kDeg;
}

// A moment of the solstices and equinoxes at which the sun stands 5° or
// more above the horizon and shines on the wall from 20° or more in front.
inline std::optional<design::ClockMoment> SunlitMoment(const Site& site, double facing) {
  for (const auto& [month, day] : {std::pair{6, 21}, {12, 21}, {3, 20}}) {
    for (int hour = 0; hour < 24; ++hour) {
      const design::ClockMoment moment{2026, month, day, hour, 17, 42};
      const Sky sun = SunOnTheClock(site, moment);
      const double horizontal = std::hypot(sun.east, sun.north);
      const double inFront = (sun.east * std::sin(facing * kDeg) +
                              sun.north * std::cos(facing * kDeg)) / horizontal;
      if (sun.up > std::sin(5 * kDeg) && inFront > std::sin(20 * kDeg)) return moment;
    }
  }
  return std::nullopt;
}

}  // namespace shadow_scene
