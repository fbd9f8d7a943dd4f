#include "design/faces/plane_style.h"

#include <algorithm>
#include <cmath>

#include "design/sky/declination_sets.h"
#include "design/sky/deg_to_rad.h"

namespace design {
namespace {

constexpr double kParallelSine = 1e-9;
// Declinations whose shadow-casting span is narrower than this (as a
// tangent) are a sun that only grazes the horizon or the face.
constexpr double kGrazing = 1e-12;

// A direction's part below this is rounding: the six o'clock line of a
// wall is level, and runs along the edge of a plate that holds its centre.
constexpr double kRoundingPart = 1e-12;

drawing::Point Unit(double x, double y) {
  const double length = std::hypot(x, y);
  if (length == 0) return {0, 0};
  const auto part = [](double v) { return std::fabs(v) < kRoundingPart ? 0 : v; };
  return {part(x / length), part(y / length)};
}

}  // namespace

Vec3 PlaneStyle::PointAt(double share) const {
  if (parallel) return face.origin + face.normal + share * along;
  return face.origin + (share / std::sin(height * DegToRad)) * along;
}

FacePoint PlaneStyle::InFace(const Vec3& point) const {
  const Vec3 r = point - face.origin;
  return {Dot(r, face.xAxis), Dot(r, face.yAxis), Dot(r, face.normal)};
}

// The style points to the pole in front of the face; a style in the face
// (a fin) points to the pole above the horizon.
PlaneStyle StyleOn(const Plane& face, double latitude) {
  PlaneStyle style;
  style.face = {{0, 0, 0}, face.normal, face.xAxis, face.yAxis};
  const Vec3 pole = SunPath(latitude, 0).Pole();
  const double sine = Dot(pole, face.normal);
  style.parallel = std::fabs(sine) < kParallelSine;
  if (style.parallel) {
    const double up = latitude >= 0 ? 1 : -1;
    style.along = up * pole;
    style.height = 0;
  } else {
    style.along = (sine < 0 ? -1 : 1) * pole;
    style.height = std::asin(std::min(1.0, std::fabs(sine))) / DegToRad;
  }
  style.substyle = Unit(Dot(style.along, face.xAxis), Dot(style.along, face.yAxis));
  style.foot = style.InFace(style.PointAt(0));
  style.end = style.InFace(style.PointAt(1));
  return style;
}

// With t = tan(declination), the sun cos d e + sin d p is up and in front
// of the face where e.up + t p.up > 0 and e.n + t p.n > 0: two half-lines
// of t, within the obliquity's span.
bool SunCanShine(const SunPath& equator, const Vec3& normal, double hourAngle) {
  const Vec3 e = equator.At(hourAngle);
  const Vec3& p = equator.Pole();
  const double span = std::tan(DialObliquity() * DegToRad);
  double low = -span;
  double high = span;
  for (const auto& [a, b] : {std::pair{e.up, p.up}, std::pair{Dot(e, normal), Dot(p, normal)}}) {
    if (b > 0) {
      low = std::max(low, -a / b);
    } else if (b < 0) {
      high = std::min(high, -a / b);
    } else if (a <= 0) {
      return false;
    }
  }
  return high - low > kGrazing;
}

// The plane through the style and the sun meets the face along
// d (e.n) - e (d.n), d the style's direction (d.n > 0) and e the sun's at
// declination 0: a sun of any declination in front of the face casts the
// style's shadow that way. A fin's shadow is its point over the origin
// cast by e, moved along the style.
std::optional<FaceLine> HourLine(const PlaneStyle& style, const SunPath& equator,
                                 double hourAngle) {
  const Plane& face = style.face;
  const Vec3 e = equator.At(hourAngle);
  const double en = Dot(e, face.normal);
  if (style.parallel) {
    // A sun in the face's plane casts the fin's shadow at infinity.
    if (en == 0) return std::nullopt;
    const drawing::Point through{-Dot(e, face.xAxis) / en, -Dot(e, face.yAxis) / en};
    return FaceLine{through, style.substyle, true};
  }
  const double dn = Dot(style.along, face.normal);
  const Vec3 v = en * style.along - dn * e;
  return FaceLine{{0, 0}, Unit(Dot(v, face.xAxis), Dot(v, face.yAxis)), false};
}

double FaceAngle(drawing::Point direction) {
  const double degrees = std::atan2(direction.y, direction.x) / DegToRad;
  // A direction a rounding below +x is +x, not 360.
  const double turned = degrees < 0 ? degrees + 360 : degrees;
  return turned < 360 ? turned : 0;
}

double AngleBetweenLines(drawing::Point a, drawing::Point b) {
  const double cross = std::fabs(a.x * b.y - a.y * b.x);
  const double dot = std::fabs(a.x * b.x + a.y * b.y);
  return std::atan2(cross, dot) / DegToRad;
}

}  // namespace design
