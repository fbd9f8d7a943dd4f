// --bearing-from-shadow as the user meets it: the tool reads back the wall
// that cast a shadow, prints nothing else, and refuses what it cannot
// measure by.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "points/points_table.h"
#include "run_tool.h"
#include "shadow_scene.h"

namespace {

using namespace shadow_scene;

// Every standard-error message starts with this prefix; refusals of the options (exit 2) add the
// kTryHelp line after it, while the below-horizon refusal (exit 1) does not.
const std::string kPrefix = "ziradadozo-rezudor-dxf: ";
const std::string kTryHelp = "Try 'ziradadozo-rezudor-dxf --help' for more information.\n";

// Writes all six fields zero-padded, 24 characters for a four-digit year, well inside the 40-byte
// buffer; the cast drops any fraction, so a moment at 14:05:07.8 is given as 14:05:07.
std::string AtOption(const design::ClockMoment& m) {
  char text[40];
  std::snprintf(text, sizeof text, "--at=%04d-%02d-%02dT%02d:%02d:%02d", m.year, m.month, m.day,
                m.hour, m.minute, static_cast<int>(m.second));
  return text;
}

// Every third compass point gives the facings 0, 67.5, 135, 202.5, 270 and 337.5 degrees; for
// each, the shadow angle that wall would show at a sunlit moment is handed to the tool, which must
// read the facing back.
TEST(BearingFromShadow, PrintsTheWallThatCastTheShadow) {
  for (const Site& site : kSites) {
    for (int point = 0; point < 16; point += 3) {
      const double facing = point * 22.5;
      SCOPED_TRACE(std::string(site.name) + ", facing " + kCompassPoints[point]);
      const std::optional<design::ClockMoment> moment = SunlitMoment(site, facing);
      ASSERT_TRUE(moment);
      const double angle = MeasuredAngle(SunOnTheClock(site, *moment), facing);
      std::vector<std::string> args = site.options;
      args.push_back("--bearing-from-shadow=" + points::ShortestNumber(angle));
      args.push_back(AtOption(*moment));
      const ToolRun run = RunTool(args);
      ASSERT_EQ(run.exitCode, 0) << run.err;
      EXPECT_EQ(run.err, "");
      double printed = NAN;
      char nearest[8] = {};
      double again = NAN;
      // Three conversions demand both sentences: the bearing, a compass name of at most seven
      // capitals (the eighth byte holds the terminator) and the same bearing in the --facing
      // suggestion; the NaN starting values keep a partial parse from passing.
      ASSERT_EQ(std::sscanf(run.out.c_str(),
                            "The wall faces %lf degrees from true north, nearest %7[A-Z].\n"
                            "Use --facing=%lf",
                            &printed, nearest, &again),
                3)
          << run.out;
      // remainder wraps the difference into -180..180, so a printed 359.98 against a facing of 0
      // is 0.02 degrees off and passes.
      EXPECT_NEAR(std::remainder(printed - facing, 360), 0, 0.05);
      EXPECT_EQ(again, printed);
      EXPECT_EQ(std::string(nearest), kCompassPoints[point]);
      EXPECT_EQ(run.out.back(), '\n');
    }
  }
}

// The sun is below the horizon at this late summer moment, which the tool refuses with exit code 1
// and no help line, unlike the option errors.
TEST(BearingFromShadow, SaysWhenNoSunCastsTheShadow) {
  const ToolRun run = RunTool({"--lat=40", "--long=75.2", "--zone=-5", "--dst",
                               "--bearing-from-shadow=12", "--at=2026-06-21T23:30"});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, kPrefix +
                         "the sun is below the horizon at that moment: no shadow falls to "
                         "measure; check the date, the time and --zone\n");
}

// A zone given by name kept summer time or not by its own rules for that
// day, whatever --dst says: Paris read summer time in July, not in January.
TEST(BearingFromShadow, ReadsANamedZonesClockByThatDaysRules) {
  // Each case gives the plain offset, with or without --dst, that must read the same clock as the
  // named zone on that day.
  struct Case {
    const char* at;
    std::vector<std::string> sameClock;
  };
  const Case cases[] = {
      {"--at=2026-07-01T15:00", {"--zone=1", "--dst"}},
      {"--at=2026-01-15T14:00", {"--zone=1"}},
  };
  for (const Case& c : cases) {
    const std::vector<std::string> site = {"--lat=48.85N", "--long=2.35E",
                                           "--bearing-from-shadow=10", c.at};
    std::vector<std::string> named = site;
    named.push_back("--zone=Europe/Paris");
    std::vector<std::string> typed = site;
    typed.insert(typed.end(), c.sameClock.begin(), c.sameClock.end());
    const ToolRun byName = RunTool(named);
    EXPECT_EQ(byName.exitCode, 0) << byName.err;
    EXPECT_EQ(byName.out, RunTool(typed).out) << c.at;
    // With the named zone, adding --dst must change nothing.
    named.push_back("--dst");
    EXPECT_EQ(RunTool(named).out, byName.out) << c.at << " with --dst";
  }
}

TEST(BearingFromShadow, RefusesWhatItCannotMeasureBy) {
  // The range is open, so 90 and -90 are refused along with nan, a unit suffix and an empty value.
  const std::string angleRange =
      "--bearing-from-shadow takes an angle in degrees more than -90 and less than 90, not ";
  const std::string atForm =
      "--at takes a date and clock time YYYY-MM-DDTHH:MM[:SS] that exists, in the years 1901 to "
      "2099, not ";
  const std::string at = "--at=2026-06-21T10:00";
  struct Case {
    std::vector<std::string> args;
    std::string message;
  };
  // The bad --at values cover a day past the month's end, 29 February of a non-leap year, hours 24
  // and 25, minute and second 60, month 13, a one-digit month, a space for T, missing minutes and
  // a year before 1901; output options are refused since this mode draws nothing.
  const Case cases[] = {
      {{"--bearing-from-shadow=90", at}, angleRange + "'90'"},
      {{"--bearing-from-shadow=-90", at}, angleRange + "'-90'"},
      {{"--bearing-from-shadow=nan", at}, angleRange + "'nan'"},
      {{"--bearing-from-shadow=12deg", at}, angleRange + "'12deg'"},
      {{"--bearing-from-shadow=", at}, angleRange + "''"},
      {{"--bearing-from-shadow=12"},
       "--bearing-from-shadow needs --at=YYYY-MM-DDTHH:MM[:SS], the clock time the shadow was "
       "marked"},
      {{at},
       "--at gives the moment of the shadow that --bearing-from-shadow measures, and is nothing "
       "without it"},
      {{"--bearing-from-shadow=12", "--at=2026-02-30T10:00"}, atForm + "'2026-02-30T10:00'"},
      {{"--bearing-from-shadow=12", "--at=2026-02-29T10:00"}, atForm + "'2026-02-29T10:00'"},
      {{"--bearing-from-shadow=12", "--at=2026-04-31T10:00"}, atForm + "'2026-04-31T10:00'"},
      {{"--bearing-from-shadow=12", "--at=2026-06-21T25:00"}, atForm + "'2026-06-21T25:00'"},
      {{"--bearing-from-shadow=12", "--at=2026-06-21T24:00"}, atForm + "'2026-06-21T24:00'"},
      {{"--bearing-from-shadow=12", "--at=2026-06-21T10:60"}, atForm + "'2026-06-21T10:60'"},
      {{"--bearing-from-shadow=12", "--at=2026-06-21T10:00:60"}, atForm + "'2026-06-21T10:00:60'"},
      {{"--bearing-from-shadow=12", "--at=2026-13-01T10:00"}, atForm + "'2026-13-01T10:00'"},
      {{"--bearing-from-shadow=12", "--at=2026-6-21T10:00"}, atForm + "'2026-6-21T10:00'"},
      {{"--bearing-from-shadow=12", "--at=2026-06-21 10:00"}, atForm + "'2026-06-21 10:00'"},
      {{"--bearing-from-shadow=12", "--at=2026-06-21T10"}, atForm + "'2026-06-21T10'"},
      {{"--bearing-from-shadow=12", "--at=1900-06-21T10:00"}, atForm + "'1900-06-21T10:00'"},
      {{"--bearing-from-shadow=12", at, "-o", "wall.dxf"},
       "--bearing-from-shadow draws nothing: -o cannot be given with it"},
      {{"--bearing-from-shadow=12", at, "--points-csv=-"},
       "--bearing-from-shadow draws nothing: --points-csv cannot be given with it"},
      {{"--bearing-from-shadow=12", at, "--eot-csv"},
       "--bearing-from-shadow draws nothing: --eot-csv cannot be given with it"},
  };
  for (const Case& c : cases) {
    const ToolRun run = RunTool(c.args);
    // args[0] labels a failure; for the lone --at case that is the --at option itself.
    EXPECT_EQ(run.exitCode, 2) << c.args[0];
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, kPrefix + c.message + "\n" + kTryHelp);
  }
}

// 2024 is a leap year, so 29 February exists; seconds are accepted and no site options are needed
// for an answer.
TEST(BearingFromShadow, TakesALeapDayAndSeconds) {
  const ToolRun run = RunTool({"--bearing-from-shadow=0", "--at=2024-02-29T12:00:59"});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  // rfind from position 0 returns 0 only when the output begins with the sentence.
  EXPECT_EQ(run.out.rfind("The wall faces ", 0), 0u) << run.out;
}

}  // namespace
