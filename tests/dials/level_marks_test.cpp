// The dial maker's marks as drawn, read back from the entities: the date
// lines and the analemma against the nodus's shadow cast here in three
// dimensions, the nodus's circle against the shadow it must cast, the
// second numerals against the hour their line shows on the other clock,
// and every text clear of every other.
#include "design/dials/level_marks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

#include "design/marks/correction_table.h"
#include "design/sky/declination_sets.h"
#include "design/sky/equation_of_time.h"
#include "design/dials/level_frame.h"
#include "design/dials/level_hours.h"
#include "design/marks/mark_placing.h"
#include "design/marks/placed_texts.h"
#include "design/faces/plate_geometry.h"
#include "design/sky/sun_direction.h"
#include "drawing/text_outline.h"
#include "drawing/text_style.h"
#include "recording_sink.h"

namespace {

using design::DialZone;
using design::Vec3;
using drawing::MarkKind;
using drawing::Point;

constexpr double kRad = std::numbers::pi / 180;

struct Site {
  const char* name;
  double latitude;
  double longitude;  // west positive
  DialZone zone;
  double thickness;
};

void PrintTo(const Site& site, std::ostream* out) { *out << site.name; }

const Site kSites[] = {
    {"north, the default site", 51.5333333333, 0, DialZone::Gmt(0), 0},
    {"north, thick gnomon, summer time", 47.4, -8.5, DialZone::Gmt(1, true), 0.04},
    {"north, low latitude, west of its meridian", 18.5, 77.0, DialZone::Gmt(-5), 0},
    {"north, high latitude", 64.1, 21.9, DialZone::Gmt(0), 0},
    {"south, east of its meridian", -33.9, -151.2, DialZone::Gmt(10), 0},
    {"south, thick gnomon, summer time", -41.3, -174.8, DialZone::Gmt(12, true), 0.03},
    {"south, low latitude", -12.5, -130.8, DialZone::Gmt(9), 0},
    // The other clock half an hour away: its numerals read "H:30".
    {"south, summer time half an hour on", -31.5553, -159.0821,
     DialZone::Named("Australia/Lord_Howe", 630, 660, true), 0},
    {"north, standard time with minutes", 27.7172, -85.3240, DialZone::Offset(345), 0},
};

// The meridian whose mean time the clock keeps, west positive, by this
// test's own rule: 15 degrees an hour, summer time an hour further east.
double ClockMeridian(const DialZone& zone, bool daylightSaving) {
  return -zone.offsetMinutes / 4.0 - (daylightSaving ? zone.summerShiftMinutes / 4.0 : 0);
}

double Sign(const Site& site) { return site.latitude < 0 ? -1 : 1; }

// The drawing has its noon line up: north on a northern plate, south on a
// southern one, whose west then lies to the right.
Vec3 OnGround(const Site& site, Point p) { return {Sign(site) * p.x, Sign(site) * p.y, 0}; }

// The point of the style above (0, S) of the noon line, `across` to the
// drawing's right.
Vec3 StylePointAt(const Site& site, double S, double across) {
  return {Sign(site) * across, Sign(site) * S, S * std::tan(std::fabs(site.latitude) * kRad)};
}

// The shadow of `point` cast by a sun of `declination` at `hourAngle`.
std::optional<Point> Shadow(const Site& site, const Vec3& point, double declination,
                            double hourAngle) {
  const Vec3 sun = design::SunDirection(site.latitude, declination, hourAngle);
  if (sun.up <= 0) return std::nullopt;
  const double t = point.up / sun.up;
  return Point{Sign(site) * (point.east - t * sun.east), Sign(site) * (point.north - t * sun.north)};
}

// The sun that casts the shadow of `point` on `p`, read off the ray from p
// through the point against the earth's axis and the meridian.
struct SunThrough {
  double declination;
  double hourAngle;  // afternoon positive
  bool up;
};
SunThrough SunCasting(const Site& site, Point p, const Vec3& point) {
  const Vec3 ray = point - OnGround(site, p);
  const double length = std::sqrt(Dot(ray, ray));
  const double phi = site.latitude * kRad;
  const Vec3 northPole{0, std::cos(phi), std::sin(phi)};
  const Vec3 meridianOnEquator{0, -std::sin(phi), std::cos(phi)};
  return {std::asin(Dot(ray, northPole) / length) / kRad,
          std::atan2(-ray.east, Dot(ray, meridianOnEquator)) / kRad, ray.up > 0};
}

std::vector<double> Faces(const Site& site) {
  if (site.thickness == 0) return {0};
  return {-site.thickness / 2, site.thickness / 2};
}

bool OnPlate(Point p) {
  return std::fabs(p.x) <= design::kPlateHalfWidth && p.y >= design::kPlateBottom &&
         p.y <= design::kPlateTop;
}

bool InsideBorder(Point p) {
  return std::fabs(p.x) <= design::kBorderHalfWidth && p.y >= design::kBorderBottom &&
         p.y <= design::kBorderTop;
}

bool IsDates(const RecordedEntity& e) {
  return e.mark == MarkKind::DatesFirstHalf || e.mark == MarkKind::DatesSecondHalf;
}

// The whole drawing, as the design run draws it.
std::vector<RecordedEntity> Draw(const Site& site, design::DialOptions options) {
  options.styleThickness = site.thickness;
  RecordingSink record;
  design::PlacedTexts sink(record);
  design::DrawFixedFrame(sink, site.latitude, site.thickness);
  design::DrawHourLines(sink, site.latitude, site.longitude, site.zone, options);
  design::DrawCorrectionTable(sink);
  design::DrawDialMarks(sink, site.latitude, site.longitude, site.zone, options);
  return record.entities;
}

design::DialOptions Everything(design::DateLineSet set) {
  design::DialOptions options;
  options.dateLines = set;
  options.analemma = design::AnalemmaTimes::EveryHour;
  options.dualNumerals = true;
  return options;
}

double Nodus(const std::vector<RecordedEntity>& drawing) {
  for (const RecordedEntity& e : drawing) {
    if (e.kind == RecordedEntity::MarkCircle && e.mark == MarkKind::Nodus) return e.x1 - 2;
  }
  ADD_FAILURE() << "no nodus on the profile";
  return 0;
}

drawing::TextOutline OutlineOf(const RecordedEntity& e) {
  const double height =
      e.kind == RecordedEntity::Text ? drawing::kTextHeight : drawing::kMarkTextHeight;
  return drawing::OutlineOfText(e.text, height, e.rotation, e.x1, e.y1);
}

Point CentreOf(const drawing::TextOutline& outline) {
  return {(outline[0].x + outline[2].x) / 2, (outline[0].y + outline[2].y) / 2};
}

double DistanceToSegments(Point p, const std::vector<RecordedEntity>& lines) {
  double nearest = INFINITY;
  for (const RecordedEntity& e : lines) {
    const double dx = e.x2 - e.x1, dy = e.y2 - e.y1;
    const double length2 = dx * dx + dy * dy;
    const double f = length2 == 0
                         ? 0
                         : std::clamp(((p.x - e.x1) * dx + (p.y - e.y1) * dy) / length2, 0.0, 1.0);
    nearest = std::min(nearest, std::hypot(p.x - e.x1 - f * dx, p.y - e.y1 - f * dy));
  }
  return nearest;
}

constexpr design::DateLineSet kSets[] = {design::DateLineSet::Solstices,
                                         design::DateLineSet::Zodiac, design::DateLineSet::Months};

class DialMarksAt : public ::testing::TestWithParam<Site> {};

// Both ends of every drawn piece of a date line lie on the plate and on
// the shadow of the nodus on the profile for one of the set's
// declinations, cast by a sun above the horizon.
TEST_P(DialMarksAt, DateLinesLieOnTheNodussShadow) {
  const Site& site = GetParam();
  for (const design::DateLineSet set : kSets) {
    const std::vector<RecordedEntity> drawing = Draw(site, Everything(set));
    const double S = Nodus(drawing);
    std::size_t vertices = 0;
    for (const RecordedEntity& e : drawing) {
      if (e.kind != RecordedEntity::MarkLine || !IsDates(e)) continue;
      for (const Point p : {Point{e.x1, e.y1}, Point{e.x2, e.y2}}) {
        ++vertices;
        ASSERT_TRUE(OnPlate(p)) << p.x << ", " << p.y;
        bool onAShadow = false;
        for (const double across : Faces(site)) {
          const SunThrough sun = SunCasting(site, p, StylePointAt(site, S, across));
          for (const design::DateLineEntry& line : design::DateLineEntries(set)) {
            if (sun.up && std::fabs(sun.declination - line.declination) < 1e-7) onAShadow = true;
          }
        }
        ASSERT_TRUE(onAShadow) << p.x << ", " << p.y;
      }
    }
    EXPECT_GT(vertices, 50u);
  }
}

// The nodus stands on the profile's hypotenuse, and the default one casts
// the winter solstice's noon shadow at y = 0.95.
TEST_P(DialMarksAt, DefaultNodusCastsTheWinterNoonShadowAt95Percent) {
  const Site& site = GetParam();
  const std::vector<RecordedEntity> drawing = Draw(site, Everything(design::DateLineSet::Months));
  const double S = Nodus(drawing);
  for (const RecordedEntity& e : drawing) {
    if (e.kind == RecordedEntity::MarkCircle) {
      EXPECT_NEAR(e.y1, S * std::tan(std::fabs(site.latitude) * kRad), 1e-12);
    }
  }
  const double winter = site.latitude < 0 ? design::DialObliquity() : -design::DialObliquity();
  const std::optional<Point> noon = Shadow(site, StylePointAt(site, S, 0), winter, 0);
  ASSERT_TRUE(noon);
  EXPECT_NEAR(noon->x, 0, 1e-12);
  EXPECT_NEAR(noon->y, 0.95, 1e-9);
}

// Every day's shadow of the nodus at clock noon, the mean sun of that day
// (its declination and equation of time averaged over the leap cycle),
// lies on the drawn analemma; and nothing of it, ticks included, leaves
// the plate.
TEST_P(DialMarksAt, AnalemmaFollowsTheShadowAtClockNoonEveryDay) {
  const Site& site = GetParam();
  design::DialOptions options;
  options.analemma = design::AnalemmaTimes::Noon;
  const std::vector<RecordedEntity> drawing = Draw(site, options);
  const double S = Nodus(drawing);
  std::vector<RecordedEntity> lines;
  for (const RecordedEntity& e : drawing) {
    if (e.kind != RecordedEntity::MarkLine || e.mark != MarkKind::Analemma) continue;
    EXPECT_TRUE(OnPlate({e.x1, e.y1}) && OnPlate({e.x2, e.y2}));
    lines.push_back(e);
  }
  const double meridian = ClockMeridian(site.zone, site.zone.daylightSaving);
  const int monthDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  int days = 0;
  for (int month = 1; month <= 12; ++month) {
    for (int day = 1; day <= monthDays[month - 1]; ++day) {
      double declination = 0, equationOfTime = 0;
      for (int year = 2025; year <= 2028; ++year) {
        const double jd = design::JulianDay(year, month, day, 12 + meridian / 15);
        declination += design::SunDeclination(jd) / 4;
        equationOfTime += design::EquationOfTime(jd) / 4;
      }
      const double hourAngle = -(site.longitude - meridian) + equationOfTime / 4;
      const double across = site.thickness / 2 * (hourAngle < 0 ? -1 : 1);
      const std::optional<Point> p =
          Shadow(site, StylePointAt(site, S, across), declination, hourAngle);
      if (!p || !OnPlate(*p)) continue;
      ++days;
      ASSERT_LE(DistanceToSegments(*p, lines), 0.001) << month << "/" << day;
    }
  }
  EXPECT_GT(days, 300);
}

// A second numeral stands on the line of the time its number shows on the
// other clock: the style's shadow through its middle is the sun's at that
// hour of the other clock.
TEST_P(DialMarksAt, SecondNumeralsReadTheOtherClock) {
  const Site& site = GetParam();
  const std::vector<RecordedEntity> drawing = Draw(site, Everything(design::DateLineSet::Months));
  const double otherMeridian = ClockMeridian(site.zone, !site.zone.daylightSaving);
  int numerals = 0;
  for (const RecordedEntity& e : drawing) {
    if (e.kind != RecordedEntity::MarkText || e.mark != MarkKind::DualNumerals) continue;
    ++numerals;
    const Point centre = CentreOf(OutlineOf(e));
    bool reads = false;
    for (const double across : Faces(site)) {
      const SunThrough sun = SunCasting(site, centre, StylePointAt(site, 1, across));
      // The other clock's time in minutes, read as its numeral is written.
      const double clock = 60 * (12 + (sun.hourAngle + site.longitude - otherMeridian) / 15);
      const long minutes = (std::lround(clock) + 24 * 60) % (24 * 60);
      const long past = minutes % 60;
      const std::string text = design::HourNumber(static_cast<int>(minutes / 60)) +
                               (past == 0 ? "" : (past < 10 ? ":0" : ":") + std::to_string(past));
      if (std::fabs(clock - std::round(clock)) < 1e-4 && text == e.text) reads = true;
    }
    EXPECT_TRUE(reads) << e.text << " at " << centre.x << ", " << centre.y;
  }
  EXPECT_GE(numerals, 11);
}

// No text of the marks lies over another text; every label stands inside
// the border, the second numerals and the analemma's months on the plate;
// every date line that is drawn carries its label.
TEST_P(DialMarksAt, TextsStandClearOfEachOther) {
  const Site& site = GetParam();
  for (const design::DateLineSet set : kSets) {
    SCOPED_TRACE(static_cast<int>(set));
    const std::vector<RecordedEntity> drawing = Draw(site, Everything(set));
    std::vector<const RecordedEntity*> texts;
    for (const RecordedEntity& e : drawing) {
      if (e.kind == RecordedEntity::Text || e.kind == RecordedEntity::MarkText) texts.push_back(&e);
    }
    for (std::size_t i = 0; i < texts.size(); ++i) {
      for (std::size_t j = i + 1; j < texts.size(); ++j) {
        // The hours' own numbers stand where they always have, close
        // together at a low latitude; the marks keep clear of them all.
        if (texts[j]->kind != RecordedEntity::MarkText) continue;
        EXPECT_FALSE(drawing::OutlinesOverlap(OutlineOf(*texts[i]), OutlineOf(*texts[j])))
            << texts[i]->text << " over " << texts[j]->text;
      }
      const RecordedEntity& e = *texts[i];
      if (e.kind != RecordedEntity::MarkText || e.mark == MarkKind::Nodus) continue;
      for (const Point corner : OutlineOf(e)) {
        EXPECT_TRUE(IsDates(e) ? InsideBorder(corner) : OnPlate(corner)) << e.text;
      }
    }
    for (const design::DateLineEntry& line : design::DateLineEntries(set)) {
      const bool labelled = std::any_of(texts.begin(), texts.end(), [&](const RecordedEntity* e) {
        return e->kind == RecordedEntity::MarkText && IsDates(*e) && e->text == line.label;
      });
      EXPECT_TRUE(labelled) << line.label;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Sites, DialMarksAt, ::testing::ValuesIn(kSites));

// The marks that read a clock are left out on local apparent time; the
// nodus given alone is only marked on the profile.
TEST(DialMarks, OnLocalApparentTimeOnlyTheSunsMarksAreDrawn) {
  const Site site{"local apparent time", 51.5, 0, DialZone::LocalApparentTime(), 0};
  design::DialOptions options;
  options.analemma = design::AnalemmaTimes::EveryHour;
  options.dualNumerals = true;
  for (const RecordedEntity& e : Draw(site, options)) {
    EXPECT_NE(e.kind, RecordedEntity::MarkLine);
    EXPECT_NE(e.kind, RecordedEntity::MarkText);
    EXPECT_NE(e.kind, RecordedEntity::MarkCircle);
  }
  design::DialOptions nodusOnly;
  nodusOnly.nodus = 0.5;
  int marks = 0;
  for (const RecordedEntity& e : Draw(site, nodusOnly)) {
    if (e.kind == RecordedEntity::MarkLine) ADD_FAILURE() << "a line cast from the nodus";
    if (e.kind == RecordedEntity::MarkCircle) {
      ++marks;
      EXPECT_DOUBLE_EQ(e.x1, 2.5);
    }
  }
  EXPECT_EQ(marks, 1);
}

// The caption gives the nodus's place in the printed unit when there is
// one: at 51.5 degrees a nodus half-way along a 100 mm gnomon stands
// 62.86 mm above the plate.
TEST(DialMarks, NodusCaptionGivesItsPlaceInThePrintedUnit) {
  const Site site{"default", 51.5, 0, DialZone::Gmt(0), 0};
  design::DialOptions options;
  options.nodus = 0.5;
  options.gnomonLength = drawing::PrintLength{100, drawing::LengthUnit::Millimetre};
  std::vector<std::string> captions;
  for (const RecordedEntity& e : Draw(site, options)) {
    if (e.kind == RecordedEntity::MarkText) captions.push_back(e.text);
  }
  ASSERT_EQ(captions.size(), 2u);
  EXPECT_EQ(captions[0], "Nodus: 50.00 mm from the foot,");
  EXPECT_EQ(captions[1], "62.86 mm above the plate");
}

// A line's label goes to the first station along it from the end it is
// read from: a line of the second half of the year is labelled from its
// last end, the stations of each chord taken from that end as well.
TEST(DialMarks, LabelStandsAtTheLinesEndItIsReadFrom) {
  const std::vector<design::Polyline> chains{{{-0.3, 0.5}, {0, 0.5}, {0.3, 0.5}}};
  const struct {
    bool fromLastEnd;
    double end;
  } cases[] = {{false, -0.3}, {true, 0.3}};
  for (const auto& c : cases) {
    RecordingSink recorded;
    design::PlacedTexts sink(recorded);
    design::LabelAlong(sink, MarkKind::DatesFirstHalf, "Jun 21", chains, c.fromLastEnd);
    ASSERT_EQ(recorded.entities.size(), 1u);
    const RecordedEntity& label = recorded.entities.front();
    EXPECT_EQ(label.rotation, 0);
    EXPECT_NEAR(label.x1, c.end, 0.06) << "from the last end: " << c.fromLastEnd;
  }
}

}  // namespace
