// A wall's bearing read back from one shadow. Each case builds the scene in
// 3-D: a wall facing a known bearing, a level board square against it, a
// pin upright on the board and the sun of the model at a known clock
// moment, worked out here from its declination and hour angle; the pin's
// shadow gives the angle the user would measure, and the bearing found
// from that angle must be the wall's.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <variant>

#include "design/faces/shadow_bearing.h"
#include "shadow_scene.h"

namespace {

using namespace shadow_scene;

TEST(WallBearing, ReadsBackTheWallThatCastTheShadow) {
  for (const Site& site : kSites) {
    for (int point = 0; point < 16; ++point) {
      const double facing = point * 22.5;
      SCOPED_TRACE(std::string(site.name) + ", facing " + kCompassPoints[point]);
      const std::optional<design::ClockMoment> moment = SunlitMoment(site, facing);
      ASSERT_TRUE(moment) << "no sun on this wall";
      const double angle = MeasuredAngle(SunOnTheClock(site, *moment), facing);
      ASSERT_LT(std::fabs(angle), 70);

      const design::Vec3 sun =
          design::SunAtClockMoment(site.latitude, site.longitude, site.zone, *moment);
      const std::variant<double, design::NoShadow> found = design::FacingFromShadow(sun, angle);
      ASSERT_TRUE(std::holds_alternative<double>(found));
      const double bearing = std::get<double>(found);
      EXPECT_GE(bearing, 0);
      EXPECT_LT(bearing, 360);
      EXPECT_NEAR(std::remainder(bearing - facing, 360), 0, 1e-6);
      EXPECT_EQ(design::NearestCompassPoint(bearing), kCompassPoints[point]);
    }
  }
}

TEST(WallBearing, NoBearingWithoutSunOnTheWall) {
  const Site& site = kSites[0];
  // Midnight: the sun is down.
  const design::Vec3 night = design::SunAtClockMoment(site.latitude, site.longitude, site.zone,
                                                      {2026, 6, 21, 0, 30, 0});
  EXPECT_EQ(std::get<design::NoShadow>(design::FacingFromShadow(night, 10)),
            design::NoShadow::SunDown);
  // Near noon the sun stands high in the south: a face that looks down
  // toward the south (tilted 150° from the horizontal) lies in its own
  // shadow, though a wall there is lit.
  const design::ClockMoment noon{2026, 6, 21, 13, 0, 0};
  const design::Vec3 sun = design::SunAtClockMoment(site.latitude, site.longitude, site.zone, noon);
  const double angle = MeasuredAngle(SunOnTheClock(site, noon), 180);
  EXPECT_TRUE(std::holds_alternative<double>(design::FacingFromShadow(sun, angle, 90)));
  EXPECT_EQ(std::get<design::NoShadow>(design::FacingFromShadow(sun, angle, 150)),
            design::NoShadow::SunBehindFace);
}

TEST(WallBearing, NearestCompassPointRoundsToTheNearestSixteenth) {
  const std::pair<double, const char*> cases[] = {
      {0, "N"},     {11.24, "N"}, {11.26, "NNE"}, {202.5, "SSW"}, {348.74, "NNW"},
      {348.76, "N"}, {359.99, "N"}, {90, "E"},      {270, "W"},
  };
  for (const auto& [bearing, point] : cases) {
    EXPECT_EQ(design::NearestCompassPoint(bearing), point) << bearing;
  }
}

TEST(ClockMoment, KnowsTheCalendarsDates) {
  struct Case {
    int year, month, day;
    bool exists;
  };
  const Case cases[] = {
      {2026, 2, 28, true},  {2026, 2, 29, false}, {2024, 2, 29, true}, {2000, 2, 29, true},
      {1900, 2, 29, false}, {2026, 2, 30, false}, {2026, 4, 31, false}, {2026, 12, 31, true},
      {2026, 13, 1, false}, {2026, 0, 10, false}, {2026, 1, 0, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(design::IsCalendarDate(c.year, c.month, c.day), c.exists)
        << c.year << "-" << c.month << "-" << c.day;
  }
}

}  // namespace
