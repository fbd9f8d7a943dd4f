#include "design/date_lines.h"

#include "design/shadow_plane.h"
#include "design/sun_direction.h"

namespace design {
namespace {

// A hundredth of an hour: on the plate no date line runs through a piece
// of it so short that the search could miss it.
constexpr double kHourAngleStep = 0.15;

}  // namespace

std::optional<drawing::Point> NodusShadow(double latitude, double declination, double hourAngle,
                                          double nodus, double across) {
  return ShadowOnPlane(HorizontalPlate(latitude), StylePoint(latitude, nodus, across),
                       SunDirection(latitude, declination, hourAngle));
}

std::vector<Polyline> DateLine(double latitude, double declination, double nodus,
                               double thickness) {
  const auto from = [&](double across) -> FaceCurve {
    return [=](double H) { return NodusShadow(latitude, declination, H, nodus, across); };
  };
  // At the equator the style lies on the plate: the nodus's shadow is the
  // nodus itself, a point, not a line.
  if (latitude == 0) return {};
  const PlateRect plate = HorizontalPlateRect();
  if (thickness == 0) {
    return TraceOnPlate(from(0), -180, 180, plate, {kChordTolerance, kHourAngleStep, true});
  }
  const TraceRule halfDay{kChordTolerance, kHourAngleStep, false};
  std::vector<Polyline> pieces = TraceOnPlate(from(-thickness / 2), -180, 0, plate, halfDay);
  for (Polyline& piece : TraceOnPlate(from(thickness / 2), 0, 180, plate, halfDay)) {
    pieces.push_back(std::move(piece));
  }
  return pieces;
}

}  // namespace design
