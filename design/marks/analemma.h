#pragma once

#include <optional>
#include <string>
#include <vector>

#include "design/faces/cast_face.h"
#include "design/sky/dial_zone.h"
#include "design/faces/plate_trace.h"

namespace design {

// A dial that reads a zone's clock, with its nodus.
struct AnalemmaSite {
  double latitude;
  double longitude;  // west positive
  DialZone zone;
  double nodus;      // S, gnomon lengths along the noon line
  double thickness;  // of the style, 0 for a thin one
};

// How fast the mean sun moves at one clock time from day to day, at most:
// its direction turns by less than kSunTurnPerDay degrees a day (0.47 at
// the most, on the 28th of February, which a leap year stretches over two
// days), and its hour angle by less than kHourAngleChangePerDay (the
// equation of time changes by half a minute a day at the most). They let
// the trace stride over the days on which the shadow stands far from the
// plate's edges.
inline constexpr double kSunTurnPerDay = 0.5;
inline constexpr double kHourAngleChangePerDay = 0.2;

// The shadow of the nodus at one clock time over the year: for a dial
// that reads a zone's clock, the figure eight its nodus draws at
// `clockHour` (12 for noon) on every day. The sun's declination and the
// equation of time are the mean sun of each day (MeanSunOnDay, read from
// its table, TabulatedMeanSunOnDay) at that moment's UT; the hour angle takes the longitude, zone and summer time
// from `zone` as the hour lines do. Only where the sun is up and only on
// the plate, by TraceOnPlate's rules to kChordTolerance; a thick style
// casts from the face the hour lines use at that hour angle, so the curve
// parts where the sun crosses the meridian. A dial on local apparent time
// has no analemma: the caller leaves it out (see CorrectionTableApplies).
std::vector<Polyline> Analemma(const AnalemmaSite& site, double clockHour);

// The same on any face, cast from the face's nodus (the site's nodus and
// thickness are the face's); a thick style parts where the sun crosses
// the gnomon's plane.
std::vector<Polyline> AnalemmaOn(const AnalemmaSite& site, const CastFace& face,
                                 double clockHour);

// The analemma's points on the first of each month that fall on the plate,
// with their month's label ("Jan 1"), from the same sun as the curve.
struct MonthMark {
  int month;
  std::string label;
  drawing::Point point;
};
std::vector<MonthMark> AnalemmaMonthMarks(const AnalemmaSite& site, double clockHour);
std::vector<MonthMark> AnalemmaMonthMarksOn(const AnalemmaSite& site, const CastFace& face,
                                            double clockHour);

}  // namespace design
