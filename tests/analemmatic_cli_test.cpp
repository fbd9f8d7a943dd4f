// The tool's analemmatic dial: what it refuses, its size, its table of
// points and its design file.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "run_tool.h"
#include "temp_folder.h"

namespace {

// Each test gets a fresh folder, so EntryCount counts only what that test's run wrote.
class AnalemmaticTool : public ::testing::Test {
 protected:
  TempFolder folder;

  // All four outputs are asked for at once, so a refused run can be shown to write none of them.
  std::vector<std::string> AllOutputs() const {
    return {"-o",    folder.File("d.dxf"), "--svg",        folder.File("d.svg"),
            "--pdf", folder.File("d.pdf"), "--points-csv", folder.File("d.csv")};
  }
};

// The CSV row of an hour mark, split at its commas.
std::vector<std::string> RowOf(const std::string& csv, const std::string& start) {
  // Finds start anywhere in the CSV, not only at the beginning of a row, and splits that row up to
  // its line end. An absent row gives an empty vector, which the callers' size assertions catch.
  const std::size_t at = csv.find(start);
  if (at == std::string::npos) return {};
  const std::string line = csv.substr(at, csv.find('\n', at) - at);
  std::vector<std::string> fields;
  std::size_t from = 0;
  for (std::size_t comma; (comma = line.find(',', from)) != std::string::npos; from = comma + 1) {
    fields.push_back(line.substr(from, comma - from));
  }
  // The field after the last comma is always pushed. For example, "north,,0,0,-1," gives six
  // fields, the second and last empty.
  fields.push_back(line.substr(from));
  return fields;
}

// Each case lists the words the error must contain: the refused option, and where the clash is
// with the dial kind, the --dial that makes it wrong. With no --dial given, the message is
// expected to name --dial=polar-style.
TEST_F(AnalemmaticTool, RefusesWhatDoesNotBelongNamingBothOptions) {
  struct Case {
    std::vector<std::string> args;
    std::vector<std::string> named;
  };
  const std::string dial = "--dial=analemmatic";
  const Case cases[] = {
      {{dial, "--facing=S"}, {"--facing", dial}},
      {{dial, "--tilt=30"}, {"--tilt", dial}},
      {{dial, "--plane=polar"}, {"--plane", dial}},
      {{dial, "--nodus=0.5"}, {"--nodus", dial}},
      {{dial, "--style-thickness=0.02"}, {"--style-thickness", dial}},
      {{dial, "--analemma"}, {"--analemma", dial}},
      {{dial, "--gnomon-length=100mm"}, {"--gnomon-length", dial}},
      {{"--ellipse-width=3m"}, {"--ellipse-width", "--dial=polar-style"}},
      {{"--person-height=1.7m", "--dial=polar-style"}, {"--person-height", "--dial"}},
      {{dial, "--ellipse-width=3m", "--person-height=1.7m"},
       {"--ellipse-width", "--person-height"}},
      {{dial, "--date-lines=off"}, {"--date-lines=off", dial}},
      {{dial, "--ellipse-width=0m"}, {"--ellipse-width"}},
      {{dial, "--ellipse-width=-3m"}, {"--ellipse-width"}},
      {{dial, "--ellipse-width=3"}, {"--ellipse-width"}},
      {{dial, "--ellipse-width=3furlong"}, {"--ellipse-width"}},
      {{dial, "--person-height=0ft"}, {"--person-height"}},
      {{dial, "--person-height=-1.7m"}, {"--person-height"}},
      {{dial, "--person-height=170"}, {"--person-height"}},
      {{"--dial=sundial"}, {"--dial"}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args = c.args;
    for (const std::string& output : AllOutputs()) args.push_back(output);
    const ToolRun run = RunTool(args);
    // Every refusal exits with 2, and the case's last argument labels the failure.
    EXPECT_EQ(run.exitCode, 2) << c.args.back();
    for (const std::string& name : c.named) {
      EXPECT_NE(run.err.find(name), std::string::npos) << run.err;
    }
    // The message has one line and then a line starting "Try". This holds only if the first
    // newline is the one before "Try"; with no newline at all, both finds return npos.
    EXPECT_EQ(run.err.find('\n'), run.err.find("\nTry")) << run.err;
    EXPECT_EQ(run.out, "");
    // No output file, not even a partial one, may be left in the folder.
    EXPECT_EQ(folder.EntryCount(), 0u) << c.args.back();
  }
}

// The published example, 26 S 28 E on UTC+2, 5 m wide: in the table's
// frame, turned half round in the south, six o'clock is 2.498 m to x and
// 0.038 m to -y.
TEST_F(AnalemmaticTool, WritesThePublishedExampleInTheTable) {
  // --points-csv=- writes the table to standard output, which run.out holds.
  const ToolRun run = RunTool({"--dial=analemmatic", "--lat=-26", "--long=-28", "--zone=2",
                               "--ellipse-width=5m", "--points-csv=-"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  // rfind(..., 0) == 0 tests that the output starts with the header in metres, the width's unit,
  // followed by the ellipse's first row.
  EXPECT_EQ(run.out.rfind("element,name,part,x_m,y_m,z_m\nellipse,,0,", 0), 0u);
  const std::vector<std::string> six = RowOf(run.out, "hour,06:00,");
  ASSERT_EQ(six.size(), 6u);
  EXPECT_NEAR(std::atof(six[3].c_str()), 2.498, 0.0005);
  EXPECT_NEAR(std::atof(six[4].c_str()), -0.038, 0.0005);
  // The z column is empty for an hour row.
  EXPECT_EQ(six[5], "");
  // The north row holds one point, 0 along x and -1 along y, with no z.
  EXPECT_EQ(RowOf(run.out, "north,"), (std::vector<std::string>{"north", "", "0", "0", "-1", ""}));
  const std::vector<std::string> january = RowOf(run.out, "date,Jan 1,");
  ASSERT_EQ(january.size(), 6u);
  EXPECT_NEAR(std::atof(january[4].c_str()), 0.953, 0.0005);
}

TEST_F(AnalemmaticTool, SaysTheWidthForAPerson) {
  std::vector<std::string> args = {"--dial=analemmatic", "--lat=40", "--person-height=1.70m"};
  for (const std::string& output : AllOutputs()) args.push_back(output);
  const ToolRun run = RunTool(args);
  ASSERT_EQ(run.exitCode, 0) << run.err;
  // The width is reported on standard error even though the run succeeds.
  EXPECT_EQ(
      run.err,
      "ziradadozo-rezudor-dxf: for a person 1.70 m tall the ellipse is at most 3.254 m wide\n");
  // The same width appears in the SVG's text, while the PDF and DXF are checked only by their
  // opening bytes and their units header.
  EXPECT_NE(ReadFile(folder.File("d.svg")).find("3.254 m wide"), std::string::npos);
  EXPECT_EQ(ReadFile(folder.File("d.pdf")).rfind("%PDF-", 0), 0u);
  EXPECT_NE(ReadFile(folder.File("d.dxf")).find("$INSUNITS"), std::string::npos);
}

// A design keeps the dial's kind and size, and draws what the options
// typed draw.
TEST_F(AnalemmaticTool, KeepsTheDialInADesign) {
  const std::string design = folder.File("park.sundial");
  WriteFile(design,
            "[design]\nformat=1\nlat=51.5\ndial=analemmatic\nellipse-width=12ft\n"
            "date-lines=zodiac\nminutes=30\n");
  // The design file and the same options typed on the command line must give byte-identical SVG
  // files.
  ASSERT_EQ(RunTool({"--design=" + design, "--svg", folder.File("a.svg")}).exitCode, 0);
  ASSERT_EQ(RunTool({"--lat=51.5", "--dial=analemmatic", "--ellipse-width=12ft",
                     "--date-lines=zodiac", "--minutes=30", "--svg", folder.File("b.svg")})
                .exitCode,
            0);
  EXPECT_EQ(ReadFile(folder.File("a.svg")), ReadFile(folder.File("b.svg")));
  WriteFile(design, "[design]\nformat=1\ndial=analemmatic\nfacing=S\n");
  const ToolRun refused = RunTool({"--design=" + design, "--svg", folder.File("c.svg")});
  EXPECT_EQ(refused.exitCode, 1);
  EXPECT_NE(refused.err.find("park.sundial:4: --facing cannot be given with --dial=analemmatic"),
            std::string::npos)
      << refused.err;
}

// Near the pole the caption says the date scale is too short to stand on.
TEST_F(AnalemmaticTool, SaysWhereTheScaleIsTooShort) {
  // Both hemispheres are checked: 88 and -87 should get the caption, 80 and 0 should not.
  for (const auto& [latitude, short_] : {std::pair{"88", true}, std::pair{"-87", true},
                                         std::pair{"80", false}, std::pair{"0", false}}) {
    const ToolRun run =
        RunTool({"--dial=analemmatic", std::string("--lat=") + latitude, "--svg=-"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out.find("near the pole the date scale") != std::string::npos, short_)
        << latitude;
  }
}

// Each unit names the table's columns, and the ellipse's east and west
// ends stand half the width from the centre in it.
TEST_F(AnalemmaticTool, GivesTheTableInTheSizesUnit) {
  // With --zone=LAT and a width of 7 units, six o'clock lies at (-3.5, 0) in any unit, so only the
  // header's suffix changes.
  for (const char* unit : {"m", "cm", "mm", "in", "ft"}) {
    const ToolRun run = RunTool({"--dial=analemmatic", "--lat=40", "--zone=LAT",
                                 std::string("--ellipse-width=7") + unit, "--points-csv=-"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::string u = std::string("_") + unit;
    EXPECT_EQ(run.out.rfind("element,name,part,x" + u + ",y" + u + ",z" + u + "\n", 0), 0u)
        << unit;
    const std::vector<std::string> six = RowOf(run.out, "hour,06:00,");
    ASSERT_EQ(six.size(), 6u) << unit;
    EXPECT_NEAR(std::atof(six[3].c_str()), -3.5, 1e-12) << unit;
    EXPECT_NEAR(std::atof(six[4].c_str()), 0, 1e-12) << unit;
  }
}

}  // namespace
