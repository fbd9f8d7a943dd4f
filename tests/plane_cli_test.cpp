// The tool's faces: --facing, --tilt and --plane, what they refuse, and
// that a level face keeps the level dial's every byte.
#include <gtest/gtest.h>

#include <cmath>
#include <regex>
#include <string>
#include <vector>

#include "run_tool.h"
#include "temp_folder.h"

namespace {

class Faces : public ::testing::Test {
 protected:
  TempFolder folder;
};

TEST_F(Faces, RefusesFacesItCannotTake) {
  const char* badTilt = "--tilt takes the face's angle from the horizontal in degrees, from 0";
  const char* badFacing = "--facing takes a bearing in degrees from 0 up to but not including 360";
  const char* badPlane = "--plane takes polar, equatorial or none";
  struct Case {
    std::vector<std::string> args;
    const char* message;
  };
  const Case cases[] = {
      {{"--tilt=-5"}, badTilt},
      {{"--tilt=180"}, badTilt},
      {{"--tilt=nan"}, badTilt},
      {{"--tilt=90deg"}, badTilt},
      {{"--tilt="}, badTilt},
      {{"--facing=360"}, badFacing},
      {{"--facing=-1"}, badFacing},
      {{"--facing=SX"}, badFacing},
      {{"--facing=inf"}, badFacing},
      {{"--plane=sideways"}, badPlane},
      {{"--plane=polar", "--tilt=30"}, "--plane cannot be given with --tilt"},
      {{"--facing=S", "--plane=equatorial"}, "--plane cannot be given with --facing"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args = c.args;
    args.insert(args.end(), {"-o", folder.File("dial.dxf"), "--svg", folder.File("dial.svg")});
    const ToolRun run = RunTool(args);
    EXPECT_EQ(run.exitCode, 2) << c.args[0];
    EXPECT_EQ(run.err.rfind(std::string("ziradadozo-rezudor-dxf: ") + c.message, 0), 0u) << run.err;
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(folder.EntryCount(), 0u) << c.args[0];
  }
}

// A level face given as one is the level dial, in every format, with the
// dial maker's options too.
TEST_F(Faces, KeepsTheLevelDialAtTiltZero) {
  const std::vector<std::string> site = {"--lat=-33.9", "--long=-151.2", "--zone=10",
                                         "--minutes=15", "--date-lines=months"};
  const auto draw = [&](const std::string& name, std::vector<std::string> face) {
    face.insert(face.end(), site.begin(), site.end());
    face.insert(face.end(), {"-o", folder.File(name + ".dxf"), "--svg", folder.File(name + ".svg"),
                             "--pdf", folder.File(name + ".pdf")});
    EXPECT_EQ(RunTool(face).exitCode, 0) << name;
  };
  draw("level", {});
  draw("tilt", {"--tilt=0"});
  draw("facing", {"--tilt=0", "--facing=ENE"});
  for (const char* other : {"tilt", "facing"}) {
    for (const char* format : {".dxf", ".svg", ".pdf"}) {
      EXPECT_EQ(ReadFile(folder.File(other + std::string(format))),
                ReadFile(folder.File(std::string("level") + format)))
          << other << format;
    }
  }
  const ToolRun golden = RunTool({"--tilt=0", "-o", "-"});
  EXPECT_EQ(golden.out, ReadFile(ZRD_TEST_DATA "/default-site.dxf"));
}

// Whatever the walls change, a level dial with every mark keeps its bytes,
// given as one and as a face of tilt 0.
TEST_F(Faces, KeepsTheLevelDialWithEveryMark) {
  const std::vector<std::string> marks = {
      "--lat=-33.87",          "--long=-151.21",         "--zone=Australia/Sydney",
      "--minutes=15",          "--style-thickness=3mm",  "--gnomon-length=150mm",
      "--date-lines=zodiac",   "--analemma",             "--dual-numerals",
      "--eot-table",           "--svg=-"};
  const std::string golden = ReadFile(ZRD_TEST_DATA "/level-marks-sydney.svg");
  for (const std::vector<std::string>& face :
       {std::vector<std::string>{}, std::vector<std::string>{"--tilt=0", "--facing=E"}}) {
    std::vector<std::string> args = marks;
    args.insert(args.end(), face.begin(), face.end());
    const ToolRun run = RunTool(args);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_TRUE(run.out == golden) << "the level dial's drawing changed";
  }
}

// A wall, a slope and the faces the axis decides are drawn in every format
// at the printed size; a polar face at the equator lies level but is no
// level dial.
TEST_F(Faces, DrawsEveryFaceInEveryFormat) {
  const std::vector<std::vector<std::string>> faces = {
      {"--facing=SSW"},       {"--tilt=70", "--facing=200"}, {"--plane=polar"},
      {"--plane=equatorial"}, {"--facing=W", "--lat=-35"},   {"--tilt=110", "--facing=135"}};
  for (std::vector<std::string> face : faces) {
    face.insert(face.end(), {"--gnomon-length=150mm", "--minutes=30", "-o", folder.File("dial.dxf"),
                             "--svg", folder.File("dial.svg"), "--pdf", folder.File("dial.pdf")});
    const ToolRun run = RunTool(face);
    EXPECT_EQ(run.exitCode, 0) << face[0] << run.err;
    EXPECT_NE(ReadFile(folder.File("dial.dxf")).find("ENTITIES"), std::string::npos);
    EXPECT_NE(ReadFile(folder.File("dial.svg")).find("</svg>"), std::string::npos);
    EXPECT_EQ(ReadFile(folder.File("dial.pdf")).rfind("%PDF-", 0), 0u);
  }
  const ToolRun level = RunTool({"--lat=0", "-o", "-"});
  const ToolRun polar = RunTool({"--lat=0", "--plane=polar", "-o", "-"});
  EXPECT_EQ(polar.exitCode, 0) << polar.err;
  EXPECT_NE(polar.out, level.out);
  EXPECT_NE(polar.out.find("Facing 180%%d0'0.00\" (S), tilt 0%%d0'0.00\""), std::string::npos);
}

// The caption names the face the options ask for, as a dial maker reads it
// in each format: a polar face looks toward the equator, an equatorial one
// toward the pole, a facing alone is a wall.
TEST_F(Faces, CaptionsTheFaceAsked) {
  struct Case {
    std::vector<std::string> face;
    const char* caption;
  };
  const Case cases[] = {
      {{"--plane=polar"}, "Facing 180\u00B00'0.00\" (S), tilt 51\u00B032'0.00\""},
      {{"--plane=equatorial"}, "Facing 0\u00B00'0.00\" (N), tilt 38\u00B028'0.00\""},
      {{"--plane=equatorial", "--lat=-33.5"},
       "Facing 180\u00B00'0.00\" (S), tilt 56\u00B030'0.00\""},
      {{"--facing=SSW"}, "Facing 202\u00B030'0.00\" (SSW), tilt 90\u00B00'0.00\""},
      {{"--tilt=30"}, "Facing 180\u00B00'0.00\" (S), tilt 30\u00B00'0.00\""},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args = c.face;
    args.insert(args.end(), {"-o", folder.File("dial.dxf"), "--svg", folder.File("dial.svg"),
                             "--pdf", folder.File("dial.pdf")});
    ASSERT_EQ(RunTool(args).exitCode, 0) << c.face[0];
    std::string dxf = c.caption;
    for (std::size_t at; (at = dxf.find("\u00B0")) != std::string::npos;) {
      dxf.replace(at, std::string("\u00B0").size(), "%%d");
    }
    EXPECT_NE(ReadFile(folder.File("dial.dxf")).find(dxf), std::string::npos) << dxf;
    EXPECT_NE(ReadFile(folder.File("dial.svg")).find(std::regex_replace(
                  c.caption, std::regex("\""), "&quot;")),
              std::string::npos)
        << c.caption;
    // WinAnsi's degree sign, in a literal string with its brackets escaped.
    std::string pdf = std::regex_replace(c.caption, std::regex("\u00B0"), "\xB0");
    pdf = std::regex_replace(pdf, std::regex("([()])"), "\\$1");
    EXPECT_NE(ReadFile(folder.File("dial.pdf")).find(pdf), std::string::npos) << pdf;
  }
}

// The angle table names its rows as clocks do: midnight 12 am, noon 12 pm.
TEST_F(Faces, NamesTheAngleTablesRowsAsClocksDo) {
  const ToolRun run = RunTool({"--lat=70", "--plane=equatorial", "--zone=LAT", "--svg=-"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  for (const char* row : {">12 am<", ">1 am<", ">11 am<", ">12 pm<", ">1 pm<", ">11 pm<"}) {
    EXPECT_NE(run.out.find(row), std::string::npos) << row;
  }
  EXPECT_EQ(run.out.find(">0 am<"), std::string::npos);
  EXPECT_EQ(run.out.find(">12 am<"), run.out.rfind(">12 am<"));
}

// An east wall's best hours are a low sun straight in front of it: at 42 N
// its plate holds 05:00 to 10:00, and a west wall's 14:00 to 19:00.
TEST_F(Faces, HoldsTheLowSunsHoursOnEastAndWestWalls) {
  struct Case {
    const char* facing;
    int first;
    int last;
  };
  for (const Case& c : {Case{"--facing=E", 5, 10}, Case{"--facing=W", 14, 19}}) {
    const ToolRun run = RunTool({"--lat=42", c.facing, "--zone=LAT", "--points-csv=-"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    for (int hour = 0; hour < 24; ++hour) {
      const std::string name = "hour," + std::string(hour < 10 ? "0" : "") +
                               std::to_string(hour) + ":00,";
      EXPECT_EQ(run.out.find(name) != std::string::npos, hour >= c.first && hour <= c.last)
          << c.facing << " " << name;
    }
  }
}

// The faces where the style nearly lies in the face, and the others a wall
// may have, are drawn in every format at a size one can print: no wider or
// taller than 16 gnomon heights, a template of at most 30 A4 pages for a
// 100 mm gnomon, every text within a quarter turn of upright.
TEST_F(Faces, DrawsEveryWallAtASizeOneCanPrint) {
  std::vector<std::vector<std::string>> faces;
  for (const char* latitude : {"--lat=51.5", "--lat=-51.5", "--lat=5"}) {
    for (const char* facing : {"85", "89.9", "90.0000001", "90.1", "91", "95", "269",
                               "270.0000001"}) {
      faces.push_back({latitude, std::string("--facing=") + facing});
    }
  }
  for (const char* facing : {"--facing=E", "--facing=W"}) {
    for (const char* tilt : {"--tilt=89", "--tilt=91"}) faces.push_back({facing, tilt});
  }
  faces.push_back({"--lat=89.99", "--facing=N"});
  faces.push_back({"--lat=70", "--facing=E", "--tilt=89"});
  faces.push_back({"--lat=40", "--facing=340", "--tilt=75"});
  faces.push_back({"--plane=polar"});
  faces.push_back({"--plane=equatorial", "--lat=-33"});
  faces.push_back({"--facing=SSW", "--lat=47.4"});
  const std::regex size("<svg [^>]* width=\"([0-9.]+)mm\" height=\"([0-9.]+)mm\"");
  const std::regex turn("rotate\\((-?[0-9.]+)\\)");
  for (std::vector<std::string> face : faces) {
    const std::string name = face[0] + " " + face[1 % face.size()];
    face.insert(face.end(), {"--gnomon-length=100mm", "--paper=a4", "--minutes=30",
                             "--date-lines=months", "--analemma", "--dual-numerals", "--zone=1",
                             "--long=-8", "-o", folder.File("dial.dxf"), "--svg",
                             folder.File("dial.svg"), "--pdf", folder.File("dial.pdf")});
    const ToolRun run = RunTool(face);
    ASSERT_EQ(run.exitCode, 0) << name << run.err;
    const std::string svg = ReadFile(folder.File("dial.svg"));
    std::smatch m;
    ASSERT_TRUE(std::regex_search(svg, m, size)) << name;
    EXPECT_LE(std::stod(m[1]), 1600) << name;
    EXPECT_LE(std::stod(m[2]), 1600) << name;
    for (auto t = std::sregex_iterator(svg.begin(), svg.end(), turn); t != std::sregex_iterator();
         ++t) {
      EXPECT_LE(std::fabs(std::remainder(std::stod((*t)[1]), 360.0)), 90 + 1e-9) << name;
    }
    const std::string pdf = ReadFile(folder.File("dial.pdf"));
    int pages = 0;
    for (std::size_t at = 0; (at = pdf.find("/Type /Page ", at)) != std::string::npos; ++at) {
      ++pages;
    }
    EXPECT_GE(pages, 1) << name;
    EXPECT_LE(pages, 30) << name;
  }
}

// A wall's nodus is, unless asked otherwise, the style's far end: the
// points table puts it where the style ends.
TEST_F(Faces, PutsAWallsNodusAtTheStylesEnd) {
  const ToolRun run = RunTool({"--facing=SSW", "--date-lines=solstices", "--points-csv=-"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const std::size_t style = run.out.rfind("\nstyle,,0,");
  const std::size_t nodus = run.out.find("\nnodus,,0,");
  ASSERT_NE(style, std::string::npos);
  ASSERT_NE(nodus, std::string::npos);
  const std::string end = run.out.substr(style + 10, run.out.find('\n', style + 1) - style - 10);
  EXPECT_EQ(run.out.substr(nodus + 10, end.size()), end);
}

// A nodus asked so low on a style so close to the face that it would stand
// far off the plate stands at the lowest point of the gnomon over the
// plate, and the tool says so; the drawing stays a size one can print.
TEST_F(Faces, RaisesANodusThatWouldStandFarOffThePlate) {
  const ToolRun run = RunTool({"--lat=70", "--facing=E", "--tilt=89", "--nodus=0.5",
                               "--date-lines=months", "--gnomon-length=100mm", "--svg=-"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_NE(run.err.find("the nodus stands at the lowest point of the gnomon over the plate"),
            std::string::npos)
      << run.err;
  std::smatch m;
  ASSERT_TRUE(std::regex_search(run.out, m, std::regex("width=\"([0-9.]+)mm\"")));
  EXPECT_LE(std::stod(m[1]), 1600);
  const ToolRun kept = RunTool({"--facing=S", "--nodus=0.5", "--date-lines=months", "--svg=-"});
  ASSERT_EQ(kept.exitCode, 0) << kept.err;
  EXPECT_EQ(kept.err, "");
  EXPECT_NE(kept.out.find("Nodus: 0.5000 above the face"), std::string::npos);
}

// The limits the options state are taken at their ends and refused just
// past them.
TEST_F(Faces, TakesTheLimitsItStates) {
  struct Case {
    std::vector<std::string> args;
    int exitCode;
  };
  const Case cases[] = {
      {{"--facing=S", "--date-lines=solstices", "--nodus=1"}, 0},
      {{"--facing=S", "--date-lines=solstices", "--nodus=1.0000001"}, 2},
      {{"--facing=S", "--gnomon-length=0.001mm"}, 0},
      {{"--facing=S", "--gnomon-length=0.0009mm"}, 2},
      {{"--gnomon-length=0.001mm"}, 0},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args = c.args;
    args.push_back("--svg=-");
    const ToolRun run = RunTool(args);
    EXPECT_EQ(run.exitCode, c.exitCode) << c.args.back() << run.err;
  }
}

}  // namespace
