#include "design/date_lines.h"

#include "design/shadow_plane.h"
#include "design/sun_direction.h"

namespace design {
namespace {

// The nodus's shadow over the hour angles from `from` to `to`, cast from
// the style's edge at `across`.
std::vector<Polyline> TraceHalf(double latitude, double declination, double nodus, double across,
                                double from, double to, bool periodic) {
  const Plane plate = HorizontalPlate(latitude);
  const Vec3 point = StylePoint(latitude, nodus, across);
  const SunPath sun(latitude, declination);
  const FaceCurve curve = [&](double H) { return ShadowOnPlane(plate, point, sun.At(H)); };
  const PlateRect rect = HorizontalPlateRect();
  return TraceOnPlate(curve, ShadowCuts(sun, plate, point, rect, from, to), rect, kChordTolerance,
                      periodic);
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
  if (thickness == 0) return TraceHalf(latitude, declination, nodus, 0, -180, 180, true);
  std::vector<Polyline> pieces =
      TraceHalf(latitude, declination, nodus, -thickness / 2, -180, 0, false);
  for (Polyline& piece : TraceHalf(latitude, declination, nodus, thickness / 2, 0, 180, false)) {
    pieces.push_back(std::move(piece));
  }
  return pieces;
}

}  // namespace design
