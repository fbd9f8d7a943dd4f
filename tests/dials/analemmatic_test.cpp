// The analemmatic dial against the physics: a person standing on the date
// scale casts a shadow, worked out here from the sun's height and bearing,
// through each hour mark at its clock time.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "design/dials/analemmatic_dial.h"
#include "design/dials/analemmatic_drawing.h"
#include "design/run/analemmatic_run.h"
#include "design/dials/ground_length.h"
#include "analemmatic/layout_plan.h"
#include "design/sky/declination_sets.h"
#include "design/sky/dial_zone.h"
#include "design/marks/placed_texts.h"
#include "drawing/text_outline.h"
#include "drawing/text_style.h"
#include "recording_sink.h"

namespace {

using analemmatic::AnalemmaticDial;
using design::DateLineSet;
using design::DialZone;
using drawing::Point;

constexpr double kRad = std::numbers::pi / 180;

double Epsilon() { return design::DialObliquity(); }

// The sun in the site's frame (east, north, up): the hour circle's point
// turned from the equatorial frame to the horizon's by the latitude.
struct Sun {
  double east;
  double north;
  double up;
};
Sun SunAt(double latitude, double declination, double hourAngle) {
  const double phi = latitude * kRad;
  const double d = declination * kRad;
  const double h = hourAngle * kRad;
  return {-std::cos(d) * std::sin(h),
          std::cos(phi) * std::sin(d) - std::sin(phi) * std::cos(d) * std::cos(h),
          std::sin(phi) * std::sin(d) + std::cos(phi) * std::cos(d) * std::cos(h)};
}

// The sun's hour angle when a zone's clock shows `clockHours`: Universal
// Time from the clock's offset, then the mean sun's time at the site.
double HourAngleOfClock(double clockHours, const DialZone& zone, double longitudeWest) {
  if (zone.kind == DialZone::Kind::LocalApparentTime) return 15 * (clockHours - 12);
  const double offsetHours = zone.kind == DialZone::Kind::NotChosen
                                 ? -13.0 + (zone.daylightSaving ? 1 : 0)
                                 : zone.ClockMinutes() / 60.0;
  const double universal = clockHours - offsetHours;
  return 15 * (universal - 12) - longitudeWest;
}

bool Up(const Sun& sun) { return sun.up > 1e-12; }

// Where the shadow of a person standing at (0, place) falls in the
// direction of `mark`: true when the mark lies on the shadow's line,
// away from the sun.
bool ShadowThrough(const Sun& sun, double place, Point mark) {
  const Point toMark{mark.x, mark.y - place};
  const Point shadow{-sun.east, -sun.north};
  const double lengths = std::hypot(toMark.x, toMark.y) * std::hypot(shadow.x, shadow.y);
  if (lengths < 1e-12) return true;
  const double across = (toMark.x * shadow.y - toMark.y * shadow.x) / lengths;
  const double along = (toMark.x * shadow.x + toMark.y * shadow.y) / lengths;
  return std::fabs(across) < 1e-9 && along > 0;
}

// The declinations of the year, every quarter degree, the solstices
// themselves included.
std::vector<double> YearsDeclinations() {
  std::vector<double> all;
  for (double d = -Epsilon(); d < Epsilon(); d += 0.25) all.push_back(d);
  all.push_back(Epsilon());
  return all;
}

struct Site {
  const char* name;
  double latitude;
  double longitudeWest;
  DialZone zone;
};

const Site kSites[] = {
    {"40 N, zone -5", 40, 74, DialZone::Gmt(-5)},
    {"40 N, summer time", 40, 74, DialZone::Gmt(-5, true)},
    {"26 S, zone +2", -26, -28, DialZone::Gmt(2)},
    {"34 S, summer time +10", -33.9, -151.2, DialZone::Gmt(10, true)},
    {"equator, sun time", 0, 0, DialZone::LocalApparentTime()},
    {"5 N, +7", 5, -100, DialZone::Gmt(7)},
    {"5 S, -3:30", -5, 50, DialZone::Offset(-210)},
    {"tropic, no zone chosen", 23.4, 12, DialZone::NotChosen()},
    {"70 N, summer time", 70, -20, DialZone::Gmt(1, true)},
    {"80 N", 80, 10, DialZone::Gmt(0)},
    {"75 S, sun time", -75, 0, DialZone::LocalApparentTime()},
};

// Every mark drawn, on every day the sun is up at its clock time, lies on
// the shadow of a person standing at the scale's place for that day; the
// dates' own marks stand where the person must stand on their dates.
TEST(AnalemmaticDial, PutsEveryMarkOnThePersonsShadow) {
  for (const DateLineSet set : {DateLineSet::Months, DateLineSet::Solstices, DateLineSet::Zodiac}) {
    for (const Site& site : kSites) {
      const AnalemmaticDial dial =
          analemmatic::LayOutAnalemmaticDial(site.latitude, site.longitudeWest, site.zone, 15, set);
      ASSERT_FALSE(dial.hours.empty()) << site.name;
      int checked = 0;
      for (const analemmatic::HourMark& mark : dial.hours) {
        const double H = HourAngleOfClock(mark.clockMinutes / 60.0, site.zone, site.longitudeWest);
        for (const double d : YearsDeclinations()) {
          const Sun sun = SunAt(site.latitude, d, H);
          if (!Up(sun)) continue;
          ++checked;
          EXPECT_TRUE(ShadowThrough(sun, analemmatic::PersonPlace(site.latitude, d), mark.at))
              << site.name << " " << mark.clockMinutes << " min, declination " << d;
        }
        for (const analemmatic::DateMark& date : dial.dates) {
          const Sun sun = SunAt(site.latitude, date.declination, H);
          if (Up(sun)) {
            EXPECT_TRUE(ShadowThrough(sun, date.north, mark.at))
                << site.name << " " << date.label << " " << mark.clockMinutes;
          }
        }
      }
      EXPECT_GT(checked, 100) << site.name;
    }
  }
}

// The marks are the clock times at which the sun is up on some day, and
// no others.
TEST(AnalemmaticDial, MarksExactlyTheSunlitClockTimes) {
  for (const Site& site : kSites) {
    for (const int step : {0, 15, 5}) {
      const AnalemmaticDial dial = analemmatic::LayOutAnalemmaticDial(
          site.latitude, site.longitudeWest, site.zone, step, DateLineSet::Months);
      std::set<int> drawn;
      for (const analemmatic::HourMark& mark : dial.hours) drawn.insert(mark.clockMinutes);
      std::set<int> sunlit;
      for (int minutes = 0; minutes < 24 * 60; minutes += step == 0 ? 60 : step) {
        const double H = HourAngleOfClock(minutes / 60.0, site.zone, site.longitudeWest);
        bool up = false;
        for (double d = -Epsilon(); d <= Epsilon() + 1e-9 && !up; d += Epsilon() / 2000) {
          up = Up(SunAt(site.latitude, std::min(d, Epsilon()), H));
        }
        if (up) sunlit.insert(minutes);
      }
      EXPECT_EQ(drawn, sunlit) << site.name << " every " << step;
    }
  }
}

// The published example, 26 S 28 E on UTC+2, M = 2.5 m, in true east and
// north: the hours to a millimetre, the person's place on 1 January to 5 mm.
TEST(AnalemmaticDial, MatchesThePublishedExample) {
  const AnalemmaticDial dial =
      analemmatic::LayOutAnalemmaticDial(-26, -28, DialZone::Gmt(2), 0, DateLineSet::Months);
  struct Expected {
    int hour;
    double east;
    double north;
  };
  const Expected expected[] = {{6, -2.498, 0.038},
                               {7, -2.436, -0.247},
                               {9, -1.828, -0.747},
                               {11, -0.731, -1.048},
                               {12, -0.087, -1.095}};
  for (const Expected& e : expected) {
    bool found = false;
    for (const analemmatic::HourMark& mark : dial.hours) {
      if (mark.clockMinutes != 60 * e.hour) continue;
      found = true;
      EXPECT_NEAR(2.5 * mark.at.x, e.east, 0.001) << e.hour;
      EXPECT_NEAR(2.5 * mark.at.y, e.north, 0.001) << e.hour;
    }
    EXPECT_TRUE(found) << e.hour;
  }
  ASSERT_EQ(dial.dates.front().label, "Jan 1");
  EXPECT_NEAR(2.5 * dial.dates.front().north, -0.957, 0.005);
  EXPECT_NEAR(2.5 * dial.dates.front().north, -0.953, 0.0005);
}

// Whether the shadow of a person `height` tall reaches the ellipse of
// half-width M at every moment the sun is up all year: noon included, and
// the solstices themselves.
bool ShadowAlwaysReaches(double latitude, double height, double M) {
  for (const double d : YearsDeclinations()) {
    for (double H = -180; H <= 180; H += 0.5) {
      const Sun sun = SunAt(latitude, d, H);
      if (!Up(sun)) continue;
      const Point mark = analemmatic::HourMarkAt(latitude, H);
      const double place = analemmatic::PersonPlace(latitude, d);
      const double distance = M * std::hypot(mark.x, mark.y - place);
      const double shadow = height * std::hypot(sun.east, sun.north) / sun.up;
      if (shadow < distance * (1 - 1e-12)) return false;
    }
  }
  return true;
}

// A person's height gives the widest ellipse whose every mark the shadow
// reaches all year, to the millimetre: a millimetre wider fails.
TEST(AnalemmaticDial, SizesTheEllipseForAPerson) {
  struct Case {
    double latitude;
    double height;
  };
  const Case cases[] = {{40, 1.70}, {-26, 1.2}, {0, 1.5},   {10, 1.70},
                        {-12, 1.4}, {70, 1.8},  {-80, 1.6}, {55, 0.9}};
  for (const Case& c : cases) {
    const double M = c.height * analemmatic::LargestForPerson(c.latitude);
    const double width = std::floor(2 * M * 1000 + 1e-9) / 1000;
    EXPECT_TRUE(ShadowAlwaysReaches(c.latitude, c.height, width / 2)) << c.latitude;
    EXPECT_FALSE(ShadowAlwaysReaches(c.latitude, c.height, (width + 0.001) / 2)) << c.latitude;
  }
  EXPECT_EQ(analemmatic::FlooredToMillimetre(1.70 * analemmatic::LargestForPerson(40) * 2,
                                             analemmatic::GroundUnit::Metre),
            "3.254 m");
  EXPECT_DOUBLE_EQ(analemmatic::LargestForPerson(0),
                   std::cos(Epsilon() * kRad) / std::cos(Epsilon() * kRad));
}

// The ellipse's vertices lie on the curve, and no point of the curve is
// farther than the tolerance from its chords; at the equator it is flat.
TEST(AnalemmaticDial, DrawsTheEllipseWithinTolerance) {
  for (const double latitude : {40.0, -26.0, 0.0, 3.0, 70.0, -89.0}) {
    const std::vector<Point> chain = analemmatic::EllipseChain(latitude);
    const double b = std::sin(latitude * kRad);
    for (const Point& p : chain) {
      if (b == 0) {
        EXPECT_EQ(p.y, 0);
        EXPECT_LE(std::fabs(p.x), 1);
      } else {
        EXPECT_NEAR(p.x * p.x + (p.y / b) * (p.y / b), 1, 1e-12) << latitude;
      }
    }
    for (double H = -180; H <= 180; H += 0.01) {
      const Point q = analemmatic::HourMarkAt(latitude, H);
      double nearest = 1e9;
      for (std::size_t i = 1; i < chain.size(); ++i) {
        const Point a = chain[i - 1];
        const Point c = chain[i];
        const double dx = c.x - a.x;
        const double dy = c.y - a.y;
        const double length2 = dx * dx + dy * dy;
        double t = length2 == 0 ? 0 : ((q.x - a.x) * dx + (q.y - a.y) * dy) / length2;
        t = std::fmax(0, std::fmin(1, t));
        nearest = std::fmin(nearest, std::hypot(q.x - a.x - t * dx, q.y - a.y - t * dy));
      }
      ASSERT_LE(nearest, analemmatic::kEllipseTolerance) << latitude << " at " << H;
    }
    EXPECT_EQ(chain.front().x, chain.back().x);
    EXPECT_EQ(chain.front().y, chain.back().y);
  }
}

// The drawing's frame keeps noon at the top: x east and y north in the
// north, turned half round in the south.
TEST(AnalemmaticDial, TurnsTheFrameHalfRoundInTheSouth) {
  for (const double latitude : {40.0, -26.0}) {
    const AnalemmaticDial dial = analemmatic::LayOutAnalemmaticDial(
        latitude, 0, DialZone::LocalApparentTime(), 0, DateLineSet::Solstices);
    for (const analemmatic::HourMark& mark : dial.hours) {
      const Point at = analemmatic::InDrawing(dial, mark.at);
      if (mark.clockMinutes == 12 * 60) {
        EXPECT_GT(at.y, 0) << latitude;
      }
      // Morning to the west: on the left as one reads the dial from the
      // south in the north, on the right from the north in the south.
      if (mark.clockMinutes == 9 * 60) {
        EXPECT_LT(at.x * latitude, 0) << latitude;
      }
    }
  }
}

// The layout plan's table gives true east and north in either hemisphere,
// in the size's unit, whatever way the drawing is turned.
TEST(AnalemmaticDial, TabulatesTrueEastAndNorthForTheTape) {
  const AnalemmaticDial dial =
      analemmatic::LayOutAnalemmaticDial(-26, -28, DialZone::Gmt(2), 0, DateLineSet::Months);
  analemmatic::LayoutPlan plan(drawing::Paper::A4);
  plan.TakeDial(dial, analemmatic::DialScale{2.5, analemmatic::GroundUnit::Metre});
  const analemmatic::LayoutPlan::Row six{"06:00", "-2.498", "0.038"};
  const analemmatic::LayoutPlan::Row january{"stand on Jan 1", "0.000", "-0.953"};
  bool sixFound = false;
  bool januaryFound = false;
  for (const analemmatic::LayoutPlan::Row& row : plan.Rows()) {
    if (row.mark == six.mark) {
      sixFound = true;
      EXPECT_EQ(row.east, six.east);
      EXPECT_EQ(row.north, six.north);
    }
    if (row.mark == january.mark) {
      januaryFound = true;
      EXPECT_EQ(row.east, january.east);
      EXPECT_EQ(row.north, january.north);
    }
  }
  EXPECT_TRUE(sixFound);
  EXPECT_TRUE(januaryFound);
}

// As drawn: every hour's number upright and wholly outside the ellipse,
// the first half of the year's dates left of the scale and the second's
// right, June's place toward true north, and "N" beyond an arrow that
// points to true north, in both hemispheres.
TEST(AnalemmaticDial, DrawsNumbersOutsideAndTheScaleAndArrowTowardNorth) {
  for (const double latitude : {40.0, -26.0, 70.0, -55.0}) {
    const AnalemmaticDial dial = analemmatic::LayOutAnalemmaticDial(
        latitude, 0, DialZone::Gmt(0), 0, DateLineSet::Months);
    RecordingSink recorded;
    design::PlacedTexts sink(recorded);
    analemmatic::DrawAnalemmaticDial(sink, dial, {});
    const double b = std::fabs(std::sin(latitude * kRad));
    // Which way true north lies in the drawing.
    const double north = latitude < 0 ? -1 : 1;
    std::optional<double> juneY;
    std::optional<double> arrowNY;
    int numbers = 0;
    for (const RecordedEntity& e : recorded.entities) {
      if (e.kind == RecordedEntity::Text && e.text == "N") arrowNY = e.y1;
      if (e.kind == RecordedEntity::MarkText && e.text == "Jun 1") juneY = e.y1;
      if (e.kind == RecordedEntity::MarkText && e.text.size() == 5 && e.text[3] == ' ') {
        const bool firstHalf = e.text.starts_with("Jan") || e.text.starts_with("Feb") ||
                               e.text.starts_with("Mar") || e.text.starts_with("Apr") ||
                               e.text.starts_with("May") || e.text.starts_with("Jun");
        EXPECT_EQ(e.x1 < 0, firstHalf) << latitude << " " << e.text;
      }
      const bool number = e.kind == RecordedEntity::Text && !e.text.empty() &&
                          e.text.size() <= 2 && e.text[0] >= '0' && e.text[0] <= '9';
      if (!number) continue;
      ++numbers;
      EXPECT_EQ(e.rotation, 0) << latitude << " " << e.text;
      for (const Point& corner :
           drawing::OutlineOfText(e.text, drawing::kTextHeight, 0, e.x1, e.y1)) {
        EXPECT_GT(corner.x * corner.x + corner.y * corner.y / (b * b), 1)
            << latitude << " " << e.text;
      }
    }
    EXPECT_GE(numbers, 12) << latitude;
    ASSERT_TRUE(juneY && arrowNY) << latitude;
    EXPECT_GT(*juneY * north, 0) << latitude;
    EXPECT_GT(*arrowNY * north, 0) << latitude;
  }
}

}  // namespace
