#include "design/faces/shadow_bearing.h"

#include <cmath>

#include "design/faces/compass_points.h"
#include "design/sky/deg_to_rad.h"
#include "design/sky/equation_of_time.h"
#include "design/sky/sun_direction.h"

namespace design {
namespace {

constexpr double kDegreesPerHour = 15;
constexpr double kMinutesPerDegree = 4;

// The sun at Universal Time `hoursUt` of the moment's date: its
// declination, and its apparent hour angle at the site, the mean one moved
// by the equation of time.
struct SunState {
  double declination;
  double hourAngle;
};

SunState SunAtUt(double longitude, const ClockMoment& moment, double hoursUt) {
  const double day = JulianDay(moment.year, moment.month, moment.day, hoursUt);
  const double meanHourAngle = (hoursUt - 12) * kDegreesPerHour - longitude;
  return {SunDeclination(day), meanHourAngle + EquationOfTime(day) / kMinutesPerDegree};
}

}  // namespace

Vec3 SunAtClockMoment(double latitude, double longitude, const DialZone& zone,
                      const ClockMoment& moment) {
  const double clock = moment.HoursOfDay();
  if (const std::optional<double> offset = ClockOffsetAt(zone, moment)) {
    const SunState sun = SunAtUt(longitude, moment, clock - *offset);
    return SunDirection(latitude, sun.declination, sun.hourAngle);
  }
  // The sun's own time: its hour angle is the clock's; Universal Time, for
  // the declination, is the clock less the equation of time moved to
  // Greenwich, and the equation of time changes so slowly that one step
  // finds it.
  const double apparentHourAngle = (clock - 12) * kDegreesPerHour;
  double hoursUt = clock + longitude / kDegreesPerHour;
  const SunState first = SunAtUt(longitude, moment, hoursUt);
  hoursUt -= (first.hourAngle - apparentHourAngle) / kDegreesPerHour;
  const SunState sun = SunAtUt(longitude, moment, hoursUt);
  return SunDirection(latitude, sun.declination, apparentHourAngle);
}

std::variant<double, NoShadow> FacingFromShadow(const Vec3& sun, double shadowAngle,
                                                double tilt) {
  if (!(sun.up > 0)) return NoShadow::SunDown;
  const double azimuth = std::atan2(sun.east, sun.north) / DegToRad;
  double facing = std::fmod(azimuth - shadowAngle, 360.0);
  if (facing < 0) facing += 360;
  // 360 itself, where a tiny negative bearing rounds up.
  if (facing >= 360) facing = 0;
  const double f = facing * DegToRad;
  const double t = tilt * DegToRad;
  const Vec3 outward{std::sin(t) * std::sin(f), std::sin(t) * std::cos(f), std::cos(t)};
  if (!(Dot(sun, outward) > 0)) return NoShadow::SunBehindFace;
  return facing;
}

std::string_view NearestCompassPoint(double bearing) {
  const long step = std::lround(bearing / 22.5);
  return kCompassPoints[((step % 16) + 16) % 16];
}

}  // namespace design
