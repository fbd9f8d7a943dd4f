// The tool's options for dial makers: what each adds to the DXF drawing and
// the picture, and that without them nothing changes.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "run_tool.h"
#include "svg_picture.h"
#include "temp_folder.h"

namespace {

// The default drawing, byte for byte; each option below is checked by taking its own entities out
// of the output and comparing what is left with this file.
const std::string kGolden = ZRD_TEST_DATA "/default-site.dxf";

// The lines of a DXF file, without their CR LF.
std::vector<std::string> DxfLines(const std::string& bytes) {
  std::vector<std::string> lines;
  // Each line ends at the next CR LF, so text after the last CR LF is dropped: "a\r\nb\r\nc" gives
  // "a" and "b".
  for (std::size_t start = 0, end; (end = bytes.find("\r\n", start)) != std::string::npos;
       start = end + 2) {
    lines.push_back(bytes.substr(start, end - start));
  }
  return lines;
}

// The file with every entity on layer `layer` taken out, and those entities.
struct Split {
  // The kept lines joined again with CR LF after each, so they can be compared with a file's bytes
  // directly.
  std::string rest;
  // Each removed record as its lines, group codes and values alternating.
  std::vector<std::vector<std::string>> taken;
};

Split TakeLayer(const std::string& bytes, const std::string& layer) {
  const std::vector<std::string> lines = DxfLines(bytes);
  Split split;
  for (std::size_t i = 0; i < lines.size();) {
    // Lines come as code and value pairs, so stepping by two visits only code lines, and a value
    // that reads " 0" never ends the record.
    std::size_t next = i + 2;
    while (next < lines.size() && lines[next] != " 0") next += 2;
    const std::vector<std::string> record(lines.begin() + i, lines.begin() + next);
    // Only a layer given as the record's second pair counts, as in " 0", "LINE", " 8", "MINUTES";
    // section markers and records that name their layer later stay in rest.
    if (record.size() > 3 && record[2] == " 8" && record[3] == layer) {
      split.taken.push_back(record);
    } else {
      for (const std::string& line : record) split.rest += line + "\r\n";
    }
    i = next;
  }
  return split;
}

class DialMaker : public ::testing::Test {
 protected:
  // Adds -o and the fixture's file to every run, so the drawing lands in the temporary folder;
  // tests that want no drawing, or their own -o, call RunTool directly.
  ToolRun Run(std::vector<std::string> args) {
    args.insert(args.end(), {"-o", dxf});
    return RunTool(args);
  }

  TempFolder folder;
  // Members are built in declaration order, so folder exists before File is called here; declaring
  // dxf before folder would call File on an unbuilt folder.
  std::string dxf = folder.File("dial.dxf");
};

TEST_F(DialMaker, PutsSubHourLinesOnTheirOwnLayerAndChangesNothingElse) {
  struct Case {
    const char* step;
    // Every time from 3 to 21 o'clock, the default site's hours of daylight.
    std::size_t lines;
  };
  // Each of the 18 hour gaps from 3 to 21 o'clock gets 60 / step - 1 lines: 18 × 1 = 18 at 30
  // minutes, 18 × 3 = 54 at 15, and 18 × 11 = 198 at 5.
  for (const Case& c : {Case{"30", 18}, Case{"15", 54}, Case{"5", 198}}) {
    const ToolRun run = Run({std::string("--minutes=") + c.step});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const Split split = TakeLayer(ReadFile(dxf), "MINUTES");
    // With the MINUTES layer taken out, the output must equal the default drawing exactly, so the
    // option only adds lines.
    EXPECT_EQ(split.rest, ReadFile(kGolden)) << c.step;
    EXPECT_EQ(split.taken.size(), c.lines) << c.step;
    for (const std::vector<std::string>& record : split.taken) {
      // Fourteen lines are seven pairs, of which the type, the layer and colour group 62 set to 5
      // are checked here.
      ASSERT_EQ(record.size(), 14u);
      EXPECT_EQ(record[1], "LINE");
      EXPECT_EQ(record[4], "62");
      EXPECT_EQ(record[5], "5");
    }
  }
}

TEST_F(DialMaker, AddsTheCorrectionTableBesideTheAngleTable) {
  ASSERT_EQ(Run({"--eot-table"}).exitCode, 0);
  const std::vector<DxfEntity> entities = ReadDxfEntities(ReadFile(dxf));
  const std::vector<DxfEntity> golden = ReadDxfEntities(ReadFile(kGolden));
  // The table comes after every default entity: one heading and 48 more, two for each of the 24
  // rows the CSV also prints.
  ASSERT_EQ(entities.size(), golden.size() + 1 + 48);
  const DxfEntity& heading = entities[golden.size()];
  EXPECT_EQ(heading.groups.at(1), "Add to dial time");
  // After the heading each row takes two entities, so the fourth row's date is at +7 and its value
  // at +8; 847 seconds is 14 min 7 s, the Feb 15 value the CSV prints.
  EXPECT_EQ(entities[golden.size() + 7].groups.at(1), "Feb 15");
  EXPECT_EQ(entities[golden.size() + 8].groups.at(1), "+14 min 7 s");
  // The drawing up to the table is the drawing without it.
  const std::string bytes = ReadFile(dxf);
  const std::string goldenBytes = ReadFile(kGolden);
  // Everything before the default file's closing ENDSEC and EOF pairs must match, which puts the
  // table's entities after all the default ones.
  const std::size_t footer = goldenBytes.size() - std::string(" 0\r\nENDSEC\r\n 0\r\nEOF\r\n").size();
  EXPECT_EQ(bytes.substr(0, footer), goldenBytes.substr(0, footer));
}

TEST_F(DialMaker, LeavesTheTableOutOnLocalApparentTimeAndSaysWhy) {
  const ToolRun plain = Run({"--zone=LAT"});
  const std::string without = ReadFile(dxf);
  // Asked for the table on local apparent time, the run still succeeds and writes the same drawing
  // as without it, with a note on standard error.
  const ToolRun run = Run({"--zone=LAT", "--eot-table"});
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(ReadFile(dxf), without);
  // rfind at position 0 checks only that the message starts with this text.
  EXPECT_EQ(run.err.rfind("ziradadozo-rezudor-dxf: no equation-of-time table: a dial on local "
                          "apparent time",
                          0),
            0u)
      << run.err;
  EXPECT_EQ(run.out, "");

  // With no drawing asked for, the CSV is the whole output, so the run fails with exit code 1 and
  // the same message.
  const ToolRun csv = RunTool({"--zone=LAT", "--eot-csv"});
  EXPECT_EQ(csv.exitCode, 1);
  EXPECT_EQ(csv.out, "");
  EXPECT_EQ(csv.err, run.err);
}

TEST_F(DialMaker, PrintsTheTableAsCsvWithOrWithoutADrawing) {
  const ToolRun alone = RunTool({"--eot-csv"});
  ASSERT_EQ(alone.exitCode, 0) << alone.err;
  EXPECT_EQ(alone.err, "");
  EXPECT_EQ(alone.out.rfind("month,day,add_seconds\n1,1,", 0), 0u) << alone.out;
  // 847 seconds to add on 15 February, the 14 min 7 s of the drawing's table; on 1 November the
  // value is negative, 988 seconds to take away.
  EXPECT_NE(alone.out.find("\n2,15,847\n"), std::string::npos);
  EXPECT_NE(alone.out.find("\n11,1,-988\n"), std::string::npos);
  EXPECT_EQ(alone.out.substr(alone.out.size() - 1), "\n");
  // Twenty-five newlines: the header and 24 rows, the last one ended too.
  EXPECT_EQ(std::count(alone.out.begin(), alone.out.end(), '\n'), 25);

  const ToolRun both = Run({"--eot-csv", "--eot-table"});
  EXPECT_EQ(both.exitCode, 0);
  EXPECT_EQ(both.out, alone.out);
  // Only dial.dxf is in the folder: the CSV goes to standard output, not to a file.
  EXPECT_EQ(folder.EntryCount(), 1u);
  // A rejected run prints no table.
  const ToolRun rejected = Run({"--eot-csv", "--lat-deg=95"});
  EXPECT_EQ(rejected.exitCode, 1);
  EXPECT_EQ(rejected.out, "");
}

TEST_F(DialMaker, MeasuresTheThicknessAgainstTheGnomonLength) {
  // A given gnomon length also draws the DXF at that size.
  ASSERT_EQ(Run({"--style-thickness=0.02", "--gnomon-length=15cm"}).exitCode, 0);
  const std::string atFifteenCentimetres = ReadFile(dxf);
  // A bare thickness is a fraction of the gnomon: 0.02 × 150 mm = 3 mm, so both runs must write
  // the same bytes.
  ASSERT_EQ(Run({"--style-thickness=3mm", "--gnomon-length=15cm"}).exitCode, 0);
  EXPECT_EQ(ReadFile(dxf), atFifteenCentimetres);
  // Without --gnomon-length the same rule gives 0.02 × 100 mm = 2 mm.
  ASSERT_EQ(Run({"--style-thickness=0.02"}).exitCode, 0);
  const std::string inDrawingUnits = ReadFile(dxf);
  ASSERT_EQ(Run({"--style-thickness=2mm"}).exitCode, 0);  // against 100mm
  EXPECT_EQ(ReadFile(dxf), inDrawingUnits);
  // In drawing units the split noon line lies at x = -0.01, half the 0.02 thickness off the
  // centre.
  EXPECT_NE(inDrawingUnits, ReadFile(kGolden));
  // The split noon: a line under each face.
  EXPECT_NE(inDrawingUnits.find("10\r\n-0.0100000000\r\n20\r\n0.0000000000\r\n11\r\n-0.0100000000"),
            std::string::npos);
}

TEST_F(DialMaker, RefusesValuesItCannotTake) {
  const char* badMinutes = "--minutes takes 30, 20, 15, 10, 5 or off";
  const char* badThickness = "--style-thickness takes a positive number";
  const char* tooThick = "--style-thickness must be more than 0 and less than the plate's width";
  struct Case {
    std::vector<std::string> args;
    const char* message;
  };
  // Steps of 7 and 60 are not listed, an empty value and "30.0" are not the exact text "30",
  // 1e-400 underflows to zero in a double, and the bare 1 and 10cm against the default 100 mm
  // gnomon both reach the plate-width limit.
  const Case cases[] = {
      {{"--minutes=7"}, badMinutes},
      {{"--minutes=60"}, badMinutes},
      {{"--minutes="}, badMinutes},
      {{"--minutes=30.0"}, badMinutes},
      {{"--style-thickness=0"}, badThickness},
      {{"--style-thickness=-1mm"}, badThickness},
      {{"--style-thickness=3km"}, badThickness},
      {{"--style-thickness=nan"}, badThickness},
      {{"--style-thickness=1"}, tooThick},
      {{"--style-thickness=10cm"}, tooThick},
      {{"--style-thickness=1e-400"}, badThickness},
  };
  for (const Case& c : cases) {
    const ToolRun run = Run(c.args);
    // Each refused value exits with code 2, prints nothing on standard output and leaves no file
    // in the folder.
    EXPECT_EQ(run.exitCode, 2) << c.args[0];
    EXPECT_EQ(run.err.rfind(std::string("ziradadozo-rezudor-dxf: ") + c.message, 0), 0u) << run.err;
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(folder.EntryCount(), 0u) << c.args[0];
  }
  // RunTool rather than Run, so -o is given only once; "-" names standard output, which the CSV
  // already uses.
  const ToolRun toStandardOutput = RunTool({"--eot-csv", "-o", "-"});
  EXPECT_EQ(toStandardOutput.exitCode, 2);
  EXPECT_EQ(toStandardOutput.err.rfind(
                "ziradadozo-rezudor-dxf: --eot-csv and -o both write to standard output", 0),
            0u)
      << toStandardOutput.err;
}

// The picture holds the sub-hour lines in a group of their own with a
// thinner stroke, in the order the drawing holds them.
TEST_F(DialMaker, DrawsSubHourLinesThinnerInThePicture) {
  const std::string svg = folder.File("dial.svg");
  ASSERT_EQ(Run({"--minutes=15", "--style-thickness=0.05", "--svg=" + svg}).exitCode, 0);
  const Picture picture = ReadPicture(ReadFile(svg));
  std::vector<DxfEntity> dialLines, minuteLines;
  // Splits the drawing's LINE entities by their layer, group 8, keeping DXF order within each
  // group.
  for (const DxfEntity& e : OfType(ReadDxfEntities(ReadFile(dxf)), "LINE")) {
    (e.groups.at(8) == "MINUTES" ? minuteLines : dialLines).push_back(e);
  }
  // The picture must hold the dial lines first and the sub-hour lines after them.
  ASSERT_EQ(picture.lines.size(), dialLines.size() + minuteLines.size());
  for (std::size_t i = 0; i < picture.lines.size(); ++i) {
    const bool minute = i >= dialLines.size();
    const DxfEntity& d = minute ? minuteLines[i - dialLines.size()] : dialLines[i];
    const PictureLine& p = picture.lines[i];
    EXPECT_NEAR(p.x1, d.Number(10), 1e-9) << i;
    // Picture y runs downward, so each DXF y is negated.
    EXPECT_NEAR(p.y1, -d.Number(20), 1e-9) << i;
    EXPECT_NEAR(p.x2, d.Number(11), 1e-9) << i;
    EXPECT_NEAR(p.y2, -d.Number(21), 1e-9) << i;
  }
  // Every stroke but the sub-hour lines, the arc among them, is drawn at
  // the width of the first; the sub-hour lines, last, thinner.
  ASSERT_FALSE(minuteLines.empty());
  const double dialWidth = ParseNumber(ValueOf(picture.strokeStyles.front(), "stroke-width"));
  // The last minuteLines.size() styles are the sub-hour ones; counting from the styles rather than
  // the lines leaves room for the arc among the dial's strokes.
  const std::size_t firstMinute = picture.strokeStyles.size() - minuteLines.size();
  for (std::size_t i = 0; i < picture.strokeStyles.size(); ++i) {
    const double width = ParseNumber(ValueOf(picture.strokeStyles[i], "stroke-width"));
    if (i < firstMinute) {
      EXPECT_EQ(width, dialWidth) << i;
    } else {
      // Each sub-hour stroke must be under three quarters of the dial width.
      EXPECT_LT(width, dialWidth * 0.75) << i;
    }
  }
}

// The marks cast from the nodus lie on layers of their own: taken out, the
// drawing is the default one, byte for byte.
TEST_F(DialMaker, PutsTheMarksOnTheirOwnLayersAndChangesNothingElse) {
  const ToolRun run = Run({"--date-lines=months", "--analemma=hours", "--dual-numerals"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.err, "");
  std::string rest = ReadFile(dxf);
  std::size_t taken = 0;
  // Each layer is taken from what earlier passes left, so at the end rest has lost all four; NODUS
  // must hold entities too, though no option named it.
  for (const char* layer : {"DATES", "ANALEMMA", "DUAL_NUMERALS", "NODUS"}) {
    Split split = TakeLayer(rest, layer);
    EXPECT_FALSE(split.taken.empty()) << layer;
    taken += split.taken.size();
    rest = split.rest;
  }
  // More than 500 mark entities in all across the four layers.
  EXPECT_GT(taken, 500u);
  EXPECT_EQ(rest, ReadFile(kGolden));
}

// --nodus alone marks the nodus on the profile and casts nothing; its
// caption gives its place in gnomon lengths, or in the printed unit.
TEST_F(DialMaker, MarksANodusGivenAloneOnTheProfileOnly) {
  // 0.6 is a fraction of the gnomon length, printed with four decimals.
  ASSERT_EQ(Run({"--nodus=0.6"}).exitCode, 0);
  const Split split = TakeLayer(ReadFile(dxf), "NODUS");
  EXPECT_EQ(split.rest, ReadFile(kGolden));
  // Three NODUS entities: a circle first, then the caption, its text the value of the second
  // entity's seventh pair.
  ASSERT_EQ(split.taken.size(), 3u);
  EXPECT_EQ(split.taken[0][1], "CIRCLE");
  EXPECT_EQ(split.taken[1][13], "Nodus: 0.6000 from the foot,");
  // A length in millimetres gives the caption in millimetres with two decimals: 60 mm of a 100 mm
  // gnomon.
  ASSERT_EQ(Run({"--nodus=60mm", "--gnomon-length=100mm"}).exitCode, 0);
  EXPECT_NE(ReadFile(dxf).find("Nodus: 60.00 mm from the foot,"), std::string::npos);
}

// A nodus so far out that every date line falls beyond the plate: the
// drawing is made, and the tool says why it holds no date line.
TEST_F(DialMaker, SaysWhenNoDateLineFallsOnThePlate) {
  // The run still succeeds with the warning, and the DATES layer stays empty.
  const ToolRun run = Run({"--date-lines=months", "--nodus=0.8"});
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.err, "ziradadozo-rezudor-dxf: no date line falls on the plate: the nodus casts "
                     "them all beyond its edges; a nodus nearer the foot of the style brings them "
                     "on\n");
  EXPECT_TRUE(TakeLayer(ReadFile(dxf), "DATES").taken.empty());
  // At 0.2, nearer the foot, the date lines fall on the plate and nothing is printed.
  EXPECT_EQ(Run({"--date-lines=months", "--nodus=0.2"}).err, "");
}

TEST_F(DialMaker, LeavesTheAnalemmaOutOnLocalApparentTimeAndSaysWhy) {
  ASSERT_EQ(Run({"--zone=LAT"}).exitCode, 0);
  const std::string without = ReadFile(dxf);
  const ToolRun run = Run({"--zone=LAT", "--analemma"});
  EXPECT_EQ(run.exitCode, 0);
  // As with the table, asking for the analemma on local apparent time leaves the drawing byte for
  // byte as without it.
  EXPECT_EQ(ReadFile(dxf), without);
  EXPECT_EQ(run.err.rfind("ziradadozo-rezudor-dxf: no analemma: a dial on local apparent time", 0),
            0u)
      << run.err;
}

TEST_F(DialMaker, RefusesMarkValuesItCannotTake) {
  const char* badNodus = "--nodus takes a number of gnomon lengths, more than 0 and at most 1";
  const char* farNodus = "--nodus must be more than 0 and at most 1 gnomon length";
  struct Case {
    std::vector<std::string> args;
    const char* message;
  };
  // 15cm against the default 100 mm gnomon is 1.5 lengths, past the limit of 1 like the bare 2,
  // while 0.5km gets the general message; for --dual-numerals with --zone=LAT only the start of
  // the message is checked.
  const Case cases[] = {
      {{"--nodus=0"}, badNodus},
      {{"--nodus=nan"}, badNodus},
      {{"--nodus=-0.5"}, badNodus},
      {{"--nodus=0.5km"}, badNodus},
      {{"--nodus=2"}, farNodus},
      {{"--nodus=15cm"}, farNodus},  // against 100mm
      {{"--date-lines=weekly"}, "--date-lines takes solstices, zodiac, months or off"},
      {{"--date-lines="}, "--date-lines takes solstices, zodiac, months or off"},
      {{"--analemma=dawn"}, "--analemma takes noon, hours or off"},
      {{"--dual-numerals", "--zone=LAT"}, "--dual-numerals"},
  };
  for (const Case& c : cases) {
    const ToolRun run = Run(c.args);
    EXPECT_EQ(run.exitCode, 2) << c.args[0];
    EXPECT_EQ(run.err.rfind(std::string("ziradadozo-rezudor-dxf: ") + c.message, 0), 0u) << run.err;
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(folder.EntryCount(), 0u) << c.args[0];
  }
}

}  // namespace
