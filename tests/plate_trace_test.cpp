// Tracing a curve on the plate from the cuts its margins give.
#include "design/plate_trace.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace {

using design::PlateMargins;
using design::Polyline;
using drawing::Point;

const design::PlateRect kPlate{-1, 1, -1, 1};

// A curve that leaves the plate far beyond its top for a long while and
// crosses the lines of its left and right edges meanwhile, as an
// analemma's far hours do; its margins, one to each edge, change by less
// than the parameter does.
Point Curve(double t) { return {1.5 * std::cos(0.5 * t), 3 * std::sin(0.2 * t)}; }

PlateMargins Margins(double t) {
  const Point p = Curve(t);
  PlateMargins m;
  m.values = {p.x - kPlate.left, kPlate.right - p.x, p.y - kPlate.bottom, kPlate.top - p.y};
  m.count = 4;
  return m;
}

// Where the x margins cross zero, found by halving, that lie off the plate
// through its top.
std::vector<double> SideCrossingsAboveThePlate(double from, double to) {
  std::vector<double> crossings;
  constexpr double kStep = 0.01;
  for (double a = from; a + kStep <= to; a += kStep) {
    for (int i = 0; i < 2; ++i) {
      double lo = a;
      double hi = a + kStep;
      if ((Margins(lo).values[i] < 0) == (Margins(hi).values[i] < 0)) continue;
      for (int n = 0; n < 100; ++n) {
        const double mid = (lo + hi) / 2;
        ((Margins(mid).values[i] < 0) == (Margins(lo).values[i] < 0) ? lo : hi) = mid;
      }
      if (Curve(lo).y > kPlate.top) crossings.push_back(lo);
    }
  }
  return crossings;
}

bool SamePoints(const std::vector<Polyline>& a, const std::vector<Polyline>& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (a[i].size() != b[i].size()) return false;
    for (std::size_t k = 0; k < a[i].size(); ++k) {
      if (a[i][k].x != b[i][k].x || a[i][k].y != b[i][k].y) return false;
    }
  }
  return true;
}

// While one margin keeps the curve off the plate all the way, the others'
// crossings are not looked for: a cut there would part two spans that are
// both off the plate. The chains are the very ones that every crossing
// among the cuts gives.
TEST(CutsByMargins, LeaveOutCrossingsWhereTheCurveIsFarOffThePlate) {
  constexpr double kFrom = 0;
  constexpr double kTo = 20;
  const design::FaceCurve curve = [](double t) { return std::optional<Point>(Curve(t)); };
  const std::vector<double> cuts = design::CutsByMargins(Margins, kFrom, kTo, 0.1);
  const std::vector<double> offPlate = SideCrossingsAboveThePlate(kFrom, kTo);
  ASSERT_FALSE(offPlate.empty());
  std::vector<double> everyCrossing = cuts;
  for (const double t : offPlate) {
    const bool found = std::any_of(cuts.begin(), cuts.end(),
                                   [t](double cut) { return std::fabs(cut - t) < 1e-6; });
    EXPECT_FALSE(found) << "a crossing at " << t << " far above the plate was looked for";
    if (!found) everyCrossing.push_back(t);
  }
  std::sort(everyCrossing.begin(), everyCrossing.end());
  const std::vector<Polyline> chains =
      design::TraceOnPlate(curve, cuts, kPlate, design::kChordTolerance, false);
  EXPECT_FALSE(chains.empty());
  EXPECT_TRUE(SamePoints(chains, design::TraceOnPlate(curve, everyCrossing, kPlate,
                                                       design::kChordTolerance, false)));
}

}  // namespace
