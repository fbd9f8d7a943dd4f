#include "design/sky/sun_direction.h"

#include <cmath>

#include "design/sky/deg_to_rad.h"

namespace design {

// The equator's frame (hour angle from the meridian, declination) turned
// into the horizon's by the colatitude.
SunPath::SunPath(double latitude, double declination)
    : meridian_{0, -std::sin(latitude * DegToRad), std::cos(latitude * DegToRad)},
      west_{-1, 0, 0},
      pole_{0, std::cos(latitude * DegToRad), std::sin(latitude * DegToRad)},
      cosD_(std::cos(declination * DegToRad)),
      sinD_(std::sin(declination * DegToRad)) {}

// a cos H + b sin H + c = 0 is cos(H - alpha) = -c / r with r = hypot(a, b).
std::vector<double> SunPath::SquareTo(const Vec3& v) const {
  const double a = cosD_ * Dot(meridian_, v);
  const double b = cosD_ * Dot(west_, v);
  const double c = sinD_ * Dot(pole_, v);
  const double r = std::hypot(a, b);
  if (r == 0 || std::fabs(c) > r) return {};
  const double alpha = std::atan2(b, a) / DegToRad;
  const double spread = std::acos(-c / r) / DegToRad;
  std::vector<double> roots;
  for (const double root : {alpha - spread, alpha + spread}) {
    const double H = std::remainder(root, 360.0);
    if (roots.empty() || roots.back() != H) roots.push_back(H);
  }
  if (roots.size() == 2 && roots[0] > roots[1]) std::swap(roots[0], roots[1]);
  return roots;
}

Vec3 SunDirection(double latitude, double declination, double hourAngle) {
  return SunPath(latitude, declination).At(hourAngle);
}

}  // namespace design
