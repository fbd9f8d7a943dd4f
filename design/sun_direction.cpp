#include "design/sun_direction.h"

#include <cmath>

#include "design/deg_to_rad.h"

namespace design {

// The sun on the celestial sphere turned from the equator's frame (hour
// angle from the meridian, declination) into the horizon's by the
// colatitude.
Vec3 SunDirection(double latitude, double declination, double hourAngle) {
  const double h = hourAngle * DegToRad;
  const double d = declination * DegToRad;
  const double phi = latitude * DegToRad;
  return {-std::cos(d) * std::sin(h),
          std::sin(d) * std::cos(phi) - std::cos(d) * std::cos(h) * std::sin(phi),
          std::sin(d) * std::sin(phi) + std::cos(d) * std::cos(h) * std::cos(phi)};
}

Vec3 ElevatedPole(double latitude) {
  const double sign = latitude < 0 ? -1 : 1;
  const double phi = latitude * DegToRad;
  return {0, sign * std::cos(phi), sign * std::sin(phi)};
}

}  // namespace design
