#include "design/marks/analemma.h"

#include <array>
#include <cmath>

#include "design/faces/cast_face.h"
#include "design/marks/clock_direction.h"
#include "design/sky/declination_sets.h"
#include "design/marks/date_lines.h"
#include "design/sky/deg_to_rad.h"
#include "design/sky/equation_of_time.h"
#include "design/sky/sun_table.h"
#include "design/faces/shadow_plane.h"
#include "design/sky/sun_direction.h"

namespace design {
namespace {

constexpr double kDegreesPerHour = 15;
constexpr double kMinutesPerDegree = 4;
constexpr double kYearDays = 365;
// A day: the analemma moves a few hundredths of a gnomon length at most
// in it.
constexpr double kDayStep = 1;
// The least height of the sun, as a sine, that casts a shadow on a face
// that is not level.
constexpr double kAboveTheHorizon = 1e-12;

// The mean sun at one clock time of a day.
struct SunMoment {
  double declination;  // degrees, north positive
  double hourAngle;    // apparent, degrees, afternoon positive
};

// The hour angle from the moment the sun crosses the gnomon's own plane:
// negative before it (the level dial's morning), positive after. The level
// dial reads its hour angle as it is.
double SinceSplit(const CastFace& face, double hourAngle) {
  return face.split == 0 ? hourAngle : std::remainder(hourAngle - face.split, 360.0);
}

// Which nodus casts the shadow at an hour angle: a thick style casts from
// the edge of that half of the day (the morning's before the sun crosses
// the gnomon's plane, the afternoon's after); given `afternoon`, only that
// edge casts, and there is none at the times the other one does.
const Vec3* CastingFace(const AnalemmaSite& site, const CastFace& face, double hourAngle,
                        std::optional<bool> afternoon) {
  const double since = SinceSplit(face, hourAngle);
  if (afternoon) {
    if (*afternoon ? since < 0 : since > 0) return nullptr;
    return *afternoon ? &face.secondEdge : &face.firstEdge;
  }
  if (site.thickness == 0) return &face.nodus;
  return since < 0 ? &face.firstEdge : &face.secondEdge;
}

// What casting the shadow at a site needs that no day changes, worked out
// once for the thousands of points a trace asks for: the clock's offset
// from UT and from the sun's time, the plate, the nodus on each face, and
// the sun's path at declination 0, from which the sun of any declination
// follows as cos d * s0(H) + sin d * pole.
struct Caster {
  Caster(const AnalemmaSite& site, const CastFace& face)
      : zoneHours(ZoneMeridian(site.zone, site.longitude) / kDegreesPerHour),
        longitudeCorrection(LongitudeCorrection(site.zone, site.longitude)),
        face(face),
        equator(site.latitude, 0) {}

  // The sun at `clockHour` on a day, read from the model's table.
  SunMoment AtClock(double clockHour, double dayOfYear) const {
    const MeanSun sun = TabulatedMeanSunOnDay(dayOfYear, clockHour + zoneHours);
    return {sun.declination, kDegreesPerHour * (clockHour - 12) - longitudeCorrection +
                                 sun.equationOfTime / kMinutesPerDegree};
  }

  Vec3 Sun(const SunMoment& moment) const {
    const double d = moment.declination * DegToRad;
    return std::cos(d) * equator.At(moment.hourAngle) + std::sin(d) * equator.Pole();
  }

  double zoneHours;
  double longitudeCorrection;
  CastFace face;
  SunPath equator;
};

// The nodus's shadow at `clockHour` on a day, cast from the face that
// CastingFace chooses.
std::optional<drawing::Point> ShadowAt(const AnalemmaSite& site, double clockHour,
                                       double dayOfYear, std::optional<bool> afternoon,
                                       const Caster& caster) {
  const SunMoment sun = caster.AtClock(clockHour, dayOfYear);
  const Vec3* nodus = CastingFace(site, caster.face, sun.hourAngle, afternoon);
  if (nodus == nullptr) return std::nullopt;
  return ShadowOnPlane(caster.face.plane, *nodus, caster.Sun(sun));
}

// More than the equation of time ever reaches, in minutes (16.5 at the
// most, early in November).
constexpr double kBeyondTheEquationOfTime = 20;

// Whether the face of one half of the day casts no shadow at `clockHour`
// on any day of the year. The hour angle at a clock time moves with the
// equation of time alone, a few degrees either way; where it stays on the
// other half's side of the gnomon's plane all year, clear of the turn half
// a day away, the face's trace is empty whatever the plate, and looking
// for its cuts would be work for nothing.
bool NeverCasts(const Caster& caster, double clockHour, bool afternoon) {
  const double swing = kBeyondTheEquationOfTime / kMinutesPerDegree;
  const double mean = SinceSplit(caster.face, kDegreesPerHour * (clockHour - 12) -
                                                  caster.longitudeCorrection);
  const double morningSide = afternoon ? -1 : 1;
  const double beyond = morningSide * mean;
  return beyond > swing && beyond < 180 - swing;
}

// The hour angle since the split, as far as it is from the nearer of the
// sun's two crossings of the gnomon's plane, with its sign: the same sign,
// but no jump from +180 to -180 half a day from the split. Read as it is,
// that jump looked like a margin deep below zero, and the search strode
// over the days on which a wall's sun came back to the other side of it.
double FromNearerCrossing(double since) {
  const double fromFarCrossing = 180 - std::fabs(since);
  return std::fabs(since) < fromFarCrossing ? since : std::copysign(fromFarCrossing, since);
}

// The margins of one trace's shadow, in days: the sun's angle from each
// plane through the nodus and an edge of the plate, over the most it turns
// in a day, and, when only one face casts, the hour angle on that face's
// side over the most it changes in a day.
MarginsOf TraceMargins(double clockHour, std::optional<bool> afternoon, const Caster& caster) {
  const CastFace& face = caster.face;
  const Vec3& nodus = afternoon ? (*afternoon ? face.secondEdge : face.firstEdge) : face.nodus;
  std::array<Vec3, 4> edges = PlateEdgePlanes(face.plane, nodus, face.plate);
  const double turnPerDay = kSunTurnPerDay * DegToRad;
  for (Vec3& n : edges) n = (1 / (std::sqrt(Dot(n, n)) * turnPerDay)) * n;
  const double side = afternoon ? (*afternoon ? 1 : -1) : 0;
  // On a face that is not level the sun may stand in front of it below
  // the horizon: its height is one more margin, a hair above the horizon
  // so that a cut where the sun rises lies where it casts a shadow. The
  // level plate's edges already hold it.
  const Vec3 up{0, 0, 1};
  const bool level = face.plane.normal.east == 0 && face.plane.normal.north == 0;
  return [=, &caster](double day) {
    const SunMoment moment = caster.AtClock(clockHour, day);
    const Vec3 sun = caster.Sun(moment);
    PlateMargins m;
    for (const Vec3& n : edges) m.values[m.count++] = Dot(sun, n);
    if (!level) m.values[m.count++] = (Dot(sun, up) - kAboveTheHorizon) / turnPerDay;
    if (side != 0) {
      m.values[m.count++] =
          side * FromNearerCrossing(SinceSplit(caster.face, moment.hourAngle)) /
          kHourAngleChangePerDay;
    }
    return m;
  };
}

}  // namespace

std::vector<Polyline> Analemma(const AnalemmaSite& site, double clockHour) {
  // At the equator the style lies on the plate: the nodus's shadow is the
  // nodus itself.
  if (site.latitude == 0) return {};
  return AnalemmaOn(site, LevelCastFace(site.latitude, site.nodus, site.thickness), clockHour);
}

std::vector<Polyline> AnalemmaOn(const AnalemmaSite& site, const CastFace& face,
                                 double clockHour) {
  const Caster caster(site, face);
  const auto trace = [&](std::optional<bool> afternoon) -> std::vector<Polyline> {
    if (afternoon && NeverCasts(caster, clockHour, *afternoon)) return {};
    const FaceCurve curve = [&](double day) {
      return ShadowAt(site, clockHour, day, afternoon, caster);
    };
    const MarginsOf margins = TraceMargins(clockHour, afternoon, caster);
    return TraceOnPlate(curve, CutsByMargins(margins, 0, kYearDays, kDayStep), face.plate,
                        kChordTolerance, true);
  };
  if (site.thickness == 0) return trace(std::nullopt);
  std::vector<Polyline> pieces;
  for (const bool afternoon : {false, true}) {
    for (Polyline& piece : trace(afternoon)) pieces.push_back(std::move(piece));
  }
  return pieces;
}

std::vector<MonthMark> AnalemmaMonthMarks(const AnalemmaSite& site, double clockHour) {
  if (site.latitude == 0) return {};
  return AnalemmaMonthMarksOn(site, LevelCastFace(site.latitude, site.nodus, site.thickness),
                              clockHour);
}

std::vector<MonthMark> AnalemmaMonthMarksOn(const AnalemmaSite& site, const CastFace& face,
                                            double clockHour) {
  std::vector<MonthMark> marks;
  const Caster caster(site, face);
  for (int month = 1; month <= 12; ++month) {
    const std::optional<drawing::Point> p =
        ShadowAt(site, clockHour, DayOfYear(month, 1), std::nullopt, caster);
    if (p && face.plate.Holds(*p)) marks.push_back({month, DateLabel(month, 1), *p});
  }
  return marks;
}

}  // namespace design
