// The shadow engine on a face that is not the horizontal plate: a vertical
// wall facing the equator, whose hour lines have a classic relation of
// their own, and the closed-form cuts of a shadow on any face checked
// against a fine walk along the day.
#include "design/faces/shadow_plane.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "design/sky/sun_direction.h"

namespace {

using design::Plane;
using design::Vec3;

constexpr double kRad = std::numbers::pi / 180;

// A wall facing due south at a northern site, seen from the front: x to
// the east (the viewer's right), y up. The style leaves the wall at the
// origin toward the south celestial pole.
Plane SouthWall() { return {{0, 0, 0}, {0, -1, 0}, {1, 0, 0}, {0, 0, 1}}; }
Vec3 WallStylePoint(double latitude) {
  return {0, -std::cos(latitude * kRad), -std::sin(latitude * kRad)};
}

// On a vertical dial facing the equator the hour line of H makes the angle
// atan(cos(latitude) tan H) with the noon line, afternoon to the east.
TEST(ShadowOnPlane, CastsAVerticalDialsHourLines) {
  for (const double latitude : {30.0, 51.5}) {
    for (const double declination : {-20.0, 0.0}) {
      for (double H = -75; H <= 75; H += 15) {
        const Vec3 sun = design::SunDirection(latitude, declination, H);
        const auto shadow = design::ShadowOnPlane(SouthWall(), WallStylePoint(latitude), sun);
        if (sun.up <= 0 || sun.north >= 0) {
          EXPECT_FALSE(shadow) << latitude << " " << declination << " " << H;
          continue;
        }
        ASSERT_TRUE(shadow) << latitude << " " << declination << " " << H;
        EXPECT_NEAR(std::atan2(shadow->x, -shadow->y),
                    std::atan(std::cos(latitude * kRad) * std::tan(H * kRad)), 1e-12)
            << latitude << " " << declination << " " << H;
      }
    }
  }
}

// The summer sun rises in the north-east, behind a south wall; at night
// it is below the horizon; a point behind the face casts nothing on it.
TEST(ShadowOnPlane, CastsNothingWhenTheSunIsBehindTheFaceOrDown) {
  const Vec3 style = WallStylePoint(40);
  EXPECT_FALSE(design::ShadowOnPlane(SouthWall(), style, design::SunDirection(40, 23, -95)));
  EXPECT_FALSE(design::ShadowOnPlane(SouthWall(), style, design::SunDirection(40, -23, 170)));
  EXPECT_FALSE(design::ShadowOnPlane(SouthWall(), {0, 0.5, 0}, design::SunDirection(40, -23, 0)));
  EXPECT_TRUE(design::ShadowOnPlane(SouthWall(), style, design::SunDirection(40, -23, 0)));
}

// Between two cuts the shadow stays on the plate or off it all along; at a
// cut where there is a shadow it meets an edge's line, or the sun meets
// the horizon or the face. (A cut may also fall where the sun is down: the
// line through the point meets the edge there on the far side.)
TEST(ShadowCuts, SplitTheDayWhereTheShadowMeetsAnEdgeOrEnds) {
  struct Case {
    Plane face;
    Vec3 point;
    double latitude;
  };
  const Case cases[] = {
      {SouthWall(), {0.05, -0.8, -0.5}, 40},
      {design::HorizontalPlate(51.5), design::StylePoint(51.5, 0.4, 0.02), 51.5},
      {design::HorizontalPlate(-33.9), design::StylePoint(-33.9, 0.5, 0), -33.9},
  };
  const design::PlateRect plate{-0.5, 0.5, -0.9, 0.6};
  for (const Case& c : cases) {
    for (const double declination : {-23.4, -8.0, 0.0, 15.0, 23.4}) {
      SCOPED_TRACE(declination);
      const design::SunPath sun(c.latitude, declination);
      const std::vector<double> cuts = design::ShadowCuts(sun, c.face, c.point, plate, -180, 180);
      ASSERT_GE(cuts.size(), 2u);
      EXPECT_EQ(cuts.front(), -180);
      EXPECT_EQ(cuts.back(), 180);
      int changes = 0;
      for (std::size_t i = 1; i < cuts.size(); ++i) {
        EXPECT_LT(cuts[i - 1], cuts[i]);
        const auto onPlate = [&](double H) {
          const auto p = design::ShadowOnPlane(c.face, c.point, sun.At(H));
          return p && plate.Holds(*p);
        };
        const bool first = onPlate((cuts[i - 1] * 999 + cuts[i]) / 1000);
        const int samples = 400;
        for (int k = 1; k < samples; ++k) {
          const double H = cuts[i - 1] + (cuts[i] - cuts[i - 1]) * k / samples;
          ASSERT_EQ(onPlate(H), first) << "between " << cuts[i - 1] << " and " << cuts[i];
        }
        if (i + 1 == cuts.size()) break;
        const Vec3 s = sun.At(cuts[i]);
        const auto p = design::ShadowOnPlane(c.face, c.point, s);
        const bool ends = std::fabs(s.up) < 1e-12 || std::fabs(Dot(s, c.face.normal)) < 1e-12;
        const bool onEdgeLine =
            p && (std::fabs(p->x - plate.left) < 1e-9 || std::fabs(p->x - plate.right) < 1e-9 ||
                  std::fabs(p->y - plate.bottom) < 1e-9 || std::fabs(p->y - plate.top) < 1e-9);
        EXPECT_TRUE(!p || ends || onEdgeLine) << cuts[i];
        changes += onEdgeLine;
      }
      if (declination == 0) {
        EXPECT_GT(changes, 0);
      }
    }
  }
}

}  // namespace
