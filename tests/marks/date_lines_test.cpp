// The date lines checked against the shadow a nodus casts in three
// dimensions: the ray from the nodus away from the sun meets the plate,
// and a point of the plate lies on a date line when the ray from it
// through the nodus points at a sun of that line's declination. Both are
// worked out here, not with the design's shadow code.
#include "design/marks/date_lines.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <optional>
#include <vector>

#include "design/sky/declination_sets.h"
#include "design/marks/nodus.h"
#include "design/faces/plate_geometry.h"
#include "design/sky/sun_direction.h"

namespace {

using design::Polyline;
using design::Vec3;
using drawing::Point;

constexpr double kRad = std::numbers::pi / 180;

struct Site {
  const char* name;
  double latitude;
  double thickness;
};

void PrintTo(const Site& site, std::ostream* out) { *out << site.name; }

const Site kSites[] = {
    {"north, mid latitude", 40, 0},
    {"north, thick gnomon", 51.5, 0.04},
    {"north, low latitude", 10, 0},
    {"north, polar day and night", 70, 0},
    {"north, midnight sun on the plate", 85, 0},
    {"south, mid latitude", -33.9, 0},
    {"south, low latitude, thick gnomon", -5, 0.06},
    {"south, high latitude, thick gnomon", -62, 0.03},
    {"south, polar, thick gnomon", -80, 0.02},
};

double Sign(const Site& site) { return site.latitude < 0 ? -1 : 1; }

// The drawing has its noon line up: north on a northern plate, south on a
// southern one, whose west then lies to the right.
Vec3 OnGround(const Site& site, Point p) { return {Sign(site) * p.x, Sign(site) * p.y, 0}; }
Point InDrawing(const Site& site, const Vec3& g) {
  return {Sign(site) * g.east, Sign(site) * g.north};
}

// The nodus: S along the noon line toward the pole above the horizon,
// S tan|latitude| above the plate, `across` to the drawing's right.
Vec3 Nodus(const Site& site, double S, double across) {
  return {Sign(site) * across, Sign(site) * S, S * std::tan(std::fabs(site.latitude) * kRad)};
}

std::vector<double> Faces(const Site& site) {
  if (site.thickness == 0) return {0};
  return {-site.thickness / 2, site.thickness / 2};
}

// A thick style's morning comes from its face at -t/2, its afternoon from
// the face at t/2.
double FaceAt(const Site& site, double hourAngle) {
  if (site.thickness == 0) return 0;
  return hourAngle < 0 ? -site.thickness / 2 : site.thickness / 2;
}

std::optional<Point> CastShadow(const Site& site, double S, double across, double declination,
                                double hourAngle) {
  const Vec3 sun = design::SunDirection(site.latitude, declination, hourAngle);
  if (sun.up <= 0) return std::nullopt;
  const Vec3 n = Nodus(site, S, across);
  const double t = n.up / sun.up;
  return InDrawing(site, {n.east - t * sun.east, n.north - t * sun.north, 0});
}

// The sun that would cast the nodus's shadow on `p`: its declination and
// hour angle, read off the ray from p through the nodus against the
// earth's axis and the meridian.
struct SunThrough {
  double declination;
  double hourAngle;
  bool up;
};
SunThrough SunCasting(const Site& site, Point p, const Vec3& nodus) {
  const Vec3 ray = nodus - OnGround(site, p);
  const double length = std::sqrt(Dot(ray, ray));
  const double phi = site.latitude * kRad;
  const Vec3 northPole{0, std::cos(phi), std::sin(phi)};
  const Vec3 meridianOnEquator{0, -std::sin(phi), std::cos(phi)};
  return {std::asin(Dot(ray, northPole) / length) / kRad,
          std::atan2(-ray.east, Dot(ray, meridianOnEquator)) / kRad, ray.up > 0};
}

bool OnPlate(Point p) {
  return p.x >= -design::kPlateHalfWidth && p.x <= design::kPlateHalfWidth &&
         p.y >= design::kPlateBottom && p.y <= design::kPlateTop;
}

bool OnPlateEdge(Point p) {
  return std::fabs(p.x) == design::kPlateHalfWidth || p.y == design::kPlateTop ||
         p.y == design::kPlateBottom;
}

double DistanceToChords(Point p, const std::vector<Polyline>& pieces) {
  double nearest = INFINITY;
  for (const Polyline& piece : pieces) {
    for (std::size_t i = 1; i < piece.size(); ++i) {
      const Point a = piece[i - 1];
      const Point b = piece[i];
      const double dx = b.x - a.x, dy = b.y - a.y;
      const double length2 = dx * dx + dy * dy;
      const double f =
          length2 == 0 ? 0 : std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / length2, 0.0, 1.0);
      nearest = std::min(nearest, std::hypot(p.x - a.x - f * dx, p.y - a.y - f * dy));
    }
  }
  return nearest;
}

std::vector<double> Declinations(design::DateLineSet set) {
  std::vector<double> out;
  for (const design::DateLineEntry& line : design::DateLineEntries(set))
    out.push_back(line.declination);
  return out;
}

constexpr design::DateLineSet kSets[] = {design::DateLineSet::Solstices,
                                         design::DateLineSet::Zodiac, design::DateLineSet::Months};

class DateLinesAt : public ::testing::TestWithParam<Site> {};

// Every vertex lies on the plate and on the nodus's shadow for its
// declination, cast by the face that casts that time of day.
TEST_P(DateLinesAt, EveryVertexLiesOnTheShadowOfItsDeclination) {
  const Site& site = GetParam();
  for (const design::DateLineSet set : kSets) {
    const double S = design::DefaultNodus(site.latitude, Declinations(set));
    for (const double declination : Declinations(set)) {
      SCOPED_TRACE(declination);
      for (const Polyline& piece :
           design::DateLine(site.latitude, declination, S, site.thickness)) {
        EXPECT_GE(piece.size(), 2u);
        for (const Point p : piece) {
          EXPECT_TRUE(OnPlate(p)) << p.x << ", " << p.y;
          int casts = 0;
          for (const double across : Faces(site)) {
            const SunThrough sun = SunCasting(site, p, Nodus(site, S, across));
            const bool fromThisFace = std::fabs(sun.hourAngle) < 1e-9 ||
                                      std::fabs(sun.hourAngle) > 180 - 1e-9 ||
                                      FaceAt(site, sun.hourAngle) == across;
            if (sun.up && fromThisFace && std::fabs(sun.declination - declination) < 1e-7) ++casts;
          }
          EXPECT_GE(casts, 1) << p.x << ", " << p.y;
        }
      }
    }
  }
}

// Followed minute by minute of hour angle, every sunlit point of the
// shadow on the plate lies within 0.0002 of a chord: nothing is cut short
// and no chord strays.
TEST_P(DateLinesAt, ChordsFollowEverySunlitPointOnThePlate) {
  const Site& site = GetParam();
  std::size_t onPlate = 0;
  for (const design::DateLineSet set : kSets) {
    const double S = design::DefaultNodus(site.latitude, Declinations(set));
    for (const double declination : Declinations(set)) {
      SCOPED_TRACE(declination);
      const std::vector<Polyline> pieces =
          design::DateLine(site.latitude, declination, S, site.thickness);
      for (int step = -36000; step <= 36000; ++step) {
        const double H = step / 200.0;
        const std::optional<Point> p = CastShadow(site, S, FaceAt(site, H), declination, H);
        if (!p || !OnPlate(*p)) continue;
        ++onPlate;
        ASSERT_LE(DistanceToChords(*p, pieces), design::kChordTolerance) << "H " << H;
      }
    }
  }
  EXPECT_GT(onPlate, 10000u);
}

// A piece ends on the plate's edge, exactly, unless the curve runs on from
// there: where a thick style's two faces take over from each other (noon,
// and midnight under a midnight sun), or where a closed curve meets its
// own start.
TEST_P(DateLinesAt, PiecesEndOnThePlatesEdge) {
  const Site& site = GetParam();
  const double S = design::DefaultNodus(site.latitude, Declinations(design::DateLineSet::Months));
  std::size_t onEdge = 0;
  for (const double declination : Declinations(design::DateLineSet::Months)) {
    for (const Polyline& piece : design::DateLine(site.latitude, declination, S, site.thickness)) {
      const bool closed = piece.front().x == piece.back().x && piece.front().y == piece.back().y;
      for (const Point end : {piece.front(), piece.back()}) {
        if (OnPlateEdge(end)) {
          ++onEdge;
          continue;
        }
        bool handOver = false;
        for (const double across : Faces(site)) {
          for (const double H : {-180.0, 0.0, 180.0}) {
            const std::optional<Point> p = CastShadow(site, S, across, declination, H);
            handOver = handOver ||
                       (site.thickness > 0 && p && std::hypot(p->x - end.x, p->y - end.y) < 1e-12);
          }
        }
        EXPECT_TRUE(closed || handOver) << end.x << ", " << end.y;
      }
    }
  }
  EXPECT_GT(onEdge, 0u);
}

TEST_P(DateLinesAt, DefaultNodusPutsTheWinterNoonShadowAt95Percent) {
  const Site& site = GetParam();
  if (std::fabs(site.latitude) + design::DialObliquity() >= 90) GTEST_SKIP() << "no winter noon";
  const double winter = site.latitude < 0 ? design::DialObliquity() : -design::DialObliquity();
  const double S =
      design::DefaultNodus(site.latitude, Declinations(design::DateLineSet::Solstices));
  EXPECT_GT(S, 0);
  EXPECT_LE(S, 1);
  const std::optional<Point> noon = CastShadow(site, S, 0, winter, 0);
  ASSERT_TRUE(noon);
  EXPECT_NEAR(noon->y, 0.95, 1e-12);
  EXPECT_NEAR(noon->x, 0, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(Sites, DateLinesAt, ::testing::ValuesIn(kSites));

// Where the winter sun stays below the horizon at noon, the deepest line
// that still has a noon shadow takes the winter solstice's place.
TEST(DefaultNodus, BeyondThePolarCircleTheDeepestNoonShadowIsAt95Percent) {
  for (const double latitude : {70.0, -75.0, 89.0}) {
    SCOPED_TRACE(latitude);
    const Site site{"", latitude, 0};
    const std::vector<double> months = Declinations(design::DateLineSet::Months);
    const double S = design::DefaultNodus(latitude, months);
    EXPECT_GT(S, 0);
    double deepest = 0;
    for (const double declination : months) {
      const std::optional<Point> noon = CastShadow(site, S, 0, declination, 0);
      if (noon) deepest = std::max(deepest, noon->y);
    }
    EXPECT_NEAR(deepest, 0.95, 1e-12);
  }
}

// Published worked values: a nodus 1 unit high at 40° N casts its noon
// shadow these distances beyond its foot; the southern plate, mirrored,
// the same with the seasons turned round.
TEST(NodusShadow, MatchesPublishedNoonShadows) {
  const double S = 1 / std::tan(40 * kRad);
  const struct {
    double declination, beyondFoot;
  } kNoon[] = {{23.44, 0.2974}, {0, 0.8391}, {-23.44, 2.0004}};
  for (const auto& noon : kNoon) {
    for (const double sign : {1, -1}) {
      const auto p = design::NodusShadow(sign * 40, sign * noon.declination, 0, S, 0);
      ASSERT_TRUE(p);
      EXPECT_NEAR(p->y - S, noon.beyondFoot, 5e-5) << sign * 40 << " " << noon.declination;
      EXPECT_NEAR(p->x, 0, 1e-12);
    }
  }
}

// The closed form of the horizontal dial's date lines, for a northern
// plate; a southern one is its mirror: |latitude|, the declination
// negated, x turned over.
TEST(NodusShadow, AgreesWithTheClosedFormInBothHemispheres) {
  for (const double latitude : {12.0, 40.0, 63.0, -12.0, -40.0, -63.0}) {
    const double phi = std::fabs(latitude) * kRad;
    const double mirror = latitude < 0 ? -1 : 1;
    for (const double declination : {-20.0, -5.0, 0.0, 11.0, 23.0}) {
      const double d = mirror * declination * kRad;
      for (double H = -170; H <= 170; H += 10) {
        const double h = H * kRad;
        const double D = std::cos(phi) * std::cos(h) + std::sin(phi) * std::tan(d);
        const auto p = design::NodusShadow(latitude, declination, H, 0.7, 0);
        if (D <= 0) {
          EXPECT_FALSE(p) << latitude << " " << declination << " " << H;
          continue;
        }
        ASSERT_TRUE(p) << latitude << " " << declination << " " << H;
        EXPECT_NEAR(p->x, mirror * 0.7 * std::tan(phi) * std::sin(h) / D, 1e-9);
        EXPECT_NEAR(p->y, 0.7 * std::cos(h) / (std::cos(phi) * D), 1e-9);
      }
    }
  }
}

TEST(DateLine, NoneAtTheEquatorWhereTheStyleLiesOnThePlate) {
  EXPECT_TRUE(design::DateLine(0, 10, 0.95, 0).empty());
}

}  // namespace
