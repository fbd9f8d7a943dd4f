#pragma once

#include <cmath>
#include <vector>

#include "design/sky/deg_to_rad.h"
#include "design/sky/sky_vector.h"

namespace design {

// The sun's path over one day at `latitude` (north positive) for a sun of
// `declination` (north positive), degrees: a circle on the sky,
//   s(H) = cos d cos H m + cos d sin H w + sin d p,
// with p the unit vector toward the north celestial pole, m the equator's
// highest point on the meridian and w the west point, all in the site's
// frame (east, north, up). H is the apparent hour angle, afternoon
// positive.
class SunPath {
 public:
  SunPath(double latitude, double declination);

  // The unit vector toward the sun at hour angle H, degrees. Inline: a
  // trace asks for thousands.
  Vec3 At(double hourAngle) const {
    const double h = hourAngle * DegToRad;
    return (cosD_ * std::cos(h)) * meridian_ + (cosD_ * std::sin(h)) * west_ + sinD_ * pole_;
  }

  // The hour angles in [-180, 180] at which the sun's direction is square
  // to `v` (Dot(s(H), v) = 0): where the sun crosses the plane through the
  // site square to v. None, one or two, in increasing order.
  std::vector<double> SquareTo(const Vec3& v) const;

  // The unit vector toward the north celestial pole.
  const Vec3& Pole() const { return pole_; }

 private:
  Vec3 meridian_;
  Vec3 west_;
  Vec3 pole_;
  double cosD_;
  double sinD_;
};

// The unit vector from the site toward the sun: SunPath(latitude,
// declination).At(hourAngle).
Vec3 SunDirection(double latitude, double declination, double hourAngle);

}  // namespace design
