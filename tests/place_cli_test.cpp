// --place and --places in the tool: the town's site drawn with the tool's
// own signs, what it says it took, the command line over the place, the
// listing, and every refusal with nothing written.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "options/design_options.h"
#include "options/options.h"
#include "run_tool.h"
#include "temp_folder.h"

namespace {

constexpr char kProgram[] = "ziradadozo-rezudor-dxf: ";

std::string Drawing(std::vector<std::string> args) {
  args.push_back("-o-");
  const ToolRun run = RunTool(args);
  EXPECT_EQ(run.exitCode, 0) << run.err;
  return run.out;
}

struct Taken {
  const char* place;
  // The same site typed, in the tool's signs: west and north positive.
  std::vector<std::string> typed;
  // What the tool says on standard error that it took.
  const char* said;
};

TEST(PlaceOption, DrawsTheTownsSiteAndSaysWhichTownItTook) {
  const Taken towns[] = {
      {"Adelaide",
       {"--lat=-34.92866", "--long=-138.59863", "--zone=Australia/Adelaide",
        "--place-label=Adelaide, South Australia, Australia"},
       "Adelaide, South Australia, Australia: 34.9287° S, 138.5986° E, Australia/Adelaide "
       "(UTC+9:30, summer UTC+10:30)"},
      {"reykjavík",
       {"--lat=64.13548", "--long=21.89541", "--zone=Atlantic/Reykjavik",
        "--place-label=Reykjavik, Capital Region, Iceland"},
       "Reykjavik, Capital Region, Iceland: 64.1355° N, 21.8954° W, Atlantic/Reykjavik (UTC+0)"},
      {"St. John's",
       {"--lat=47.56494", "--long=52.70931", "--zone=America/St_Johns",
        "--place-label=St. John's, Newfoundland and Labrador, Canada"},
       "St. John's, Newfoundland and Labrador, Canada: 47.5649° N, 52.7093° W, "
       "America/St_Johns (UTC-3:30, summer UTC-2:30)"},
      {"Kathmandu",
       {"--lat=27.70169", "--long=-85.3206", "--zone=Asia/Kathmandu",
        "--place-label=Kathmandu, Bagmati Province, Nepal"},
       "Kathmandu, Bagmati Province, Nepal: 27.7017° N, 85.3206° E, Asia/Kathmandu (UTC+5:45)"},
      {"kolkata",
       {"--lat=22.56263", "--long=-88.36304", "--zone=Asia/Kolkata",
        "--place-label=Kolkata, State of West Bengal, India"},
       "Kolkata, State of West Bengal, India: 22.5626° N, 88.3630° E, Asia/Kolkata (UTC+5:30)"},
  };
  for (const Taken& town : towns) {
    SCOPED_TRACE(town.place);
    const ToolRun run = RunTool({"--place=" + std::string(town.place), "-o-"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err, kProgram + std::string(town.said) + "\n");
    EXPECT_EQ(run.out, Drawing(town.typed));
  }
}

TEST(PlaceOption, GivesWayToTheCommandLinesOwnValues) {
  const std::string label = "--place-label=Adelaide, South Australia, Australia";
  const std::string zone = "--zone=Australia/Adelaide";
  EXPECT_EQ(Drawing({"--place=Adelaide", "--lat=10"}),
            Drawing({"--lat=10", "--long=-138.59863", zone, label}));
  // A coordinate given box by box replaces the place's instead of clashing.
  EXPECT_EQ(Drawing({"--lat-deg=10", "--place=Adelaide"}),
            Drawing({"--lat=10", "--long=-138.59863", zone, label}));
  EXPECT_EQ(Drawing({"--place=Adelaide", "--dst"}),
            Drawing({"--lat=-34.92866", "--long=-138.59863", zone, "--dst", label}));
  EXPECT_EQ(Drawing({"--place=Adelaide", "--zone=LAT"}),
            Drawing({"--lat=-34.92866", "--long=-138.59863", "--zone=LAT", label}));
}

TEST(PlaceOption, NamesTheTownInTheDrawingsCaption) {
  const ToolRun run = RunTool({"--place=Sao Paulo", "--svg=-"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_NE(run.out.find("S\u00e3o Paulo, S\u00e3o Paulo, Brazil"), std::string::npos);
}

TEST(PlacesOption, ListsTheTownsTabSeparatedMostPopulousFirstAndDrawsNothing) {
  const ToolRun run = RunTool({"--places=portland", "--svg=never-written.svg"});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.out.substr(0, run.out.find('\n', run.out.find('\n') + 1) + 1),
            "Portland\tOregon\tUnited States of America\t45.5234N\t122.6762W\t"
            "America/Los_Angeles\t652503\n"
            "Portland\tState of Maine\tUnited States of America\t43.6574N\t70.2589W\t"
            "America/New_York\t66881\n");
  const ToolRun south = RunTool({"--places=Adelaide, South Australia"});
  EXPECT_EQ(south.out.substr(0, south.out.find('\n')),
            "Adelaide\tSouth Australia\tAustralia\t34.9287S\t138.5986E\tAustralia/Adelaide\t"
            "1225235");
  // What it prints can be pasted: the letters give the tool's signs.
  EXPECT_EQ(Drawing({"--lat=34.9287S", "--long=138.5986E", "--zone=Australia/Adelaide"}),
            Drawing({"--lat=-34.9287", "--long=-138.5986", "--zone=Australia/Adelaide"}));
}

struct Refused {
  std::vector<std::string> args;
  int exitCode;
  std::string message;
};

// A zone's own time is the offset it keeps for more than three quarters of
// the twelve months from the run, else the lower of its two. Each of these
// holds for any run: Morocco's clocks fall back an hour for about five weeks
// a year (at most two such spells in twelve months, far from a quarter),
// and the summers of Dublin, Paris and New York last seven to eight months.
TEST(PlaceOption, ReadsTheZoneAsTheOffsetItKeepsMostOfTheYear) {
  struct Case {
    const char* place;
    // The end of what the tool says it took.
    const char* told;
    // The offsets the zone stands for, as a design keeps them, and the
    // other reading.
    const char* kept;
    const char* otherReading;
  };
  const Case cases[] = {
      {"Casablanca", "Africa/Casablanca (UTC+1, otherwise UTC+0)", "+1,+0", "+0,+1"},
      {"Dublin", "Europe/Dublin (UTC+0, summer UTC+1)", "+0,+1", "+1,+0"},
      {"Paris", "Europe/Paris (UTC+1, summer UTC+2)", "+1,+2", "+2,+1"},
      {"New York", "America/New_York (UTC-5, summer UTC-4)", "-5,-4", "-4,-5"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.place);
    const std::string place = std::string("--place=") + c.place;
    const ToolRun run = RunTool({place, "-o-"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_TRUE(run.err.ends_with(std::string(c.told) + "\n")) << run.err;
    const std::string kept = std::string("--zone-offsets=") + c.kept;
    const std::string other = std::string("--zone-offsets=") + c.otherReading;
    EXPECT_TRUE(run.out == Drawing({place, kept}));
    EXPECT_FALSE(run.out == Drawing({place, other}));
    EXPECT_TRUE(Drawing({place, "--dst", "--dual-numerals"}) ==
                Drawing({place, kept, "--dst", "--dual-numerals"}));
  }
}

// A qualifier narrows by the beginning of a region's or country's words,
// and a name one edit from a town's, however short, is offered.
TEST(PlaceOption, NarrowsByTheBeginningOfAWordAndOffersNamesAnEditAway) {
  const Refused cases[] = {
      {{"--places=Paris, rance"}, 1, "no place matches \"Paris, rance\"; the nearest names: "},
      {{"--place=Oslp"}, 1, "no place matches \"Oslp\"; the nearest names: Oslo"},
      {{"--place=Rme"}, 1, "no place matches \"Rme\"; the nearest names: Rome"},
  };
  for (const Refused& c : cases) {
    SCOPED_TRACE(c.message);
    const ToolRun run = RunTool(c.args);
    EXPECT_EQ(run.exitCode, c.exitCode);
    EXPECT_TRUE(run.err.starts_with(kProgram + c.message)) << run.err;
  }
}

TEST(PlaceOption, RefusesBadNamesAndUnknownTownsAndWritesNothing) {
  const std::string kUndrawable =
      "--place-label takes a name without control characters, noncharacters, line separators "
      "or direction controls, not ";
  const Refused cases[] = {
      {{"--place="}, 2, "--place needs a town's name"},
      {{"--place=" + std::string(102400, 'a')},
       2,
       "--place takes a name of at most 200 bytes, not one of 102400"},
      {{"--place=Z\xfcrich"}, 2, "--place takes a name in UTF-8, not 'Z\\xfcrich'"},
      {{"--place=Adel\x1b[2J"},
       2,
       "--place takes a name without control characters, not 'Adel\\x1b[2J'"},
      {{"--places="}, 2, "--places needs a town's name"},
      {{"--place-label=a\xef\xbf\xbe" "b"}, 2, kUndrawable + "'a\\ufffeb'"},
      {{"--place-label=a\xc2\x85" "b"}, 2, kUndrawable + "'a\\u0085b'"},
      {{"--place-label=a\xc2\x9b" "b"}, 2, kUndrawable + "'a\\u009bb'"},
      {{"--place-label=a\xe2\x80\xae" "b"}, 2, kUndrawable + "'a\\u202eb'"},
      {{"--place-label=a\xe2\x80\xa8" "b"}, 2, kUndrawable + "'a\\u2028b'"},
      {{"--place=Paris\xe2\x81\xa6"}, 2,
       "--place takes a name without control characters, noncharacters, line separators or "
       "direction controls, not 'Paris\\u2066'"},
      {{"--place=Adelaidr"},
       1,
       "no place matches \"Adelaidr\"; the nearest names: Adelaide; Adelaide Hills"},
      {{"--places=Qqqxzz"}, 1, "no place matches \"Qqqxzz\""},
      {{"--places=Portland, Mars"},
       1,
       "no place matches \"Portland, Mars\"; the nearest names: Portland, Oregon; Portland, "
       "State of Maine; Portland, Texas"},
  };
  for (const Refused& c : cases) {
    SCOPED_TRACE(c.message);
    TempFolder folder;
    std::vector<std::string> args = c.args;
    args.push_back("--svg=" + folder.File("dial.svg"));
    const ToolRun run = RunTool(args);
    EXPECT_EQ(run.exitCode, c.exitCode);
    EXPECT_EQ(run.err.substr(0, run.err.find('\n')), kProgram + c.message);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(folder.EntryCount(), 0u);
  }
}

TEST(PlaceInDesign, IsALabelNeverLookedUpAndTheCommandLinesPlaceReplacesIt) {
  TempFolder folder;
  const std::string design = folder.File("garden.sundial");
  // The label names no town of the gazetteer: a design draws what it holds.
  WriteFile(design,
            "[design]\nformat=1\nplace=Our garden, Atlantis\nlat=40\nlong=-20\nzone=1\n");
  const ToolRun kept = RunTool({"--design=" + design, "-o-"});
  EXPECT_EQ(kept.exitCode, 0) << kept.err;
  EXPECT_EQ(kept.err, "");
  EXPECT_EQ(kept.out,
            Drawing({"--lat=40", "--long=-20", "--zone=1", "--place-label=Our garden, Atlantis"}));
  // The command line's town replaces the design's site, its clock (with the
  // offsets kept for a zone's name) and its name.
  WriteFile(design,
            "[design]\nformat=1\nplace=Our garden\nlat=40\nlong=-20\nzone=Asia/Kolkata\n"
            "zone-offsets=+5:30,+5:30\n");
  EXPECT_EQ(Drawing({"--design=" + design, "--place=Adelaide"}),
            Drawing({"--lat=-34.92866", "--long=-138.59863", "--zone=Australia/Adelaide",
                     "--place-label=Adelaide, South Australia, Australia"}));
  WriteFile(design, "[design]\nformat=1\nplace=\n");
  const ToolRun empty = RunTool({"--design=" + design, "-o-"});
  EXPECT_EQ(empty.exitCode, 1);
  EXPECT_EQ(empty.err, kProgram + design + ":3: --place needs a town's name\n");
}

TEST(PlaceInDesign, ComesBackAsItsLabelWhereTheDialMakerParsesADesign) {
  // The dial maker parses a design's words as the tool parses a command
  // line: a place there must not be a query.
  std::vector<std::string> words =
      options::DesignWords({{"place", "Our garden, Atlantis"}, {"lat", "40"}});
  words.push_back("-o-");
  const options::Options parsed = options::ParseOptions(words);
  EXPECT_EQ(parsed.placeLabel, "Our garden, Atlantis");
  EXPECT_FALSE(parsed.place.has_value());
}

}  // namespace
