// How --lat, --long and --zone read signs and leading zeros: each command
// either draws what the plainly written command draws, or is refused.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "run_tool.h"

namespace {

struct SignCase {
  std::vector<std::string> args;
  // The plainly written site that must be drawn; empty when refused.
  std::vector<std::string> sameAs;
  // The usage error's message when refused.
  std::string message;
  const char* locale = "C";
};

std::string Picture(std::vector<std::string> args, const char* locale = "C") {
  args.push_back("--svg=-");
  const ToolRun run = RunTool(args, locale);
  EXPECT_EQ(run.exitCode, 0) << run.err;
  return run.out;
}

TEST(CoordinateSign, HemispheresDrawDifferently) {
  // Otherwise the cases below could not tell a flipped sign.
  EXPECT_NE(Picture({"--lat=50"}), Picture({"--lat=-50"}));
  EXPECT_NE(Picture({"--long=7.5"}), Picture({"--long=-7.5"}));
  EXPECT_NE(Picture({"--zone=12"}), Picture({"--zone=0"}));
}

TEST(CoordinateSign, IsTheDegreesNumbersSignAndMinutesTakeNone) {
  const SignCase cases[] = {
      {{"--lat=5000e-2"}, {"--lat=50"}, ""},
      {{"--lat=+5000E-2"}, {"--lat=50"}, ""},
      {{"--lat=-5000e-2"}, {"--lat=-50"}, ""},
      {{"--lat= 5e-0:30"}, {"--lat=5:30"}, ""},
      {{"--lat=-0:30"}, {"--lat=-0.5"}, ""},
      {{"--lat=0:3e-1"}, {"--lat=0:0.3"}, ""},
      {{"--long=750e-2"}, {"--long=7.5"}, ""},
      {{"--long=-750e-2"}, {"--long=-7.5"}, ""},
      {{"--locale-numbers", "--long=7,50e-0"}, {"--long=7.5"}, "", "de_DE.UTF-8"},
      // The boxes keep the window's rule: a '-' anywhere in the degrees.
      {{"--lat-deg=5000e-2"}, {"--lat=-50"}, ""},
      {{"--lat=0:-30"}, {}, "--lat takes a sign before the degrees only, not '0:-30'"},
      {{"--lat=0: -30"}, {}, "--lat takes a sign before the degrees only, not '0: -30'"},
      {{"--long=7:30:+5"}, {}, "--long takes a sign before the degrees only, not '7:30:+5'"},
      {{"--zone=0012"}, {"--zone=12"}, ""},
      {{"--zone=012"}, {"--zone=12"}, ""},
      {{"--zone=-0005"}, {"--zone=-5"}, ""},
      {{"--zone=+000"}, {"--zone=0"}, ""},
      {{"--zone=00014"}, {"--zone=14"}, ""},
      {{"--zone=00015"}, {}, "--zone takes an offset from -12:00 to +14:00 (such as +5:30), a "
                             "zone name (such as Europe/Paris), LAT or none, not '00015'"},
      {{"--zone=0000000000000000000012"}, {"--zone=12"}, ""},
      // A hemisphere letter ends a coordinate and gives its sign; the
      // longitude counts west positive.
      {{"--lat=34.9287S"}, {"--lat=-34.9287"}, ""},
      {{"--lat=34.9287 s"}, {"--lat=-34.9287"}, ""},
      {{"--lat=34.9287\u00b0 S"}, {"--lat=-34.9287"}, ""},
      {{"--lat=50:30N"}, {"--lat=50:30"}, ""},
      {{"--long=138.5986E"}, {"--long=-138.5986"}, ""},
      {{"--long=0:7:39W"}, {"--long=0:7:39"}, ""},
      {{"--long=+7.5W"}, {"--long=7.5"}, ""},
      {{"--long=750e-2E"}, {"--long=-7.5"}, ""},
      {{"--long=-5E"}, {}, "--long takes a sign or a letter E or W, not both: '-5E'"},
      {{"--long=-5W"}, {}, "--long takes a sign or a letter E or W, not both: '-5W'"},
      {{"--lat=-34S"}, {}, "--lat takes a sign or a letter N or S, not both: '-34S'"},
      {{"--lat=1:-30S"}, {}, "--lat takes a sign before the degrees only, not '1:-30S'"},
  };
  for (const SignCase& c : cases) {
    SCOPED_TRACE(c.args.back());
    if (c.sameAs.empty()) {
      std::vector<std::string> args = c.args;
      args.push_back("--svg=-");
      const ToolRun run = RunTool(args, c.locale);
      EXPECT_EQ(run.exitCode, 2);
      EXPECT_EQ(run.err.substr(0, run.err.find('\n')), "ziradadozo-rezudor-dxf: " + c.message);
      EXPECT_EQ(run.out, "");
    } else {
      EXPECT_EQ(Picture(c.args, c.locale), Picture(c.sameAs));
    }
  }
}

}  // namespace
