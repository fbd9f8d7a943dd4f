// --zone with minutes and by name, from the command line and from a design:
// what each draws beside the plain offset, and each bad value refused with
// its reason before anything is written.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "run_tool.h"
#include "temp_folder.h"

namespace {

const std::string kPrefix = "ziradadozo-rezudor-dxf: ";

std::string Drawing(std::vector<std::string> args) {
  args.push_back("-o");
  args.push_back("-");
  const ToolRun run = RunTool(args);
  EXPECT_EQ(run.exitCode, 0) << run.err;
  return run.out;
}

// The DXF `drawing` without the text entity that holds `caption`: the
// drawing of the hours and the table alone.
std::string WithoutCaption(std::string drawing, const std::string& caption) {
  const std::size_t at = drawing.find("\r\n" + caption);
  EXPECT_NE(at, std::string::npos) << caption;
  if (at == std::string::npos) return drawing;
  const std::size_t start = drawing.rfind(" 0\r\nTEXT\r\n", at);
  const std::size_t end = drawing.find(" 0\r\n", at);
  return drawing.erase(start, end - start);
}

TEST(Zone, AWholeHourWrittenWithMinutesDrawsTheSameBytes) {
  for (const std::string format : {"-o", "--svg", "--pdf"}) {
    SCOPED_TRACE(format);
    const auto drawn = [&format](const std::string& zone) {
      const ToolRun run = RunTool({"--zone=" + zone, format, "-"});
      EXPECT_EQ(run.exitCode, 0) << run.err;
      return run.out;
    };
    const std::string two = drawn("2");
    for (const char* zone : {"+2", "+2:00", "02:00", "+0002:00"}) {
      EXPECT_TRUE(drawn(zone) == two) << zone;
    }
    EXPECT_TRUE(drawn("-3:00") == drawn("-3"));
    EXPECT_FALSE(drawn("+2:30") == two);
  }
}

// The name's offsets come from the zone database; the drawing is the
// offset's but for the name in its caption.
TEST(Zone, ANameDrawsWhatItsOffsetDraws) {
  const std::string lat = "--lat=22.5726N";
  const std::string lon = "--long=88.3639E";
  const std::string caption = "22'34'21.36\" N  88'21'50.04\" E  ";
  const std::string byName = Drawing({lat, lon, "--zone=Asia/Kolkata"});
  const std::string byOffset = Drawing({lat, lon, "--zone=+5:30"});
  EXPECT_TRUE(WithoutCaption(byName, caption + "Asia/Kolkata (UTC+5:30)") ==
              WithoutCaption(byOffset, caption + "UTC+5:30"));
  EXPECT_FALSE(WithoutCaption(byOffset, caption + "UTC+5:30") ==
               Drawing({lat, lon, "--zone=+5"}));

  const std::vector<std::string> site = {"--lat=47.5615N", "--long=52.7126W", "--dst"};
  std::vector<std::string> named = site;
  named.push_back("--zone=America/St_Johns");
  std::vector<std::string> offset = site;
  offset.push_back("--zone=-3:30");
  const std::string stJohns = "47'33'41.40\" N  52'42'45.36\" W  ";
  EXPECT_TRUE(WithoutCaption(Drawing(named), stJohns + "America/St_Johns (summer time, UTC-2:30)") ==
              WithoutCaption(Drawing(offset), stJohns + "UTC-2:30 (summer time)"));
}

TEST(Zone, EveryBadValueIsRefusedWithItsReasonAndNothingWritten) {
  struct Case {
    std::vector<std::string> args;
    std::string message;
  };
  const std::string badZone =
      "--zone takes an offset from -12:00 to +14:00 (such as +5:30), a zone name (such as "
      "Europe/Paris), LAT or none, not ";
  const Case cases[] = {
      {{"--zone=+14:30"}, badZone + "'+14:30'"},
      {{"--zone=-12:30"}, badZone + "'-12:30'"},
      {{"--zone=+5:60"}, badZone + "'+5:60'"},
      {{"--zone=5:3"}, badZone + "'5:3'"},
      {{"--zone=5:030"}, badZone + "'5:030'"},
      {{"--zone=+5:"}, badZone + "'+5:'"},
      {{"--zone=:30"}, badZone + "':30'"},
      {{"--zone=-+5:30"}, badZone + "'-+5:30'"},
      {{"--zone=Mars/Olympus"}, "--zone: no time zone is named 'Mars/Olympus'"},
      {{"--zone=Europe/Pari"}, "--zone: no time zone is named 'Europe/Pari'; did you mean "
                               "Europe/Paris?"},
      {{"--zone=Europe/Paris\x1b[2J"}, badZone + "'Europe/Paris\\x1b[2J'"},
      {{"--zone=../../etc/passwd"}, "--zone takes a zone's name, never a file: not "
                                    "'../../etc/passwd'"},
      {{"--zone=/usr/share/zoneinfo/UTC"}, "--zone takes a zone's name, never a file: not "
                                           "'/usr/share/zoneinfo/UTC'"},
      {{"--zone=UTC+3"}, "--zone reads no POSIX rule such as 'UTC+3', whose sign counts west: "
                         "type an offset (+3, -3:30) or a zone's name"},
      {{"--zone=Etc/GMT+5"}, "--zone: 'Etc/GMT+5' counts hours west of Greenwich, the opposite "
                             "of an offset's sign; for its clock type --zone=-5"},
      {{"--zone=Etc/GMT-14"}, "--zone: 'Etc/GMT-14' counts hours west of Greenwich, the "
                              "opposite of an offset's sign; for its clock type --zone=+14"},
      {{"--zone=Asia/Kolkata", "--dst"},
       "--dst: Asia/Kolkata keeps UTC+5:30 all year and has no summer time"},
      {{"--zone=Asia/Kathmandu", "--dual-numerals"},
       "--dual-numerals needs a second clock: Asia/Kathmandu keeps UTC+5:45 all year"},
      {{"--zone=+5:30", "--zone-offsets=+5:30,+5:30"},
       "--zone-offsets belongs beside a zone's name, not the offset '+5:30'"},
      {{"--zone=Asia/Kolkata", "--zone-offsets=+6"},
       "--zone-offsets takes the zone's standard and summer offsets, such as +9:30,+10:30, not "
       "'+6'"},
      {{"--zone=LAT", "--zone-offsets=a,b"},
       "--zone-offsets belongs beside a zone's name, not --zone=LAT"},
      {{"--zone=none", "--zone-offsets=99:99,99:99", "--dst", "--dual-numerals"},
       "--zone-offsets belongs beside a zone's name, not --zone=none"},
      {{"--zone=UTC-3"}, "--zone reads no POSIX rule such as 'UTC-3', whose sign counts west: "
                         "type an offset (+3, -3:30) or a zone's name"},
      {{"--zone=CET-1", "--zone-offsets=+1,+2"},
       "--zone reads no POSIX rule such as 'CET-1', whose sign counts west: type an offset (+3, "
       "-3:30) or a zone's name"},
      {{"--zone=" + std::string(1000, 'z')},
       "--zone: no time zone is named '" + std::string(200, 'z') + "\u2026'"},
      {{"--long=-5E"}, "--long takes a sign or a letter E or W, not both: '-5E'"},
  };
  TempFolder folder;
  for (const Case& c : cases) {
    std::vector<std::string> args = c.args;
    args.push_back("-o" + folder.File("dial.dxf"));
    args.push_back("--svg=" + folder.File("dial.svg"));
    const ToolRun run = RunTool(args);
    EXPECT_EQ(run.exitCode, 2) << c.message;
    EXPECT_EQ(run.err.substr(0, run.err.find('\n')), kPrefix + c.message);
    EXPECT_EQ(run.out, "");
  }
  EXPECT_EQ(folder.EntryCount(), 0u);
}

// An offset's minutes are written with two digits wherever the clock is
// told: in the caption and in the offsets a design keeps.
TEST(Zone, MinutesPastTheHourAreWrittenWithTwoDigits) {
  struct Case {
    std::vector<std::string> args;
    const char* clock;
  };
  const Case cases[] = {
      {{"--zone=+5:09"}, "  UTC+5:09"},
      {{"--zone=-0:05"}, "  UTC-0:05"},
      {{"--zone=Asia/Kolkata", "--zone-offsets=+5:09,+6:01"}, "Asia/Kolkata (UTC+5:09)"},
      {{"--zone=Asia/Kolkata", "--zone-offsets=+5:09,+6:01", "--dst"},
       "Asia/Kolkata (summer time, UTC+6:01)"},
  };
  for (const Case& c : cases) {
    EXPECT_NE(Drawing(c.args).find(std::string(c.clock) + "\r\n"), std::string::npos) << c.clock;
  }
}

// Without the library that reads the zone database no name can be read:
// the run fails (status 1) and says which library and package it wants.
TEST(Zone, ALibraryThatCannotBeOpenedFailsTheRunNamingItsPackage) {
  TempFolder libraries;
  WriteFile(libraries.File("libglib-2.0.so.0"), "no library\n");
  TempFolder folder;
  const ToolRun run = RunToolRedirected(
      {"--zone=Europe/Paris", "-o", folder.File("dial.dxf")}, ">/dev/null", "C",
      "env LD_LIBRARY_PATH=" + ShellQuoted(libraries.File("")));
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_TRUE(run.err.starts_with(kPrefix +
                                  "--zone: 'Europe/Paris': the zone library libglib-2.0.so.0 "
                                  "(Debian's libglib2.0-0) cannot be opened: "))
      << run.err;
  EXPECT_EQ(run.err.find("--help"), std::string::npos);
  EXPECT_EQ(folder.EntryCount(), 0u);
}

// A design keeps a name's offsets, and draws with them wherever the zone
// database says otherwise; a zone on the command line replaces both.
TEST(Zone, ADesignDrawsWithTheOffsetsItKeeps) {
  TempFolder folder;
  const std::string design = folder.File("kolkata.sundial");
  WriteFile(design,
            "[design]\nformat=1\nlat=22.5726N\nlong=88.3639E\nzone=Asia/Kolkata\n"
            "zone-offsets=+6,+7\n");
  const std::string lat = "--lat=22.5726N";
  const std::string lon = "--long=88.3639E";
  const std::string caption = "22'34'21.36\" N  88'21'50.04\" E  ";
  EXPECT_TRUE(WithoutCaption(Drawing({"--design=" + design}), caption + "Asia/Kolkata (UTC+6)") ==
              Drawing({lat, lon, "--zone=+6"}));
  EXPECT_TRUE(Drawing({"--design=" + design, "--dst"}).find("Asia/Kolkata (summer time, UTC+7)") !=
              std::string::npos);
  // The command line's zone replaces the design's, and its offsets too.
  EXPECT_TRUE(Drawing({"--design=" + design, "--zone=+3:30"}) ==
              Drawing({lat, lon, "--zone=+3:30"}));
  EXPECT_TRUE(Drawing({"--design=" + design, "--zone=Asia/Kolkata"}) ==
              Drawing({lat, lon, "--zone=Asia/Kolkata"}));
  // Offsets belong to a name alone, yet a clock typed over a design's name
  // drops its offsets without a word.
  for (const char* clock : {"--zone=LAT", "--zone=none"}) {
    EXPECT_TRUE(Drawing({"--design=" + design, clock}) == Drawing({lat, lon, clock})) << clock;
  }
}

}  // namespace
