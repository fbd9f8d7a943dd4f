// The analemma checked against the nodus's shadow at clock time, cast here
// in three dimensions from the mean sun of each day, with this test's own
// clock rule.
#include "design/marks/analemma.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

#include "design/sky/declination_sets.h"
#include "design/sky/equation_of_time.h"
#include "design/sky/sun_table.h"
#include "design/marks/nodus.h"
#include "design/faces/plate_geometry.h"
#include "design/sky/sun_direction.h"

namespace {

using design::DialZone;
using design::Polyline;
using design::Vec3;
using drawing::Point;

constexpr double kRad = std::numbers::pi / 180;

struct Site {
  const char* name;
  design::AnalemmaSite dial;  // its nodus filled in by WithDefaultNodus
  double zoneMeridian;        // west positive: the meridian whose mean time the clock keeps
};

void PrintTo(const Site& site, std::ostream* out) { *out << site.name; }

const Site kSites[] = {
    {"north, west of its meridian", {51.5, 4.5, DialZone::Gmt(0), 0, 0}, 0},
    {"north, east of its meridian, summer time", {47.4, -8.5, DialZone::Gmt(1, true), 0, 0}, -30},
    {"north, thick gnomon", {38.9, 77.0, DialZone::Gmt(-5), 0, 0.04}, 75},
    {"south, east of its meridian", {-33.9, -151.2, DialZone::Gmt(10), 0, 0}, -150},
    {"south, thick gnomon, summer time", {-41.3, -174.8, DialZone::Gmt(12, true), 0, 0.03}, -195},
    {"north, high latitude", {64.1, 21.9, DialZone::Gmt(0), 0, 0}, 0},
};

const char* const kMonthNames[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                   "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
const int kMonthDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// The nodus's shadow at the clock time on a date, the sun's place the
// mean over the leap cycle at that moment.
std::optional<Point> ShadowAtClock(const Site& site, double clockHour, int month, int day) {
  const design::AnalemmaSite& d = site.dial;
  const double hoursUt = clockHour + site.zoneMeridian / 15;
  double declination = 0, equationOfTime = 0;
  for (int year = 2025; year <= 2028; ++year) {
    const double jd = design::JulianDay(year, month, day, hoursUt);
    declination += design::SunDeclination(jd) / 4;
    equationOfTime += design::EquationOfTime(jd) / 4;
  }
  const double solarHours =
      clockHour - (d.longitude - site.zoneMeridian) / 15 + equationOfTime / 60;
  const double hourAngle = 15 * (solarHours - 12);
  const Vec3 sun = design::SunDirection(d.latitude, declination, hourAngle);
  if (sun.up <= 0) return std::nullopt;
  const double sign = d.latitude < 0 ? -1 : 1;
  const double across = d.thickness / 2 * (hourAngle < 0 ? -1 : 1);
  const Vec3 nodus{sign * across, sign * d.nodus, d.nodus * std::tan(std::fabs(d.latitude) * kRad)};
  const double t = nodus.up / sun.up;
  return Point{sign * (nodus.east - t * sun.east), sign * (nodus.north - t * sun.north)};
}

bool OnPlate(Point p) {
  return std::fabs(p.x) <= design::kPlateHalfWidth && p.y >= design::kPlateBottom &&
         p.y <= design::kPlateTop;
}

double DistanceToChords(Point p, const std::vector<Polyline>& pieces) {
  double nearest = INFINITY;
  for (const Polyline& piece : pieces) {
    for (std::size_t i = 1; i < piece.size(); ++i) {
      const Point a = piece[i - 1], b = piece[i];
      const double dx = b.x - a.x, dy = b.y - a.y;
      const double length2 = dx * dx + dy * dy;
      const double f =
          length2 == 0 ? 0 : std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / length2, 0.0, 1.0);
      nearest = std::min(nearest, std::hypot(p.x - a.x - f * dx, p.y - a.y - f * dy));
    }
  }
  return nearest;
}

// The default nodus keeps the winter noon shadow on the plate.
Site WithDefaultNodus(Site site) {
  std::vector<double> solstices;
  for (const auto& line : design::DateLineEntries(design::DateLineSet::Solstices)) {
    solstices.push_back(line.declination);
  }
  site.dial.nodus = design::DefaultNodus(site.dial.latitude, solstices);
  return site;
}

class AnalemmaAt : public ::testing::TestWithParam<Site> {};

// Every day's shadow at the clock time that falls on the plate lies on the
// chain, within the chords' tolerance; nothing of the chain is off the
// plate.
TEST_P(AnalemmaAt, FollowsTheShadowAtClockTimeEveryDay) {
  const Site site = WithDefaultNodus(GetParam());
  for (const double clockHour : {12.0, 9.0, 15.0}) {
    SCOPED_TRACE(clockHour);
    const std::vector<Polyline> pieces = design::Analemma(site.dial, clockHour);
    for (const Polyline& piece : pieces) {
      for (const Point p : piece) EXPECT_TRUE(OnPlate(p)) << p.x << ", " << p.y;
    }
    int onPlate = 0;
    for (int month = 1; month <= 12; ++month) {
      for (int day = 1; day <= kMonthDays[month - 1]; ++day) {
        const std::optional<Point> p = ShadowAtClock(site, clockHour, month, day);
        if (!p || !OnPlate(*p)) continue;
        ++onPlate;
        EXPECT_LE(DistanceToChords(*p, pieces), design::kChordTolerance) << month << "/" << day;
      }
    }
    if (clockHour == 12) {
      EXPECT_GT(onPlate, 300);
    }
  }
}

// The marks are read from the same sun table as the curve they sit on,
// within 1e-6 degrees of the model: a few billionths of a gnomon length on
// the plate, thousands of times less than the chords may stray.
constexpr double kSunTableShadowError = 1e-7;

TEST_P(AnalemmaAt, MarksTheFirstOfEachMonthOnTheShadow) {
  const Site site = WithDefaultNodus(GetParam());
  const std::vector<design::MonthMark> marks = design::AnalemmaMonthMarks(site.dial, 12);
  std::size_t next = 0;
  for (int month = 1; month <= 12; ++month) {
    const std::optional<Point> p = ShadowAtClock(site, 12, month, 1);
    // A month whose shadow runs off the plate (a clock far from the sun's
    // time, in winter) has no mark.
    if (!p || !OnPlate(*p)) continue;
    ASSERT_LT(next, marks.size()) << month;
    const design::MonthMark& mark = marks[next++];
    EXPECT_EQ(mark.month, month);
    EXPECT_EQ(mark.label, std::string(kMonthNames[month - 1]) + " 1");
    EXPECT_NEAR(mark.point.x, p->x, kSunTableShadowError) << mark.label;
    EXPECT_NEAR(mark.point.y, p->y, kSunTableShadowError) << mark.label;
  }
  EXPECT_EQ(next, marks.size());
  EXPECT_GE(marks.size(), 10u);
}

INSTANTIATE_TEST_SUITE_P(Sites, AnalemmaAt, ::testing::ValuesIn(kSites));

// The mean sun runs on between the dates and round the year's end without
// a jump, the leap day taken in.
TEST(MeanSunOnDay, RunsSmoothlyThroughTheLeapDayAndTheYearsEnd) {
  for (const double day : {58.0, 58.5, 59.0, 364.5}) {
    const design::MeanSun before = design::MeanSunOnDay(day - 0.01, 12);
    const design::MeanSun after = design::MeanSunOnDay(day + 0.01, 12);
    EXPECT_NEAR(before.declination, after.declination, 0.01) << day;
    EXPECT_NEAR(before.equationOfTime, after.equationOfTime, 0.01) << day;
  }
  const design::MeanSun start = design::MeanSunOnDay(0, 12);
  const design::MeanSun end = design::MeanSunOnDay(365, 12);
  EXPECT_NEAR(start.declination, end.declination, 0.01);
  EXPECT_NEAR(start.equationOfTime, end.equationOfTime, 0.01);
  EXPECT_EQ(design::MeanSunOnDay(59, 12).declination, design::MeanSunOf(3, 1, 12).declination);
}

// The trace strides over days by the most the sun can move in one: its
// direction and its hour angle at one clock time move slower than that on
// every day, the leap day and the year's end included, at clock times that
// fall on the day before or after in Universal Time.
TEST(AnalemmaTrace, SunMovesSlowerThanTheStrideAssumes) {
  constexpr double kStep = 0.05;
  for (const double hoursUt : {-13.0, 0.0, 12.0, 25.5, 36.0}) {
    design::MeanSun before = design::TabulatedMeanSunOnDay(0, hoursUt);
    for (double day = kStep; day <= 365; day += kStep) {
      const design::MeanSun after = design::TabulatedMeanSunOnDay(day, hoursUt);
      const double hourAngleChange = std::fabs(after.equationOfTime - before.equationOfTime) / 4;
      const Vec3 a = design::SunDirection(0, before.declination, before.equationOfTime / 4);
      const Vec3 b = design::SunDirection(0, after.declination, after.equationOfTime / 4);
      const double turn = std::acos(std::min(1.0, design::Dot(a, b))) / kRad;
      ASSERT_LT(turn / kStep, design::kSunTurnPerDay) << day << " " << hoursUt;
      ASSERT_LT(hourAngleChange / kStep, design::kHourAngleChangePerDay) << day << " " << hoursUt;
      before = after;
    }
  }
}

}  // namespace
