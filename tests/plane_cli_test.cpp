// The tool's faces: --facing, --tilt and --plane, what they refuse, and
// that a level face keeps the level dial's every byte.
#include <gtest/gtest.h>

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
  EXPECT_NE(polar.out.find("Facing 180'0'0.00\" (S), tilt 0'0'0.00\""), std::string::npos);
}

}  // namespace
