#include "design/marks/date_lines.h"

#include <algorithm>
#include <cmath>

#include "design/faces/shadow_plane.h"
#include "design/sky/sun_direction.h"

namespace design {
namespace {

// The shadow of `point` over the hour angles from `from` to `to`.
std::vector<Polyline> TraceSpan(const CastFace& face, const Vec3& point, double latitude,
                                double declination, double from, double to, bool periodic) {
  const SunPath sun(latitude, declination);
  const FaceCurve curve = [&](double H) { return ShadowOnPlane(face.plane, point, sun.At(H)); };
  return TraceOnPlate(curve, ShadowCuts(sun, face.plane, point, face.plate, from, to),
                      face.plate, kChordTolerance, periodic);
}

}  // namespace

std::optional<drawing::Point> NodusShadow(double latitude, double declination, double hourAngle,
                                          double nodus, double across) {
  return ShadowOnPlane(HorizontalPlate(latitude), StylePoint(latitude, nodus, across),
                       SunDirection(latitude, declination, hourAngle));
}

std::vector<Polyline> DateLine(double latitude, double declination, double nodus,
                               double thickness) {
  // At the equator the style lies on the plate: the nodus's shadow is the
  // nodus itself, a point, not a line.
  if (latitude == 0) return {};
  return DateLineOn(LevelCastFace(latitude, nodus, thickness), latitude, declination,
                    thickness > 0);
}

// A thick style's day is cut where the sun crosses the gnomon's plane,
// each span traced from the edge that casts in it.
std::vector<Polyline> DateLineOn(const CastFace& face, double latitude, double declination,
                                 bool thick) {
  if (!thick) return TraceSpan(face, face.nodus, latitude, declination, -180, 180, true);
  const double first = std::remainder(face.split, 360.0);
  const double second = std::remainder(face.split + 180, 360.0);
  const double ends[] = {-180, std::min(first, second), std::max(first, second), 180};
  std::vector<Polyline> pieces;
  for (int i = 0; i < 3; ++i) {
    if (!(ends[i + 1] > ends[i])) continue;
    const Vec3& edge = face.CasterAt((ends[i] + ends[i + 1]) / 2, true);
    for (Polyline& piece :
         TraceSpan(face, edge, latitude, declination, ends[i], ends[i + 1], false)) {
      pieces.push_back(std::move(piece));
    }
  }
  return pieces;
}

}  // namespace design
