#include "design/analemma.h"

#include <cmath>

#include "design/clock_direction.h"
#include "design/correction_table.h"
#include "design/date_lines.h"
#include "design/deg_to_rad.h"
#include "design/equation_of_time.h"
#include "design/shadow_plane.h"
#include "design/sun_direction.h"

namespace design {
namespace {

constexpr double kDegreesPerHour = 15;
constexpr double kMinutesPerDegree = 4;
constexpr double kYearDays = 365;
// A day: the analemma moves a few hundredths of a gnomon length at most
// in it.
constexpr double kDayStep = 1;

// What casting the shadow at a site needs that no day changes, worked out
// once for the thousands of points a trace asks for: the plate, the nodus
// on each face, and the sun's path at declination 0, from which the sun of
// any declination follows as cos d * s0(H) + sin d * pole.
struct Caster {
  explicit Caster(const AnalemmaSite& site)
      : plate(HorizontalPlate(site.latitude)),
        morning(StylePoint(site.latitude, site.nodus, -site.thickness / 2)),
        thin(StylePoint(site.latitude, site.nodus, 0)),
        afternoon(StylePoint(site.latitude, site.nodus, site.thickness / 2)),
        equator(site.latitude, 0) {}

  std::optional<drawing::Point> Shadow(double declination, double hourAngle,
                                       double across) const {
    const double d = declination * DegToRad;
    const Vec3 sun = std::cos(d) * equator.At(hourAngle) + std::sin(d) * equator.Pole();
    const Vec3& point = across == 0 ? thin : across < 0 ? morning : afternoon;
    return ShadowOnPlane(plate, point, sun);
  }

  Plane plate;
  Vec3 morning;
  Vec3 thin;
  Vec3 afternoon;
  SunPath equator;
};

// The nodus's shadow at `clockHour` on a day. A thick style casts it from
// the face of that time of day (the morning's before the sun crosses the
// meridian, the afternoon's after); given `afternoon`, only that face
// casts, and there is no shadow at the times the other one does.
// Given a `caster`, for the thousands of points a trace asks for, the sun
// is read from the table (TabulatedMeanSunOnDay) and cast by it; otherwise
// from the model itself, point by point.
std::optional<drawing::Point> ShadowAt(const AnalemmaSite& site, double clockHour,
                                       double dayOfYear, std::optional<bool> afternoon,
                                       const Caster* caster) {
  const double hoursUt = clockHour + ZoneMeridian(site.zone, site.longitude) / kDegreesPerHour;
  const MeanSun sun =
      caster ? TabulatedMeanSunOnDay(dayOfYear, hoursUt) : MeanSunOnDay(dayOfYear, hoursUt);
  const double hourAngle = kDegreesPerHour * (clockHour - 12) -
                           LongitudeCorrection(site.zone, site.longitude) +
                           sun.equationOfTime / kMinutesPerDegree;
  double across = 0;
  if (afternoon) {
    if (*afternoon ? hourAngle < 0 : hourAngle > 0) return std::nullopt;
    across = (*afternoon ? 0.5 : -0.5) * site.thickness;
  } else if (site.thickness > 0) {
    across = (hourAngle < 0 ? -0.5 : 0.5) * site.thickness;
  }
  if (caster) return caster->Shadow(sun.declination, hourAngle, across);
  return NodusShadow(site.latitude, sun.declination, hourAngle, site.nodus, across);
}

}  // namespace

std::optional<drawing::Point> AnalemmaPoint(const AnalemmaSite& site, double clockHour,
                                            double dayOfYear) {
  return ShadowAt(site, clockHour, dayOfYear, std::nullopt, nullptr);
}

std::vector<Polyline> Analemma(const AnalemmaSite& site, double clockHour) {
  // At the equator the style lies on the plate: the nodus's shadow is the
  // nodus itself.
  if (site.latitude == 0) return {};
  const PlateRect plate = HorizontalPlateRect();
  const Caster caster(site);
  const auto trace = [&](const FaceCurve& curve) {
    return TraceOnPlate(curve, CutsBySearch(curve, 0, kYearDays, plate, kDayStep), plate,
                        kChordTolerance, true);
  };
  if (site.thickness == 0) {
    return trace([&](double day) { return ShadowAt(site, clockHour, day, std::nullopt, &caster); });
  }
  std::vector<Polyline> pieces;
  for (const bool afternoon : {false, true}) {
    for (Polyline& piece :
         trace([&](double day) { return ShadowAt(site, clockHour, day, afternoon, &caster); })) {
      pieces.push_back(std::move(piece));
    }
  }
  return pieces;
}

std::vector<MonthMark> AnalemmaMonthMarks(const AnalemmaSite& site, double clockHour) {
  std::vector<MonthMark> marks;
  if (site.latitude == 0) return marks;
  const PlateRect plate = HorizontalPlateRect();
  for (int month = 1; month <= 12; ++month) {
    const std::optional<drawing::Point> p = AnalemmaPoint(site, clockHour, DayOfYear(month, 1));
    if (p && plate.Holds(*p)) marks.push_back({month, DateLabel(month, 1), *p});
  }
  return marks;
}

}  // namespace design
