// Dials on walls and slopes checked against shadows worked out here in
// three dimensions, from the sun's altitude and azimuth, a face built from
// its bearing and tilt and the frame a person sees standing before it; not
// from the engine's own vectors.
#include "design/dials/plane_dial.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "design/marks/analemma.h"
#include "design/marks/clock_direction.h"
#include "design/marks/date_lines.h"
#include "design/sky/declination_sets.h"
#include "design/dials/dial_options.h"
#include "design/sky/dial_zone.h"
#include "design/sky/equation_of_time.h"
#include "design/faces/face_plane.h"
#include "design/dials/plane_drawing.h"
#include "design/dials/plane_marks.h"
#include "recording_sink.h"

namespace {

using design::DialZone;
using design::FaceOrientation;
using design::PlaneDial;
using design::PlaneHour;

constexpr double kRad = std::numbers::pi / 180;

struct V {
  double e, n, u;
};
V operator+(V a, V b) { return {a.e + b.e, a.n + b.n, a.u + b.u}; }
V operator*(double k, V a) { return {k * a.e, k * a.n, k * a.u}; }
double Dot(V a, V b) { return a.e * b.e + a.n * b.n + a.u * b.u; }
V Cross(V a, V b) { return {a.n * b.u - a.u * b.n, a.u * b.e - a.e * b.u, a.e * b.n - a.n * b.e}; }
V Unit(V a) { return (1 / std::sqrt(Dot(a, a))) * a; }

// The sun from its altitude and azimuth (clockwise from north), by the
// astronomical triangle.
V Sun(double latitude, double declination, double hourAngle) {
  const double f = latitude * kRad, d = declination * kRad, h = hourAngle * kRad;
  const double altitude =
      std::asin(std::sin(f) * std::sin(d) + std::cos(f) * std::cos(d) * std::cos(h));
  const double azimuth =
      std::atan2(-std::cos(d) * std::sin(h),
                 std::cos(f) * std::sin(d) - std::sin(f) * std::cos(d) * std::cos(h));
  return {std::cos(altitude) * std::sin(azimuth), std::cos(altitude) * std::cos(azimuth),
          std::sin(altitude)};
}

// The face as a person sees it: the wall's perpendicular leans from the
// zenith toward the bearing by the tilt; "up" on it is the zenith's part in
// it, "right" the right hand of someone looking at it with that up.
struct Face {
  V normal, right, up;
};
Face FaceOf(const FaceOrientation& o) {
  const V level{std::sin(o.facing * kRad), std::cos(o.facing * kRad), 0};
  const V normal = std::cos(o.tilt * kRad) * V{0, 0, 1} + std::sin(o.tilt * kRad) * level;
  const V zenith{0, 0, 1};
  const V up = Unit(zenith + (-Dot(zenith, normal)) * normal);
  const V lookingAt = -1 * normal;
  return {normal, Cross(lookingAt, up), up};
}

struct P2 {
  double x, y;
};
P2 InFace(const Face& f, V v) { return {Dot(v, f.right), Dot(v, f.up)}; }

// The earth's axis, pointing out of the face (or, in it, to the pole above
// the horizon).
V Axis(double latitude, const Face& f) {
  V axis{0, std::cos(latitude * kRad), std::sin(latitude * kRad)};
  const double s = Dot(axis, f.normal);
  if (std::fabs(s) > 1e-9 ? s < 0 : latitude < 0) axis = -1 * axis;
  return axis;
}

// Where the ray from `point` away from the sun meets the face through the
// origin, or none when the sun is down or behind the face.
std::optional<P2> Shadow(const Face& f, V point, V sun) {
  const double toward = Dot(sun, f.normal);
  if (sun.u <= 0 || toward <= 0) return std::nullopt;
  return InFace(f, point + (-Dot(point, f.normal) / toward) * sun);
}

// How well the sun can reach the face at an hour angle: the best, over the
// year's declinations, of the lesser of its heights above the horizon and
// above the face (as sines), and the declination that gives it.
struct Reach {
  double best;
  double declination;
};
Reach SunReach(double latitude, const Face& f, double H) {
  Reach r{-2, 0};
  const double e = design::DialObliquity();
  for (int i = 0; i <= 2000; ++i) {
    const double d = -e + 2 * e * i / 2000;
    const V s = Sun(latitude, d, H);
    const double m = std::min(s.u, Dot(s, f.normal));
    if (m > r.best) r = {m, d};
  }
  return r;
}

struct Case {
  const char* name;
  double facing;
  double tilt;
  std::optional<design::PlaneKind> kind;
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

const Case kFaces[] = {
    {"vertical S", 180, 90, {}},
    {"vertical N", 0, 90, {}},
    {"vertical E", 90, 90, {}},
    {"vertical W", 270, 90, {}},
    {"near E 89.9", 89.9, 90, {}},
    {"near E 89.95", 89.95, 90, {}},
    {"near E 90.05", 90.05, 90, {}},
    {"near E 90.1", 90.1, 90, {}},
    {"vertical 91", 91, 90, {}},
    {"E tilted 89", 90, 89, {}},
    {"W tilted 91", 270, 91, {}},
    {"meridian facing E, 5 off", 95, 90, {}},
    {"declining 30 E", 150, 90, {}},
    {"declining 30 W", 210, 90, {}},
    {"declining N 30 E", 30, 90, {}},
    {"reclining 70, SSW", 200, 70, {}},
    {"inclining 110, SE", 135, 110, {}},
    {"reclining 70, NNE", 20, 70, {}},
    {"polar", 0, 0, design::PlaneKind::Polar},
    {"equatorial", 0, 0, design::PlaneKind::Equatorial},
};
const double kLatitudes[] = {5, 40, 65, -5, -40, -65};

// A polar face looks toward the equator, tilted by the latitude; an
// equatorial one toward the pole, square to the axis.
FaceOrientation OrientationOf(const Case& c, double latitude) {
  if (!c.kind) return {c.facing, c.tilt};
  const double towardEquator = latitude >= 0 ? 180 : 0;
  if (*c.kind == design::PlaneKind::Polar) return {towardEquator, std::fabs(latitude)};
  return {180 - towardEquator, 90 - std::fabs(latitude)};
}

bool OnPlate(P2 p, const design::PlateRect& r, double slack) {
  return p.x >= r.left - slack && p.x <= r.right + slack && p.y >= r.bottom - slack &&
         p.y <= r.top + slack;
}

bool OnEdge(P2 p, const design::PlateRect& r) {
  return p.x == r.left || p.x == r.right || p.y == r.bottom || p.y == r.top;
}

double DistanceToChords(P2 p, const std::vector<design::Polyline>& pieces) {
  double nearest = INFINITY;
  for (const design::Polyline& piece : pieces) {
    for (std::size_t i = 1; i < piece.size(); ++i) {
      const P2 a{piece[i - 1].x, piece[i - 1].y}, b{piece[i].x, piece[i].y};
      const double length2 = (b.x - a.x) * (b.x - a.x) + (b.y - a.y) * (b.y - a.y);
      const double k =
          length2 == 0
              ? 0
              : std::clamp(((p.x - a.x) * (b.x - a.x) + (p.y - a.y) * (b.y - a.y)) / length2, 0.0,
                           1.0);
      nearest =
          std::min(nearest, std::hypot(a.x + k * (b.x - a.x) - p.x, a.y + k * (b.y - a.y) - p.y));
    }
  }
  return nearest;
}

double Degrees(double x, double y) { return std::atan2(y, x) / kRad; }
bool SameAngle(double a, double b, double tolerance) {
  return std::fabs(std::remainder(a - b, 360.0)) <= tolerance;
}

struct Site {
  double longitude;
  DialZone zone;
};
const Site kClocks[] = {{0, DialZone::LocalApparentTime()}, {7.3, DialZone::Gmt(0, true)}};

class PlaneDialOn : public ::testing::TestWithParam<Case> {};

// Each hour line lies along the style's shadow at its clock time; the
// hours drawn are the sunlit ones whose shadow crosses the plate; every end
// lies on the plate, the far one on its edge.
TEST_P(PlaneDialOn, HourLinesLieAlongTheStylesShadow) {
  const Case& c = GetParam();
  for (const double latitude : kLatitudes) {
    for (const Site& site : kClocks) {
      SCOPED_TRACE(std::to_string(latitude) + (site.longitude ? " clock" : " LAT"));
      const FaceOrientation o = OrientationOf(c, latitude);
      const Face f = FaceOf(o);
      const PlaneDial dial = design::LayOutPlaneDial(o, latitude, site.longitude, site.zone, 0);
      const design::PlateRect& plate = dial.plate.rect;
      const V axis = Axis(latitude, f);
      const bool parallel = std::fabs(Dot(axis, f.normal)) < 1e-9;
      // The far end: 1 above the face on the axis from the centre, or 1
      // along the axis from the point 1 over the origin.
      const V end = parallel ? f.normal + axis : (1 / Dot(axis, f.normal)) * axis;
      for (int hour = 0; hour < 24; ++hour) {
        const double H =
            15 * (hour - 12) - (site.longitude - design::ZoneMeridian(site.zone, site.longitude));
        const Reach reach = SunReach(latitude, f, H);
        if (std::fabs(reach.best) < 1e-6) continue;  // grazing: either way is right
        const auto drawn = std::find_if(dial.hours.begin(), dial.hours.end(),
                                        [&](const PlaneHour& h) { return h.hour == hour; });
        ASSERT_EQ(drawn != dial.hours.end(), reach.best > 0) << hour;
        if (reach.best <= 0) continue;
        const std::optional<P2> shadow = Shadow(f, end, Sun(latitude, reach.declination, H));
        ASSERT_TRUE(shadow) << hour;
        // Walk the shadow's line across the plate: on it somewhere exactly
        // when a segment is drawn.
        const P2 start = parallel ? *shadow : P2{0, 0};
        const P2 way = parallel ? InFace(f, axis) : P2{shadow->x, shadow->y};
        const double length = std::hypot(way.x, way.y);
        // A line that meets the plate only along its edge or at a corner
        // may be drawn or not; one that runs inside it must be, and one
        // that stays outside must not.
        bool inside = false;
        bool touches = false;
        double farthest = 0;
        for (const P2 corner : {P2{plate.left, plate.bottom}, P2{plate.left, plate.top},
                                P2{plate.right, plate.bottom}, P2{plate.right, plate.top}}) {
          farthest = std::max(farthest, std::hypot(corner.x - start.x, corner.y - start.y));
        }
        const double step = farthest / 20000;
        for (int k = parallel ? -20000 : 1; k <= 20000; ++k) {
          const P2 p{start.x + way.x / length * k * step, start.y + way.y / length * k * step};
          inside = inside || OnPlate(p, plate, -1e-7);
          touches = touches || OnPlate(p, plate, 1e-9);
        }
        ASSERT_LE(drawn->parts.size(), 1u);
        if (drawn->parts.empty()) {
          EXPECT_FALSE(inside) << hour;
          EXPECT_EQ(design::AngleTableEntry(dial, *drawn), "off the plate");
          continue;
        }
        EXPECT_TRUE(touches) << hour;
        const design::PlateSegment& s = drawn->parts.front();
        for (const P2 p : {P2{s.from.x, s.from.y}, P2{s.to.x, s.to.y}}) {
          // A centre hundreds of heights away leaves its rounding in the
          // coordinate along the edge.
          EXPECT_TRUE(OnPlate(p, plate, 1e-9)) << hour;
          if (parallel) {
            // Square distance from the shadow's line.
            const double off = ((p.x - start.x) * way.y - (p.y - start.y) * way.x) / length;
            EXPECT_NEAR(off, 0, 1e-9) << hour;
          } else if (std::hypot(p.x, p.y) > 1e-9) {
            EXPECT_TRUE(SameAngle(Degrees(p.x, p.y), Degrees(way.x, way.y), 1e-8))
                << hour << ": " << Degrees(p.x, p.y) << " against " << Degrees(way.x, way.y);
          }
        }
        EXPECT_TRUE(OnEdge({s.to.x, s.to.y}, plate)) << hour;
        EXPECT_TRUE(OnEdge({s.from.x, s.from.y}, plate) || (s.from.x == 0 && s.from.y == 0))
            << hour;
      }
    }
  }
}

// The gnomon's far end stands 1 above the face on the earth's axis; the
// plate is at most 4 by 4 and holds the gnomon's footprint (the far end's
// foot, a fin's whole foot), the shadows of that end whenever the sun is
// up and 20 degrees above the face, as far as the footprint leaves room,
// and the centre wherever a plate that size can hold it too.
TEST_P(PlaneDialOn, GnomonAndPlateHoldTheUsefulShadows) {
  const Case& c = GetParam();
  const double e = design::DialObliquity();
  for (const double latitude : kLatitudes) {
    SCOPED_TRACE(latitude);
    const FaceOrientation o = OrientationOf(c, latitude);
    const Face f = FaceOf(o);
    const PlaneDial dial =
        design::LayOutPlaneDial(o, latitude, 0, DialZone::LocalApparentTime(), 0);
    const design::PlaneStyle& style = dial.style;
    const V axis = Axis(latitude, f);
    const bool parallel = std::fabs(Dot(axis, f.normal)) < 1e-9;
    ASSERT_EQ(style.parallel, parallel);
    EXPECT_NEAR(style.end.z, 1, 1e-12);
    const V end = parallel ? f.normal + axis : (1 / Dot(axis, f.normal)) * axis;
    if (!parallel) {
      EXPECT_NEAR(style.height, std::asin(Dot(axis, f.normal)) / kRad, 1e-9);
    }
    const P2 endFoot = InFace(f, end);
    EXPECT_NEAR(style.end.x, endFoot.x, 1e-9 * std::max(1.0, std::fabs(endFoot.x)));
    EXPECT_NEAR(style.end.y, endFoot.y, 1e-9 * std::max(1.0, std::fabs(endFoot.y)));
    const design::PlateRect& plate = dial.plate.rect;
    EXPECT_LE(plate.right - plate.left, 4 + 1e-12);
    EXPECT_LE(plate.top - plate.bottom, 4 + 1e-12);
    std::vector<P2> footprint{endFoot};
    if (parallel) footprint.push_back({0, 0});
    for (const P2& p : footprint) EXPECT_TRUE(OnPlate(p, plate, 1e-9)) << p.x << ", " << p.y;
    std::vector<P2> shadows;
    for (const PlaneHour& hour : dial.hours) {
      for (const double d : {e, 0.0, -e}) {
        const V s = Sun(latitude, d, hour.hourAngle);
        if (s.u <= 0 || Dot(s, f.normal) < std::sin(20 * kRad)) continue;
        shadows.push_back(*Shadow(f, end, s));
      }
    }
    if (shadows.empty()) continue;
    double low = INFINITY, high = -INFINITY, bottom = INFINITY, top = -INFINITY;
    for (const P2& p : shadows) {
      low = std::min(low, p.x), high = std::max(high, p.x);
      bottom = std::min(bottom, p.y), top = std::max(top, p.y);
    }
    // Each side's span of the shadows and the footprint together.
    double heldLow = low, heldHigh = high, heldBottom = bottom, heldTop = top;
    for (const P2& p : footprint) {
      heldLow = std::min(heldLow, p.x), heldHigh = std::max(heldHigh, p.x);
      heldBottom = std::min(heldBottom, p.y), heldTop = std::max(heldTop, p.y);
    }
    const bool acrossFits = heldHigh - heldLow <= 4, upFits = heldTop - heldBottom <= 4;
    for (const P2& p : shadows) {
      if (acrossFits) {
        EXPECT_TRUE(p.x >= plate.left - 1e-9 && p.x <= plate.right + 1e-9);
      }
      if (upFits) {
        EXPECT_TRUE(p.y >= plate.bottom - 1e-9 && p.y <= plate.top + 1e-9);
      }
    }
    const bool centreFits = acrossFits && upFits &&
                            std::max(heldHigh, 0.0) - std::min(heldLow, 0.0) <= 4 &&
                            std::max(heldTop, 0.0) - std::min(heldBottom, 0.0) <= 4;
    if (!parallel && centreFits) {
      EXPECT_TRUE(dial.plate.holdsCentre);
      EXPECT_TRUE(OnPlate({0, 0}, plate, 0));
    }
    if (!parallel && !dial.plate.holdsCentre) {
      EXPECT_FALSE(OnPlate({0, 0}, plate, -1e-12));
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Faces, PlaneDialOn, ::testing::ValuesIn(kFaces), [](const auto& info) {
  std::string name = info.param.name;
  for (char& ch : name) {
    if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
  }
  return name;
});

// Every line the drawing gives an hour or a sub-hour lies on the plate.
TEST(PlaneDialDrawing, KeepsEveryLineOfTheHoursOnThePlate) {
  const FaceOrientation o{235, 75};
  const PlaneDial dial = design::LayOutPlaneDial(o, 48, -2, DialZone::Gmt(1), 10);
  RecordingSink sink;
  design::DrawPlaneDial(sink, dial, std::nullopt);
  int lines = 0;
  for (const RecordedEntity& e : sink.entities) {
    if (e.kind != RecordedEntity::SubHourLine &&
        !(e.kind == RecordedEntity::Line && e.y1 >= dial.plate.rect.bottom)) {
      continue;
    }
    ++lines;
    EXPECT_TRUE(OnPlate({e.x1, e.y1}, dial.plate.rect, 1e-12));
    EXPECT_TRUE(OnPlate({e.x2, e.y2}, dial.plate.rect, 1e-12));
  }
  EXPECT_GT(lines, 40);
}

// Meeus, Astronomical Algorithms, chapter 58: a gnomon of length 1 square to
// the face, D = facing - 180, z = tilt, local apparent time; the centre
// given from the gnomon's foot.
TEST(PlaneDialPublished, MatchesMeeusWorkedValues) {
  struct Worked {
    double latitude, facing, tilt;
    std::vector<int> hours;
    double centreX, centreY, styleHeight;
  };
  const Worked cases[] = {
      {40, 250, 50, {9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19}, 3.3880, -3.1102, 12.2672},
      {-35, 340, 90, {7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18}, 0.3640, 0.7451, 50.3315},
      {40, 340, 75, {5, 6, 13, 14, 15, 16, 17, 18, 19}, 0.3041, -0.5043, 59.5062},
  };
  for (const Worked& w : cases) {
    SCOPED_TRACE(w.latitude);
    const PlaneDial dial = design::LayOutPlaneDial({w.facing, w.tilt}, w.latitude, 0,
                                                   DialZone::LocalApparentTime(), 0);
    std::vector<int> hours;
    for (const PlaneHour& h : dial.hours) hours.push_back(h.hour);
    EXPECT_EQ(hours, w.hours);
    EXPECT_NEAR(-dial.style.end.x, w.centreX, 5e-5);
    EXPECT_NEAR(-dial.style.end.y, w.centreY, 5e-5);
    EXPECT_NEAR(dial.style.height, w.styleHeight, 5e-5);
  }
}

// A vertical wall at 32.3 N: the substyle 48.2 degrees from the vertical
// when it declines 45, 57.7 when it faces west.
TEST(PlaneDialPublished, PlacesAVerticalWallsSubstyle) {
  for (const auto& [facing, angle] : {std::pair{225.0, 48.2}, std::pair{270.0, 57.7}}) {
    const PlaneDial dial =
        design::LayOutPlaneDial({facing, 90}, 32.3, 0, DialZone::LocalApparentTime(), 0);
    EXPECT_NEAR(design::AngleBetweenLines(dial.style.substyle, {0, 1}), angle, 0.05) << facing;
  }
}

// As a face toward the equator lies down, its hour lines turn into the
// level dial's, which keeps its own exact arithmetic at tilt 0.
TEST(PlaneDialContinuity, ApproachesTheLevelDialAsTheTiltGoesToZero) {
  for (const double latitude : {51.5, 12.0, -33.9}) {
    for (const Site& site : kClocks) {
      const double facing = latitude < 0 ? 0 : 180;
      const PlaneDial dial =
          design::LayOutPlaneDial({facing, 1e-10}, latitude, site.longitude, site.zone, 0);
      const double correction = design::LongitudeCorrection(site.zone, site.longitude);
      int compared = 0;
      for (const PlaneHour& hour : dial.hours) {
        const double H = design::ClockDirection(hour.hour, correction, latitude);
        if (!design::NightWindowFor(latitude).Shows(H)) continue;
        ++compared;
        EXPECT_TRUE(SameAngle(design::FaceAngle(hour.line->direction),
                              design::DialAngle(H, latitude), 1e-9))
            << latitude << " " << hour.hour << ": " << design::FaceAngle(hour.line->direction)
            << " against " << design::DialAngle(H, latitude);
      }
      EXPECT_GT(compared, 8);
    }
  }
}

// Every vertex of a date line on a face is where the nodus's shadow falls
// for a sun of the line's declination, in front of the face and up: the
// sun read back from the ray through the vertex and the nodus.
TEST(PlaneDialDates, LieOnTheNodussShadow) {
  struct Wall {
    double latitude;
    FaceOrientation face;
    double share;
  };
  const Wall walls[] = {{40, {200, 70}, 1}, {-35, {340, 90}, 0.6}, {51.5, {90, 90}, 0.8},
                        {-40, {0, 50}, 1},  {66, {0, 90}, 1},      {60, {300, 90}, 0.7},
                        {-55, {20, 110}, 1}};
  for (const Wall& w : walls) {
    SCOPED_TRACE(w.latitude);
    const PlaneDial dial = design::LayOutPlaneDial(w.face, w.latitude, 0, DialZone::Gmt(0), 0);
    const design::CastFace cast = design::PlaneCastFace(dial, w.share);
    const Face f = FaceOf(w.face);
    const V axis = Axis(w.latitude, f);
    const bool parallel = std::fabs(Dot(axis, f.normal)) < 1e-9;
    const V nodus = parallel ? f.normal + w.share * axis : (w.share / Dot(axis, f.normal)) * axis;
    const V pole{0, std::cos(w.latitude * kRad), std::sin(w.latitude * kRad)};
    int vertices = 0;
    for (const double d : {23.43591, 11.5, 0.0, -20.0}) {
      const std::vector<design::Polyline> pieces = design::DateLineOn(cast, w.latitude, d, false);
      for (const design::Polyline& piece : pieces) {
        for (const drawing::Point& v : piece) {
          ++vertices;
          EXPECT_TRUE(dial.plate.rect.Holds(v));
          const V onFace = v.x * f.right + v.y * f.up;
          const V sun = Unit(nodus + (-1) * onFace);
          EXPECT_NEAR(std::asin(Dot(sun, pole)) / kRad, d, 1e-9);
          // A line may begin where the sun rises, or comes round to the face.
          EXPECT_GE(sun.u, -1e-12);
          EXPECT_GE(Dot(sun, f.normal), -1e-12);
        }
      }
      // And the line misses no shadow on the plate, from sunrise on.
      for (int k = 0; k < 7200; ++k) {
        const std::optional<P2> p = Shadow(f, nodus, Sun(w.latitude, d, -180 + k * 0.05));
        if (!p || !OnPlate(*p, dial.plate.rect, -1e-3)) continue;
        EXPECT_LE(DistanceToChords(*p, pieces), 2.5e-4) << d << " at " << -180 + k * 0.05;
      }
    }
    EXPECT_GT(vertices, 10);
  }
}

// A thick gnomon's edge away from the sun casts the shadow's edge: each
// part of an hour line lies along the style's shadow moved to that edge's
// foot, and the numbers stay with their lines.
TEST(PlaneDialDates, ThickStyleCastsEachHourFromTheEdgeAwayFromTheSun) {
  const double t = 0.04;
  for (const auto& [latitude, face] :
       {std::pair{40.0, FaceOrientation{200, 70}}, std::pair{-35.0, FaceOrientation{340, 90}}}) {
    const PlaneDial thin =
        design::LayOutPlaneDial(face, latitude, 0, DialZone::LocalApparentTime(), 0);
    const PlaneDial thick =
        design::LayOutPlaneDial(face, latitude, 0, DialZone::LocalApparentTime(), 0, t);
    const Face f = FaceOf(face);
    const V axis = Axis(latitude, f);
    const V across = Unit(Cross(axis, f.normal));
    const P2 acrossOnFace = InFace(f, across);
    ASSERT_EQ(thin.hours.size(), thick.hours.size());
    for (std::size_t i = 0; i < thick.hours.size(); ++i) {
      const PlaneHour& hour = thick.hours[i];
      const Reach reach = SunReach(latitude, f, hour.hourAngle);
      const V sun = Sun(latitude, reach.declination, hour.hourAngle);
      // The shadow falls on the side of the gnomon away from the sun.
      const double side = Dot(sun, across) > 0 ? -1 : 1;
      const P2 foot{side * t / 2 * acrossOnFace.x, side * t / 2 * acrossOnFace.y};
      ASSERT_EQ(hour.parts.size() <= 1, true) << hour.hour;
      if (hour.parts.empty()) continue;
      const drawing::Point dir = thin.hours[i].line->direction;
      for (const drawing::Point p : {hour.parts[0].from, hour.parts[0].to}) {
        const double off = (p.x - foot.x) * dir.y - (p.y - foot.y) * dir.x;
        EXPECT_NEAR(off, 0, 1e-9) << latitude << " " << hour.hour;
      }
    }
  }
}

// A face toward which the sun never turns: a tilt of 180, the face looking
// straight down, which the options never give, is refused by the run.
TEST(PlaneDialSun, SaysWhenTheSunNeverShinesOnTheFace) {
  EXPECT_FALSE(design::SunEverShines({0, 180}, 40));
  EXPECT_TRUE(design::SunEverShines({0, 179.9}, 40));
  EXPECT_TRUE(design::SunEverShines({0, 90}, 10));
  EXPECT_TRUE(design::SunEverShines({180, 90}, -60));
}

// An analemma on a wall follows the nodus's shadow at its clock time on
// every day the sun is up and in front of the face, and stops where the sun
// sets, even while the sun would still stand in front of the wall below the
// horizon: every vertex is cast by a sun that is up and in front.
TEST(PlaneDialDates, CastsAWallsAnalemmaWhileTheSunIsUp) {
  const int monthDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  for (const auto& [latitude, face] :
       {std::pair{-66.5, FaceOrientation{0, 90}}, std::pair{66.5, FaceOrientation{180, 90}},
        std::pair{-89.99, FaceOrientation{160, 120}}, std::pair{40.0, FaceOrientation{250, 50}}}) {
    SCOPED_TRACE(latitude);
    // The clock of the zone an hour east of Greenwich, at its own meridian.
    const PlaneDial dial = design::LayOutPlaneDial(face, latitude, -15, DialZone::Gmt(1), 0);
    const design::CastFace cast = design::PlaneCastFace(dial, 1);
    const Face f = FaceOf(face);
    const V axis = Axis(latitude, f);
    const V nodus = (1 / Dot(axis, f.normal)) * axis;
    for (const PlaneHour& hour : dial.hours) {
      const std::vector<design::Polyline> pieces =
          design::AnalemmaOn({latitude, -15, DialZone::Gmt(1), 1, 0}, cast, hour.hour);
      for (const design::Polyline& piece : pieces) {
        for (const drawing::Point& v : piece) {
          EXPECT_TRUE(dial.plate.rect.Holds(v));
          const V sun = Unit(nodus + (-1) * (v.x * f.right + v.y * f.up));
          EXPECT_GE(sun.u, -1e-9) << hour.hour;
          EXPECT_GE(Dot(sun, f.normal), -1e-9) << hour.hour;
        }
      }
      for (int month = 1; month <= 12; ++month) {
        for (int day = 1; day <= monthDays[month - 1]; ++day) {
          double declination = 0, equationOfTime = 0;
          for (int year = 2025; year <= 2028; ++year) {
            const double jd = design::JulianDay(year, month, day, hour.hour - 1);
            declination += design::SunDeclination(jd) / 4;
            equationOfTime += design::EquationOfTime(jd) / 4;
          }
          const double H = 15 * (hour.hour - 12) + equationOfTime / 4;
          const std::optional<P2> p = Shadow(f, nodus, Sun(latitude, declination, H));
          if (!p || !OnPlate(*p, dial.plate.rect, -1e-3)) continue;
          const double nearest = DistanceToChords(*p, pieces);
          EXPECT_LE(nearest, 1e-3) << hour.hour << " " << month << "/" << day;
        }
      }
    }
  }
}

}  // namespace

namespace {

// A thick style's analemma where its edges change over: on faces where the
// sun stands in front of the face as it crosses the gnomon's plane half a
// day from the split (there the hour angle since the split turns from
// +180 to -180), and at a clock time a few degrees from the split, which
// the equation of time carries across it. The shadow of the edge that
// casts, every tenth of a day, lies on the traced chains.
TEST(PlaneDialDates, TracesAThickAnalemmaWhereItsEdgesChangeOver) {
  const double thickness = 0.05;
  struct Wall {
    double latitude;
    FaceOrientation face;
    double longitude;
    std::vector<double> clockHours;
  };
  const Wall walls[] = {
      {70, {0, 40}, -15, {0, 1, 11, 12, 13, 23}},
      {-70, {180, 40}, -15, {0, 1, 11, 12, 13, 23}},
      {40, {180, 90}, -12, {12}},
      {40, {180, 90}, -18, {12}},
  };
  for (const Wall& w : walls) {
    const PlaneDial dial =
        design::LayOutPlaneDial(w.face, w.latitude, w.longitude, DialZone::Gmt(1), 0, thickness);
    SCOPED_TRACE(testing::Message() << w.latitude << ", " << w.longitude << " split " << dial.split);
    // A plate wide enough to reach a low sun's shadows.
    design::CastFace cast = design::PlaneCastFace(dial, 1);
    cast.plate = {-30, 30, -30, 30};
    const Face f = FaceOf(w.face);
    const double correction = design::LongitudeCorrection(DialZone::Gmt(1), w.longitude);
    bool changesOver = false;
    for (const double clockHour : w.clockHours) {
      const std::vector<design::Polyline> pieces = design::AnalemmaOn(
          {w.latitude, w.longitude, DialZone::Gmt(1), 1, thickness}, cast, clockHour);
      for (int tenth = 0; tenth < 3650; ++tenth) {
        const design::MeanSun sun = design::MeanSunOnDay(tenth / 10.0, clockHour - 1);
        const double H = 15 * (clockHour - 12) - correction + sun.equationOfTime / 4;
        const double since = std::remainder(H - dial.split, 360.0);
        const design::Vec3& edge = since < 0 ? cast.firstEdge : cast.secondEdge;
        const V sunV = Sun(w.latitude, sun.declination, H);
        const std::optional<P2> p = Shadow(f, {edge.east, edge.north, edge.up}, sunV);
        if (!p || !OnPlate(*p, cast.plate, -1e-3)) continue;
        changesOver = changesOver || std::fabs(since) > 175 || std::fabs(since) < 5;
        EXPECT_LE(DistanceToChords(*p, pieces), 1e-3) << clockHour << " day " << tenth / 10.0;
      }
    }
    EXPECT_TRUE(changesOver) << "no shadow where the edges change over";
  }
}

// Faces whose plates leave the centre off, or hold it, on walls, slopes
// and near-east walls, at a site north and south.
const std::pair<double, FaceOrientation> kDrawnFaces[] = {
    {51.5, {91, 90}},  {51.5, {89.9, 90}}, {-51.5, {269, 90}}, {40, {340, 75}},
    {70, {90, 89}},    {51.5, {180, 90}},  {-35, {270, 90}},   {40, {135, 110}},
    {5, {95, 90}},     {51.5, {202.5, 90}}, {89.99, {0, 90}},  {-40, {20, 70}},
    // The far end's foot at a corner of the plate, where the substyle
    // only touches it.
    {39.386, {57.6818, 126.822}}, {42.0849, {323.2464, 134.7717}},
};

std::vector<RecordedEntity> DrawnTexts(const std::vector<RecordedEntity>& all,
                                       RecordedEntity::Kind kind) {
  std::vector<RecordedEntity> texts;
  for (const RecordedEntity& e : all) {
    if (e.kind == kind) texts.push_back(e);
  }
  return texts;
}

// The caption of a centre off the plate names the corner nearest it and
// how far right or left and up or down of it the centre lies.
TEST(PlaneDialDrawing, SaysWhereTheCentreLiesFromTheNearestCorner) {
  int captions = 0;
  for (const auto& [latitude, face] : kDrawnFaces) {
    SCOPED_TRACE(testing::Message() << latitude << " " << face.facing << " " << face.tilt);
    const PlaneDial dial = design::LayOutPlaneDial(face, latitude, 0, DialZone::Gmt(0), 0);
    RecordingSink sink;
    design::DrawPlaneDial(sink, dial, std::nullopt);
    for (const RecordedEntity& t : DrawnTexts(sink.entities, RecordedEntity::Text)) {
      std::smatch m;
      const std::regex caption(
          "Centre off the plate: ([0-9.]+) (right|left), ([0-9.]+) (above|below) its "
          "(top|bottom) (right|left) corner");
      if (!std::regex_match(t.text, m, caption)) continue;
      ++captions;
      const design::PlateRect& r = dial.plate.rect;
      const P2 corner{m[6] == "right" ? r.right : r.left, m[5] == "top" ? r.top : r.bottom};
      const double dx = std::stod(m[1]) * (m[2] == "right" ? 1 : -1);
      const double dy = std::stod(m[3]) * (m[4] == "above" ? 1 : -1);
      EXPECT_NEAR(corner.x + dx, 0, 1e-4 * std::max(1.0, std::fabs(dx)));
      EXPECT_NEAR(corner.y + dy, 0, 1e-4 * std::max(1.0, std::fabs(dy)));
      for (const double x : {r.left, r.right}) {
        for (const double y : {r.bottom, r.top}) {
          EXPECT_LE(std::hypot(corner.x, corner.y), std::hypot(x, y) + 1e-12);
        }
      }
    }
  }
  EXPECT_GE(captions, 3);
}

// Lengths in the captions: gnomon heights to four decimals, millimetres to
// hundredths, inches to thousandths.
TEST(PlaneDialDrawing, WritesCaptionLengthsToTheirUnitsDecimals) {
  EXPECT_EQ(design::CaptionLength(0.56789, std::nullopt), "0.5679");
  EXPECT_EQ(design::CaptionLength(0.56789, drawing::PrintLength{100, drawing::LengthUnit::Millimetre}),
            "56.79 mm");
  EXPECT_EQ(design::CaptionLength(0.56789, drawing::PrintLength{4, drawing::LengthUnit::Inch}),
            "2.272 in");
}

// Each hour's number stands outside the plate, beside the end of its line,
// on the side of the edge that line ends on; no text is turned more than a
// quarter from upright.
TEST(PlaneDialDrawing, SetsEachNumberOutsideItsEdgeReadingUpright) {
  for (const auto& [latitude, face] : kDrawnFaces) {
    SCOPED_TRACE(testing::Message() << latitude << " " << face.facing << " " << face.tilt);
    const PlaneDial dial = design::LayOutPlaneDial(face, latitude, 0, DialZone::Gmt(0), 0);
    const design::PlateRect& r = dial.plate.rect;
    for (const PlaneHour& hour : dial.hours) {
      if (hour.parts.empty()) continue;
      const design::PlateSegment& s = hour.parts.front();
      const design::HourNumberPlace n = design::PlaceNumberOutside(hour);
      EXPECT_LE(std::fabs(std::remainder(n.rotation, 360.0)), 90) << hour.hour;
      switch (s.toSide) {
        case design::PlateSide::Left:
          EXPECT_NEAR(n.point.x, r.left - 0.09, 1e-12) << hour.hour;
          EXPECT_NEAR(n.point.y, s.to.y, 1e-12) << hour.hour;
          break;
        case design::PlateSide::Right:
          EXPECT_NEAR(n.point.x, r.right + 0.09, 1e-12) << hour.hour;
          EXPECT_NEAR(n.point.y, s.to.y, 1e-12) << hour.hour;
          break;
        case design::PlateSide::Top:
          EXPECT_GT(n.point.y, r.top) << hour.hour;
          EXPECT_NEAR(n.point.x, s.to.x, 1e-12) << hour.hour;
          break;
        default:
          EXPECT_NEAR(n.point.y, r.bottom - 0.09, 1e-12) << hour.hour;
          EXPECT_NEAR(n.point.x, s.to.x, 1e-12) << hour.hour;
          break;
      }
    }
    RecordingSink sink;
    design::DrawPlaneDial(sink, dial, std::nullopt, 1.0);
    for (const RecordedEntity& t : sink.entities) {
      if (t.kind == RecordedEntity::Text || t.kind == RecordedEntity::MarkText) {
        EXPECT_LE(std::fabs(std::remainder(t.rotation, 360.0)), 90) << t.text;
      }
    }
  }
}

double DistanceToSegment(P2 p, const RecordedEntity& line) {
  const double dx = line.x2 - line.x1, dy = line.y2 - line.y1;
  const double length2 = dx * dx + dy * dy;
  const double k =
      length2 == 0 ? 0
                   : std::clamp(((p.x - line.x1) * dx + (p.y - line.y1) * dy) / length2, 0.0, 1.0);
  return std::hypot(line.x1 + k * dx - p.x, line.y1 + k * dy - p.y);
}

// The gnomon's template is cut at the plate: it is no longer along the
// substyle than the plate's diagonal and one height more, and the nodus's
// circle stands on its style, at the nodus's height above its base: the
// height asked, or, where that would stand off the cut template, its
// lowest point.
TEST(PlaneDialDrawing, CutsTheTemplateAtThePlateWithTheNodusOnIt) {
  for (const auto& [latitude, face] : kDrawnFaces) {
    for (const double asked : {1.0, 0.5, 0.05}) {
      SCOPED_TRACE(testing::Message() << latitude << " " << face.facing << " " << face.tilt
                                      << " nodus " << asked);
      const PlaneDial dial = design::LayOutPlaneDial(face, latitude, 0, DialZone::Gmt(0), 0);
      design::DialOptions options;
      options.nodus = asked;
      const double nodus = design::PlaneNodusOf(dial, options);
      EXPECT_GE(nodus, asked);
      if (dial.plate.holdsCentre || dial.style.parallel) {
        EXPECT_EQ(nodus, asked);
      }
      RecordingSink sink;
      design::DrawPlaneDial(sink, dial, std::nullopt, nodus);
      const design::PlateRect& r = dial.plate.rect;
      const double base = r.bottom - 1.4;
      std::vector<RecordedEntity> template_;
      for (const RecordedEntity& e : sink.entities) {
        if (e.kind == RecordedEntity::Line && e.y1 < r.bottom && e.y2 < r.bottom) {
          template_.push_back(e);
        }
      }
      ASSERT_FALSE(template_.empty());
      double left = INFINITY, right = -INFINITY;
      for (const RecordedEntity& e : template_) {
        left = std::min({left, e.x1, e.x2}), right = std::max({right, e.x1, e.x2});
      }
      EXPECT_LE(right - left, std::hypot(r.right - r.left, r.top - r.bottom) + 1 + 1e-9);
      const std::vector<RecordedEntity> circles =
          DrawnTexts(sink.entities, RecordedEntity::MarkCircle);
      ASSERT_EQ(circles.size(), 1u);
      const P2 at{circles[0].x1, circles[0].y1};
      EXPECT_NEAR(at.y - base, dial.style.parallel ? 1 : nodus, 1e-9);
      double nearest = INFINITY;
      for (const RecordedEntity& e : template_) nearest = std::min(nearest, DistanceToSegment(at, e));
      EXPECT_LE(nearest, 1e-9);
    }
  }
}

// A thick style's two edges stand its thickness apart, one each side of the
// nodus, across the gnomon.
TEST(PlaneDialDates, PutsAThickStylesEdgesEitherSideOfTheNodus) {
  const double thickness = 0.04;
  for (const auto& [latitude, face] : kDrawnFaces) {
    const PlaneDial dial =
        design::LayOutPlaneDial(face, latitude, 0, DialZone::Gmt(0), 0, thickness);
    const design::CastFace cast = design::PlaneCastFace(dial, 0.8);
    const design::Vec3 gap = cast.secondEdge - cast.firstEdge;
    EXPECT_NEAR(std::sqrt(design::Dot(gap, gap)), thickness, 1e-12);
    const design::Vec3 middle = cast.firstEdge + 0.5 * gap - cast.nodus;
    EXPECT_NEAR(std::sqrt(design::Dot(middle, middle)), 0, 1e-12);
    EXPECT_NEAR(design::Dot(gap, dial.style.along), 0, 1e-12);
  }
}

// Sub-hour lines stand between the hours: at 15, 30 and 45 minutes.
TEST(PlaneDialDrawing, DrawsSubHoursBetweenTheHours) {
  const PlaneDial dial = design::LayOutPlaneDial({180, 90}, 51.5, 0, DialZone::Gmt(0), 15);
  ASSERT_FALSE(dial.subHours.empty());
  for (const PlaneHour& h : dial.subHours) {
    EXPECT_TRUE(h.minute == 15 || h.minute == 30 || h.minute == 45) << h.hour << ":" << h.minute;
  }
}

// A thick style's date lines, on a wall: the sun that casts each vertex
// from the edge of its half of the day stands at the line's declination.
TEST(PlaneDialDates, CastsAThickStylesDateLinesFromTheEdgeOfEachHalfDay) {
  const double thickness = 0.05;
  for (const auto& [latitude, face] :
       {std::pair{40.0, FaceOrientation{180, 90}}, std::pair{-35.0, FaceOrientation{20, 70}}}) {
    const PlaneDial dial =
        design::LayOutPlaneDial(face, latitude, 0, DialZone::LocalApparentTime(), 0, thickness);
    const design::CastFace cast = design::PlaneCastFace(dial, 1);
    const Face f = FaceOf(face);
    const double phi = latitude * kRad;
    const V pole{0, std::cos(phi), std::sin(phi)};
    const V highest{0, -std::sin(phi), std::cos(phi)};
    int vertices = 0;
    for (const double declination : {-20.0, 0.0, 20.0}) {
      for (const design::Polyline& piece : design::DateLineOn(cast, latitude, declination, true)) {
        for (const drawing::Point& v : piece) {
          ++vertices;
          const V at = v.x * f.right + v.y * f.up;
          bool cast_ = false;
          for (const design::Vec3* edge : {&cast.firstEdge, &cast.secondEdge}) {
            const V sun = Unit(V{edge->east, edge->north, edge->up} + (-1) * at);
            const double H = std::atan2(-sun.e, Dot(sun, highest)) / kRad;
            const double since = std::remainder(H - dial.split, 360.0);
            // At the crossings both edges cast.
            const bool crossing = std::fabs(since) < 1e-6 || std::fabs(since) > 180 - 1e-6;
            if (!crossing && (since < 0) != (edge == &cast.firstEdge)) continue;
            cast_ = cast_ || std::fabs(std::asin(Dot(sun, pole)) / kRad - declination) < 1e-6;
          }
          EXPECT_TRUE(cast_) << latitude << " " << declination << ": " << v.x << ", " << v.y;
        }
      }
    }
    EXPECT_GT(vertices, 20);
  }
}

// With the analemma or the date lines, the plate grows to hold their
// points where the sun stands 20 degrees or more above the face, where a
// plate of 4 by 4 has room after the gnomon, the hours and the centre.
TEST(PlaneDialDates, PlateHoldsTheMarksWhereTheSunStandsHighOnTheFace) {
  struct Wall {
    double latitude;
    double longitude;
    FaceOrientation face;
    bool analemma;
  };
  const Wall walls[] = {{47.37, -8.54, {202.5, 90}, true},
                        {-33.9, -151.2, {20, 90}, true},
                        {40, 0, {180, 90}, false},
                        {51.5, 0, {160, 90}, false}};
  for (const Wall& w : walls) {
    SCOPED_TRACE(testing::Message() << w.latitude << " " << w.face.facing);
    const DialZone zone = DialZone::Gmt(w.latitude > 0 ? 1 : 10);
    design::DialOptions options;
    if (w.analemma) {
      options.analemma = design::AnalemmaTimes::Noon;
    } else {
      options.dateLines = design::DateLineSet::Solstices;
    }
    const PlaneDial bare = design::LayOutPlaneDial(w.face, w.latitude, w.longitude, zone, 0);
    const PlaneDial dial = design::LayOutPlaneDial(
        w.face, w.latitude, w.longitude, zone, 0, 0,
        design::MarkPointsToHold(bare, w.latitude, w.longitude, zone, options));
    design::CastFace wide = design::PlaneCastFace(dial, 1);
    wide.plate = {-20, 20, -20, 20};
    std::vector<design::Polyline> pieces;
    if (w.analemma) {
      pieces = design::AnalemmaOn({w.latitude, w.longitude, zone, 1, 0}, wide, 12);
    } else {
      for (const double d : {design::DialObliquity(), 0.0, -design::DialObliquity()}) {
        for (design::Polyline& piece : design::DateLineOn(wide, w.latitude, d, false)) {
          pieces.push_back(std::move(piece));
        }
      }
    }
    const Face f = FaceOf(w.face);
    const V nodus = (1 / Dot(Axis(w.latitude, f), f.normal)) * Axis(w.latitude, f);
    std::vector<P2> high;
    for (const design::Polyline& piece : pieces) {
      for (const drawing::Point& v : piece) {
        const V sun = Unit(nodus + (-1) * (v.x * f.right + v.y * f.up));
        if (Dot(sun, f.normal) >= std::sin(20.01 * kRad)) high.push_back({v.x, v.y});
      }
    }
    // On each side, all of them where the plate laid out without them has
    // room for all of them; else a side of 4.
    const design::PlateRect& bareRect = bare.plate.rect;
    double left = bareRect.left, right = bareRect.right;
    double bottom = bareRect.bottom, top = bareRect.top;
    for (const P2& p : high) {
      left = std::min(left, p.x), right = std::max(right, p.x);
      bottom = std::min(bottom, p.y), top = std::max(top, p.y);
    }
    const design::PlateRect& r = dial.plate.rect;
    for (const P2& p : high) {
      if (right - left <= 4) {
        EXPECT_TRUE(p.x >= r.left - 1e-9 && p.x <= r.right + 1e-9) << p.x << ", " << p.y;
      }
      if (top - bottom <= 4) {
        EXPECT_TRUE(p.y >= r.bottom - 1e-9 && p.y <= r.top + 1e-9) << p.x << ", " << p.y;
      }
    }
    if (right - left > 4) {
      EXPECT_NEAR(r.right - r.left, 4, 1e-12);
    }
    if (top - bottom > 4) {
      EXPECT_NEAR(r.top - r.bottom, 4, 1e-12);
    }
    // What the plate held before, it holds still.
    EXPECT_TRUE(r.left <= bareRect.left && r.right >= bareRect.right &&
                r.bottom <= bareRect.bottom && r.top >= bareRect.top);
    EXPECT_GT(high.size(), 10u);
    EXPECT_LE(dial.plate.rect.top - dial.plate.rect.bottom, 4 + 1e-12);
    EXPECT_LE(dial.plate.rect.right - dial.plate.rect.left, 4 + 1e-12);
  }
}

}  // namespace
