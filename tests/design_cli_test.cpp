// The tool drawing a design kept in a file: the same bytes as the same
// options typed, the command line over the file, and a refused design that
// writes nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

#include "design_file/design_document.h"
#include "options/design_options.h"
#include "options/options.h"
#include "run_tool.h"
#include "temp_folder.h"

namespace {

struct Outputs {
  std::string dxf;
  std::string svg;
  std::string pdf;
};

class DesignTool : public ::testing::Test {
 protected:
  // Every format the tool writes for `args`, which must finish.
  Outputs Draw(std::vector<std::string> args) {
    args.insert(args.end(), {"-o", folder.File("d.dxf"), "--svg=" + folder.File("d.svg"),
                             "--pdf=" + folder.File("d.pdf")});
    const ToolRun run = RunTool(args);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    return {ReadFile(folder.File("d.dxf")), ReadFile(folder.File("d.svg")),
            ReadFile(folder.File("d.pdf"))};
  }

  std::string Kept(const std::string& text) {
    const std::string file = folder.File("kept.sundial");
    WriteFile(file, text);
    return file;
  }

  static void ExpectSame(const Outputs& fromFile, const Outputs& typed) {
    EXPECT_TRUE(fromFile.dxf == typed.dxf) << "the DXF drawings differ";
    EXPECT_TRUE(fromFile.svg == typed.svg) << "the SVG pictures differ";
    EXPECT_TRUE(fromFile.pdf == typed.pdf) << "the PDF templates differ";
  }

  TempFolder folder;
};

struct Case {
  const char* what;
  std::string text;
  std::vector<std::string> typed;
};

const Case kDesigns[] = {
    {"the default site", "[design]\nformat=1\n", {}},
    {"a northern clock dial",
     "[design]\nformat=1\nlat=38.8833\nlong=77.0367\nzone=-5\ndst=true\nminutes=15\n"
     "eot-table=true\ndual-numerals=true\n",
     {"--lat=38.8833", "--long=77.0367", "--zone=-5", "--dst", "--minutes=15", "--eot-table",
      "--dual-numerals"}},
    {"a southern dial at true size",
     "; Sydney\n[design]\nformat=1\nlat=-33:52:0\nlong=-151.21\nzone=10\ndst=false\n"
     "style-thickness=3mm\ndate-lines=months\nnodus=0.6\nanalemma=hours\n"
     "gnomon-length=150mm\npaper=letter\n",
     {"--lat=-33:52:0", "--long=-151.21", "--zone=10", "--style-thickness=3mm",
      "--date-lines=months", "--nodus=0.6", "--analemma=hours", "--gnomon-length=150mm",
      "--paper=letter"}},
    {"local apparent time with zodiac lines",
     "[design]\r\nformat=1\r\nzone=LAT\r\ndate-lines=zodiac\r\nnodus=40mm\r\npaper=a3\r\n"
     "eot-table=false\r\n",
     {"--zone=LAT", "--date-lines=zodiac", "--nodus=40mm", "--paper=a3"}},
};

TEST_F(DesignTool, DrawsAKeptDesignAsTheSameOptionsTyped) {
  for (const Case& c : kDesigns) {
    SCOPED_TRACE(c.what);
    ExpectSame(Draw({"--design=" + Kept(c.text)}), Draw(c.typed));
  }
}

TEST_F(DesignTool, DrawsTheDefaultSiteFromAnEmptyDesign) {
  const ToolRun run = RunTool({"--design", Kept("[design]\nformat=1\n"), "-o", "-"});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_TRUE(run.out == ReadFile(ZRD_TEST_DATA "/default-site.dxf"));
}

// Whatever the command line gives replaces the file's value; a coordinate
// given box by box replaces the file's whole one.
TEST_F(DesignTool, LetsTheCommandLineOverrideTheFile) {
  const std::string kept = Kept(
      "[design]\nformat=1\nlat=38.8833\nlong=77.0367\nzone=-5\nminutes=15\npaper=a3\n"
      "date-lines=solstices\n");
  struct Override {
    const char* what;
    std::vector<std::string> typed;
  };
  const Override cases[] = {
      {"values of the file's own keys",
       {"--zone=2", "--minutes=5", "--date-lines=months", "--paper=letter"}},
      {"a coordinate box by box", {"--lat-deg=40", "--long-min=30"}},
      {"a coordinate whole", {"--lat=-12:30"}},
      {"flags the file leaves out", {"--dst", "--eot-table"}},
  };
  const std::vector<std::string> file = {"--lat=38.8833", "--long=77.0367",
                                         "--zone=-5",     "--minutes=15",
                                         "--paper=a3",    "--date-lines=solstices"};
  for (const Override& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<std::string> typed;
    for (const std::string& arg : file) {
      const std::string name = arg.substr(0, arg.find('='));
      bool overridden = false;
      for (const std::string& given : c.typed) {
        overridden = overridden || given.starts_with(name + "=") || given.starts_with(name + "-");
      }
      if (!overridden) typed.push_back(arg);
    }
    typed.insert(typed.end(), c.typed.begin(), c.typed.end());
    std::vector<std::string> withFile = {"--design=" + kept};
    withFile.insert(withFile.end(), c.typed.begin(), c.typed.end());
    ExpectSame(Draw(withFile), Draw(typed));
  }
}

// Each option without a default of its own has a value that means it is
// not given: typed, it takes back the design's value; kept in a file, the
// file draws as if the key were left out. The values come from the option
// table, so an option that gains one is checked here too.
TEST_F(DesignTool, TakesBackAnOptionWithTheValueThatMeansItIsAbsent) {
  // South of the equator, where a face left to find the equator looks
  // north.
  const std::vector<std::string> common = {
      "lat=-33.9",  "zone=Asia/Kolkata", "zone-offsets=+5:30,+5:30", "minutes=15",
      "style-thickness=0.02", "date-lines=months", "nodus=0.5", "analemma=hours",
      "gnomon-length=150mm"};
  // A plane cannot stand beside a facing or a tilt: each face is the
  // heavy design of its own keys.
  const std::vector<std::string> faces[] = {{"facing=SSW", "tilt=80"}, {"plane=polar"}};
  for (const options::OptionRow& row : options::OptionTable()) {
    if (row.absent.empty()) continue;
    SCOPED_TRACE(std::string(row.name) + "=" + std::string(row.absent));
    // The analemmatic dial's sizes stand in a design of that dial.
    const bool sizesAnalemmatic = row.name == "ellipse-width" || row.name == "person-height";
    std::vector<std::string> given =
        sizesAnalemmatic ? std::vector<std::string>{"lat=-33.9", "minutes=15", "dial=analemmatic"}
                         : common;
    const auto holds = [&row](const std::vector<std::string>& face) {
      return std::any_of(face.begin(), face.end(), [&row](const std::string& value) {
        return value.starts_with(std::string(row.name) + "=");
      });
    };
    const auto face = std::find_if(std::begin(faces), std::end(faces), holds);
    const std::vector<std::string>& faceValues = face != std::end(faces) ? *face : faces[0];
    if (sizesAnalemmatic) {
      given.push_back(std::string(row.name) + "=1.7m");
    } else {
      given.insert(given.end(), faceValues.begin(), faceValues.end());
    }
    std::string heavy = "[design]\nformat=1\n";
    for (const std::string& value : given) heavy += value + "\n";
    std::vector<std::string> without;
    std::string text = "[design]\nformat=1\n";
    for (const std::string& value : given) {
      if (value.starts_with(std::string(row.name) + "=")) continue;
      without.push_back("--" + value);
      text += value + "\n";
    }
    ASSERT_LT(without.size(), given.size()) << "the heavy design should hold this option";
    const Outputs left = Draw(without);
    const std::string typed = "--" + std::string(row.name) + "=" + std::string(row.absent);
    ExpectSame(Draw({"--design=" + Kept(heavy), typed}), left);
    text += std::string(row.name) + "=" + std::string(row.absent) + "\n";
    ExpectSame(Draw({"--design=" + Kept(text)}), left);
    EXPECT_TRUE(options::MeansAbsent(row.name, row.absent));
  }
  EXPECT_TRUE(options::MeansAbsent("dst", design_file::kFalse));
  EXPECT_FALSE(options::MeansAbsent("date-lines", "months"));
}

// The message goes to standard error under the tool's name, the status is
// 1 and no file is written: one already there keeps its bytes.
TEST_F(DesignTool, RefusesADesignWritingNothing) {
  const std::string head = "[design]\nformat=1\n";
  struct Refused {
    std::string text;
    std::string message;
  };
  const Refused cases[] = {
      {head + "minutes=7\n", "kept.sundial:3: --minutes takes 30, 20, 15, 10, 5 or off, not '7'"},
      {head + "lat=40\ncolour=red\n", "kept.sundial:4: unknown key 'colour'"},
      {"[design]\nformat=2\n",
       "kept.sundial:2: format '2' is not one this program reads: it reads format=1"},
      {"[design]\nlat=40\n", "kept.sundial:1: no format=1 in [design]"},
      {head + "nodus=200mm\ngnomon-length=150mm\n",
       "kept.sundial:3: --nodus must be more than 0 and at most 1 gnomon length (the gnomon's "
       "length, --gnomon-length on paper)"},
      // A plane beside a facing or a tilt names the plane's line, wherever
      // it stands.
      {head + "plane=polar\nfacing=S\n",
       "kept.sundial:3: --plane cannot be given with --facing: a polar or equatorial face has "
       "its own facing and tilt"},
      {head + "lat=40\ntilt=30\nplane=equatorial\n",
       "kept.sundial:5: --plane cannot be given with --tilt: a polar or equatorial face has its "
       "own facing and tilt"},
      {"[design]garbage\nformat=1\n",
       "kept.sundial:1: '[design]garbage' holds more than the [design] header"},
      {head + "place=a\xef\xbf\xbe" "b\n",
       "kept.sundial:3: --place takes a name without control characters, noncharacters, line "
       "separators or direction controls, not 'a\\ufffeb'"},
      {head + "zone=LAT\nzone-offsets=+1,+2\n",
       "kept.sundial:4: --zone-offsets belongs beside a zone's name, not --zone=LAT"},
      {head + std::string(1000000, 'k') + "=1\n",
       "kept.sundial:3: unknown key '" + std::string(200, 'k') + "\u2026'"},
  };
  WriteFile(folder.File("old.dxf"), "old");
  for (const Refused& c : cases) {
    SCOPED_TRACE(c.text);
    const std::string kept = Kept(c.text);
    const ToolRun run = RunTool(
        {"--design=" + kept, "-o", folder.File("old.dxf"), "--svg=" + folder.File("new.svg")});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err, "ziradadozo-rezudor-dxf: " + folder.File(c.message) + "\n");
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(ReadFile(folder.File("old.dxf")), "old");
    EXPECT_FALSE(std::filesystem::exists(folder.File("new.svg")));
  }
  // Past 1 MiB a design is refused unread: an 8 GiB file, nearly all a hole.
  const std::string huge = Kept(head);
  std::filesystem::resize_file(huge, 8ull << 30);
  const ToolRun large = RunTool({"--design=" + huge, "-o", "-"});
  EXPECT_EQ(large.exitCode, 1);
  EXPECT_EQ(large.err, "ziradadozo-rezudor-dxf: " + huge +
                           ": a design is at most 1 MiB; this is 8589934592 bytes\n");
  EXPECT_EQ(large.out, "");

  const ToolRun missing = RunTool({"--design=" + folder.File("none.sundial"), "-o", "-"});
  EXPECT_EQ(missing.exitCode, 1);
  EXPECT_EQ(missing.err, "ziradadozo-rezudor-dxf: " + folder.File("none.sundial") +
                             ": No such file or directory\n");
  EXPECT_EQ(missing.out, "");
}

// A face is a plane or a facing and tilt: the command line's form replaces
// the file's other one, and a value that means absent clashes with
// nothing.
TEST_F(DesignTool, TheCommandLinesFaceReplacesTheFilesOtherForm) {
  struct Face {
    const char* what;
    const char* kept;
    std::vector<std::string> typed;
    std::vector<std::string> drawsAs;
  };
  const Face cases[] = {
      {"a facing over a plane", "plane=polar\n", {"--facing=SW"}, {"--facing=SW"}},
      {"a tilt over a plane", "plane=equatorial\n", {"--tilt=60"}, {"--tilt=60"}},
      {"a plane over a facing and tilt", "facing=SSW\ntilt=80\n", {"--plane=polar"},
       {"--plane=polar"}},
      {"a tilt beside the file's facing", "facing=SSW\n", {"--tilt=50"},
       {"--facing=SSW", "--tilt=50"}},
      {"auto takes nothing back from a plane", "plane=polar\n", {"--facing=auto"},
       {"--plane=polar"}},
      {"a plane beside a file's auto facing and tilt",
       "facing=auto\ntilt=auto\nplane=equatorial\n", {}, {"--plane=equatorial"}},
      {"none takes the plane back", "plane=polar\n", {"--plane=none"}, {}},
  };
  for (const Face& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<std::string> withFile = {
        "--design=" + Kept(std::string("[design]\nformat=1\nlat=40\ndate-lines=solstices\n") +
                           c.kept)};
    withFile.insert(withFile.end(), c.typed.begin(), c.typed.end());
    std::vector<std::string> typed = {"--lat=40", "--date-lines=solstices"};
    typed.insert(typed.end(), c.drawsAs.begin(), c.drawsAs.end());
    ExpectSame(Draw(withFile), Draw(typed));
  }
}

// A design's numbers use ".", which the locale's reading would not take.
TEST_F(DesignTool, RefusesALocalesNumbersForADesignsCoordinates) {
  const ToolRun run = RunTool(
      {"--design=" + Kept("[design]\nformat=1\nlat=40.5\n"), "--locale-numbers", "-o", "-"});
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_EQ(run.err.substr(0, run.err.find('\n')),
            "ziradadozo-rezudor-dxf: --locale-numbers cannot be given with a design's lat: a "
            "design's numbers use '.'");
}

// What the window will save, drawn by the tool, is what was typed.
TEST_F(DesignTool, DrawsADesignItWroteAsTheOptionsItHolds) {
  const design_file::Design design = {
      {"lat", "50.0833"},       {"long", "-19.9167"}, {"zone", "1"},
      {"dst", "true"},          {"minutes", "10"},    {"style-thickness", "0.02"},
      {"date-lines", "months"}, {"analemma", "noon"}, {"eot-table", "true"},
      {"gnomon-length", "4in"}, {"paper", "letter"},  {"dual-numerals", "false"},
  };
  const std::string file = folder.File("written.sundial");
  ASSERT_TRUE(design_file::SaveDesign(file, design).empty());
  EXPECT_EQ(design_file::ReadDesignFile(file, options::DesignVocabulary()), design);
  ExpectSame(Draw({"--design=" + file}),
             Draw({"--lat=50.0833", "--long=-19.9167", "--zone=1", "--dst", "--minutes=10",
                   "--style-thickness=0.02", "--date-lines=months", "--analemma=noon",
                   "--eot-table", "--gnomon-length=4in", "--paper=letter"}));
}

}  // namespace
