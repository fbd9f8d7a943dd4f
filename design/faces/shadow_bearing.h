#pragma once

#include <string_view>
#include <variant>

#include "design/sky/clock_moment.h"
#include "design/sky/dial_zone.h"
#include "design/sky/sky_vector.h"

namespace design {

// The sun's unit vector in the site's frame (east, north, up) at the moment
// a clock of `zone` showed `moment`, at `latitude` (north positive) and
// `longitude` (west positive), degrees. The sun is the correction table's
// model at that very moment, not the leap cycle's mean: its declination,
// and the equation of time that turns mean time into the sun's own. On
// local apparent time the clock is the sun's own time.
Vec3 SunAtClockMoment(double latitude, double longitude, const DialZone& zone,
                      const ClockMoment& moment);

// Why a shadow gives no bearing.
enum class NoShadow {
  // The sun stands on or below the horizon.
  SunDown,
  // The sun lies behind the face, or in its plane: the face is in its own
  // shadow.
  SunBehindFace,
};

// The bearing a face looks toward, read from one shadow. A level board is
// held square against the face with a pin upright on it; `shadowAngle` is
// the angle on the board between the pin's shadow and the line square to
// the face through the pin's foot, -90 < angle < 90, positive when the
// shadow lies to the right as one faces the face. The shadow points away
// from the sun, toward the face, so the face's outward perpendicular is
// the sun's azimuth turned back by the angle. `tilt` is the face's angle
// from the horizontal (90 a wall): the sun must shine on that face. The
// bearing is clockwise from true north, 0 up to 360.
std::variant<double, NoShadow> FacingFromShadow(const Vec3& sun, double shadowAngle,
                                                double tilt = 90);

// The nearest of the sixteen compass points to a bearing: "N", "NNE", ...,
// "NNW".
std::string_view NearestCompassPoint(double bearing);

}  // namespace design
