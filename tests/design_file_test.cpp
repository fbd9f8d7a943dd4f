// The design document as the tool's vocabulary reads it: which lines a
// .sundial may hold, the exact FILE:LINE: message for each it refuses, and
// a design written and read back.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>

#include "design_file/design_document.h"
#include "options/design_options.h"
#include "temp_folder.h"

namespace {

using design_file::Design;

// Every refusal these tests expect starts with this name, because Read hands it to the parser as
// the file's name: a message reads "dial.sundial:N: ...".
constexpr const char* kName = "dial.sundial";

// Parses text in memory with the tool's own vocabulary, so the parser's rules are checked without
// a file on disk. A text it refuses throws DesignFileError instead of returning.
Design Read(const std::string& text) {
  return design_file::ReadDesignText(text, kName, options::DesignVocabulary());
}

// The message the text is refused with, or "" when it is read.
std::string Refusal(const std::string& text) {
  // A text that reads gives "", so a case that expects a message fails and shows the empty string.
  // Only DesignFileError is caught here; any other exception still fails the test.
  try {
    Read(text);
    return "";
  } catch (const design_file::DesignFileError& error) {
    return error.what();
  }
}

// The text is built from the expected design itself, one key=value line per value in its order.
// The comparison therefore checks the values and the order Read gives back.
TEST(DesignFile, ReadsEveryKeyOfADesignInItsFileOrder) {
  const Design expected = {
      {"lat", "-33:52:0"},      {"long", "-151.21"},       {"zone", "10"},
      {"dst", "false"},         {"minutes", "5"},          {"style-thickness", "3mm"},
      {"date-lines", "months"}, {"nodus", "0.6"},          {"analemma", "hours"},
      {"eot-table", "true"},    {"dual-numerals", "true"}, {"gnomon-length", "150mm"},
      {"paper", "letter"},
  };
  // Header and format=1 come first. A [design] section without format=1 is refused, as the refusal
  // cases below show.
  std::string text = "[design]\nformat=1\n";
  for (const design_file::DesignValue& value : expected) {
    text += value.key + "=" + value.value + "\n";
  }
  EXPECT_EQ(Read(text), expected);
}

// What any INI file of the programs may hold reads as it does there.
TEST(DesignFile, ReadsTheLayoutOfEveryIniFile) {
  // Each case pairs a layout with the design it must read as.
  struct Case {
    const char* what;
    std::string text;
    Design design;
  };
  // No expected design holds format. It is checked as the file's version, not kept as a value, so
  // "format alone" reads as an empty design. Key names are folded to lower case ("Minutes" reads
  // as "minutes"). The byte order mark case has no final newline, and its last line still reads.
  const Case cases[] = {
      {"format alone", "[design]\nformat=1\n", {}},
      {"comments and blank lines",
       "; kept by hand\n\n[design]\n; site\nformat=1\n\nlat=40\n",
       {{"lat", "40"}}},
      {"blanks around names and values",
       "  [ design ]\n format = 1 \n\tzone\t=\t-5\n",
       {{"zone", "-5"}}},
      {"CR LF line breaks", "[design]\r\nformat=1\r\npaper=a3\r\n", {{"paper", "a3"}}},
      {"a byte order mark", "\xEF\xBB\xBF[design]\nformat=1\ndst=true", {{"dst", "true"}}},
      {"names in any case", "[Design]\nFORMAT=1\nMinutes=15\n", {{"minutes", "15"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(Read(c.text), c.design);
  }
}

TEST(DesignFile, RefusesEachLineItCannotTakeWithItsFileAndLine) {
  struct Case {
    std::string text;
    std::string message;
  };
  const std::string head = "[design]\nformat=1\n";
  const Case cases[] = {
      {"", "dial.sundial:1: no [design] section"},
      {"; nothing else\n", "dial.sundial:1: no [design] section"},
      {"\n[design]\nlat=40\n", "dial.sundial:2: no format=1 in [design]"},
      {"lat=40\n[design]\nformat=1\n", "dial.sundial:1: 'lat=40' stands before [design]"},
      {"[design]\nformat=2\n",
       "dial.sundial:2: format '2' is not one this program reads: it reads format=1"},
      {"[design]\nformat=\n",
       "dial.sundial:2: format '' is not one this program reads: it reads format=1"},
      {head + "format=1\n", "dial.sundial:3: format is given twice (first on line 2)"},
      {head + "lat 40\n",
       "dial.sundial:3: 'lat 40' is no [design] header, key=value line or comment"},
      {head + "[window\n",
       "dial.sundial:3: '[window' is no [design] header, key=value line or comment"},
      {head + "[window]\n",
       "dial.sundial:3: unknown section '[window]': a design has one section, [design]"},
      {head + "\n[design]\n", "dial.sundial:4: a second [design] section (the first is on line 1)"},
      {head + "zoom=2\n", "dial.sundial:3: unknown key 'zoom'"},
      {head + "svg=dial.svg\n",
       "dial.sundial:3: --svg is no part of a design: give it on the command line"},
      {head + "design=other.sundial\n",
       "dial.sundial:3: --design is no part of a design: give it on the command line"},
      {head + "lat-deg=40\n",
       "dial.sundial:3: --lat-deg is no part of a design: give it on the command line"},
      {head + "lat=40\n\nLAT=41\n", "dial.sundial:5: 'LAT' is given twice (first on line 3)"},
      {head + "dst=yes\n", "dial.sundial:3: --dst takes true or false, not 'yes'"},
      {head + "eot-table=1\n", "dial.sundial:3: --eot-table takes true or false, not '1'"},
      {head + "lat=91\n", "dial.sundial:3: Latitude must be +89.999 to -89.999 degrees"},
      {head + "long=-180.5\n", "dial.sundial:3: Longitude must be +180 to -180 degrees"},
      {head + "lat=51,5\n", "dial.sundial:3: --lat: \"51,5\" is not a number"},
      {head + "long=1:-30\n",
       "dial.sundial:3: --long takes a sign before the degrees only, not '1:-30'"},
      {head + "zone=+14:01\n",
       "dial.sundial:3: --zone takes an offset from -12:00 to +14:00 (such as +5:30), a zone "
       "name (such as Europe/Paris), LAT or none, not '+14:01'"},
      {head + "minutes=7\n", "dial.sundial:3: --minutes takes 30, 20, 15, 10, 5 or off, not '7'"},
      {head + "minutes=\x1b[2J\n",
       "dial.sundial:3: --minutes takes 30, 20, 15, 10, 5 or off, not '\\x1b[2J'"},
      {head + "paper=a5\n", "dial.sundial:3: --paper takes a4, letter or a3, not 'a5'"},
      {head + "date-lines=weeks\n",
       "dial.sundial:3: --date-lines takes solstices, zodiac, months or off, not 'weeks'"},
      {head + "analemma=dusk\n", "dial.sundial:3: --analemma takes noon, hours or off, not 'dusk'"},
      {head + "gnomon-length=2km\n",
       "dial.sundial:3: --gnomon-length takes a positive number and a unit mm, cm or in, such "
       "as 100mm or 2.5in, or none, not '2km'"},
      {head + "nodus=1.5\n",
       "dial.sundial:3: --nodus must be more than 0 and at most 1 gnomon length (the gnomon's "
       "length, --gnomon-length on paper)"},
      {head + "style-thickness=1\n",
       "dial.sundial:3: --style-thickness must be more than 0 and less than the plate's width, "
       "1 drawing unit (the gnomon's length)"},
      {head + "nodus=200mm\ngnomon-length=150mm\n",
       "dial.sundial:3: --nodus must be more than 0 and at most 1 gnomon length (the gnomon's "
       "length, --gnomon-length on paper)"},
      {head + "gnomon-length=2mm\n\nstyle-thickness=3mm\n",
       "dial.sundial:5: --style-thickness must be more than 0 and less than the plate's width, "
       "1 drawing unit (the gnomon's length)"},
      {"[design]garbage\nformat=1\n",
       "dial.sundial:1: '[design]garbage' holds more than the [design] header"},
      {" [design] ] \nformat=1\n",
       "dial.sundial:1: ' [design] ] ' holds more than the [design] header"},
      {head + "zone=LAT\nzone-offsets=+1,+2\n",
       "dial.sundial:4: --zone-offsets belongs beside a zone's name, not --zone=LAT"},
      {head + "zone-offsets=+1,+2\nzone=none\n",
       "dial.sundial:3: --zone-offsets belongs beside a zone's name, not --zone=none"},
      {head + std::string(1000000, 'k') + "=1\n",
       "dial.sundial:3: unknown key '" + std::string(200, 'k') + "\u2026'"},
      {head + "dual-numerals=true\nzone=LAT\n",
       "dial.sundial:3: --dual-numerals needs a clock: a dial on local apparent time "
       "(--zone=LAT) reads none"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(Refusal(c.text), c.message);
  }
}

// A place's name becomes a caption: no character a drawing cannot hold, as
// on the command line.
TEST(DesignFile, RefusesAPlaceNameNoDrawingHolds) {
  struct Case {
    const char* name;
    const char* shown;
  };
  const Case cases[] = {
      {"a\xef\xbf\xbe" "b", "a\\ufffeb"},          {"a\xef\xbf\xbf", "a\\uffff"},
      {"\xef\xb7\x90x", "\\ufdd0x"},                {"a\xf0\x9f\xbf\xbe", "a\\U0001fffe"},
      {"a\xc2\x85" "b", "a\\u0085b"},               {"a\xc2\x9b" "b", "a\\u009bb"},
      {"a\xe2\x80\xae" "b", "a\\u202eb"},          {"a\xe2\x80\xaa" "b", "a\\u202ab"},
      {"a\xe2\x81\xa6" "b", "a\\u2066b"},          {"a\xe2\x81\xa9" "b", "a\\u2069b"},
      {"a\xe2\x80\xa8" "b", "a\\u2028b"},          {"a\xe2\x80\xa9" "b", "a\\u2029b"},
  };
  for (const Case& c : cases) {
    // Only the quoted name changes from case to case; the rest of the message is fixed.
    EXPECT_EQ(Refusal(std::string("[design]\nformat=1\nplace=") + c.name + "\n"),
              std::string("dial.sundial:3: --place takes a name without control characters, "
                          "noncharacters, line separators or direction controls, not '") +
                  c.shown + "'");
  }
  // Letters of every script, and the marks and joiners of their words, stay.
  for (const char* name :
       {"S\xc3\xa3o Paulo", "\xd8\xa7\xd9\x84\xd9\x82\xd8\xa7\xd9\x87\xd8\xb1\xd8\xa9",
        "\xe0\xa4\x95\xe0\xa5\x8d\xe2\x80\x8d\xe0\xa4\xb7", "\xef\xbf\xbd"}) {
    // Each accepted name reads back unchanged, byte for byte, as the design's only value.
    EXPECT_EQ(Read(std::string("[design]\nformat=1\nplace=") + name + "\n"),
              (Design{{"place", name}}));
  }
}

// A design is a few hundred bytes: a file past 1 MiB is refused by its
// size, before a byte of it is read; one of 1 MiB is read.
TEST(DesignFile, RefusesAFileLargerThanOneMebibyteUnread) {
  TempFolder folder;
  const std::string head = "[design]\nformat=1\n";
  const std::string largest = folder.File("largest.sundial");
  // head plus newlines make exactly 1024 * 1024 bytes. This is the largest size allowed, and since
  // blank lines add nothing it reads as an empty design.
  WriteFile(largest, head + std::string(1024 * 1024 - head.size(), '\n'));
  EXPECT_EQ(design_file::ReadDesignFile(largest, options::DesignVocabulary()), Design{});

  const std::string larger = folder.File("larger.sundial");
  // One byte more than the file above, 1048577 bytes, which is just past the limit.
  WriteFile(larger, head + std::string(1024 * 1024 + 1 - head.size(), '\n'));
  const std::string sparse = folder.File("sparse.sundial");
  WriteFile(sparse, head);
  // 8ull << 30 is 8589934592 bytes, and resize_file extends the file without writing them. The
  // refusal must come from the file's size before any read, or the test would read 8 GiB.
  std::filesystem::resize_file(sparse, 8ull << 30);
  for (const auto& [file, size] : {std::pair{larger, "1048577"}, std::pair{sparse, "8589934592"}}) {
    try {
      design_file::ReadDesignFile(file, options::DesignVocabulary());
      // ADD_FAILURE, unlike FAIL, lets the loop go on to the next file.
      ADD_FAILURE() << file << " was read";
    } catch (const design_file::DesignFileError& error) {
      EXPECT_EQ(error.what(), file + ": a design is at most 1 MiB; this is " + size + " bytes");
    }
  }
}

// A design saved over the file it came from keeps the file's comments and
// blank lines where they stood: each value stays on its key's line, a key
// gone from the design leaves, a new one follows the last.
TEST(DesignFile, KeepsTheCommentsOfTheTextItReplaces) {
  // Comments stand before the header, inside the section and at the end, around a blank line. The
  // key "LAT = 40" is written in upper case with blanks.
  const std::string earlier =
      "; The dial for the garden\n[design]\n; site\nformat=1\nLAT = 40\n\n; clock\n"
      "zone=-5\nminutes=15\n; end\n";
  // Compared with the earlier text, lat changes, zone stays, minutes leaves and dst is new.
  const Design design = {{"lat", "41"}, {"zone", "-5"}, {"dst", "true"}};
  // lat is rewritten as lat=41 on the line where LAT = 40 stood. The minutes line goes. dst
  // follows zone=-5, the last key kept, and comes before "; end".
  EXPECT_EQ(design_file::DesignText(design, earlier),
            "; The dial for the garden\n[design]\n; site\nformat=1\nlat=41\n\n; clock\n"
            "zone=-5\ndst=true\n; end\n");
  // The merged text must read back as the very design it was made from.
  EXPECT_EQ(Read(design_file::DesignText(design, earlier)), design);
  // Without a comment the text is the design's own.
  EXPECT_EQ(design_file::DesignText(design, "[design]\n\nformat=1\nzone=-5\n"),
            design_file::DesignText(design));
}

// The file's name is echoed as every text of the user's is.
TEST(DesignFile, EchoesAFileNameSafely) {
  try {
    design_file::ReadDesignText("", "a\x1b.sundial", options::DesignVocabulary());
    FAIL() << "an empty design was read";
  } catch (const design_file::DesignFileError& error) {
    // The message shows the escape byte as the four characters \x1b.
    EXPECT_STREQ(error.what(), "a\\x1b.sundial:1: no [design] section");
  }
}

TEST(DesignFile, RefusesAFileItCannotRead) {
  TempFolder folder;
  const std::string missing = folder.File("missing.sundial");
  // The inner try checks the message and rethrows, so EXPECT_THROW also checks the exception's
  // type.
  EXPECT_THROW(
      {
        try {
          design_file::ReadDesignFile(missing, options::DesignVocabulary());
        } catch (const design_file::DesignFileError& error) {
          // The text after the file name is the system's message for a file that does not exist.
          EXPECT_EQ(error.what(), missing + ": No such file or directory");
          throw;
        }
      },
      design_file::DesignFileError);
  // Only the exception's type is checked for this path, not its message.
  EXPECT_THROW(design_file::ReadDesignFile(folder.File(""), options::DesignVocabulary()),
               design_file::DesignFileError);
}

TEST(DesignFile, WritesTheFormatFirstAndEachValueOnItsLine) {
  const Design design = {{"lat", "38.8833"}, {"dst", "true"}, {"minutes", "15"}};
  // The header and format=1 come first, then one line per value in the design's order.
  EXPECT_EQ(design_file::DesignText(design),
            "[design]\nformat=1\nlat=38.8833\ndst=true\nminutes=15\n");
  // An empty design still writes its header and format line.
  EXPECT_EQ(design_file::DesignText({}), "[design]\nformat=1\n");
}

TEST(DesignFile, ReadsBackTheDesignItSaved) {
  const Design designs[] = {
      {},
      {{"lat", "-33:52:0"}, {"zone", "LAT"}, {"date-lines", "zodiac"}, {"nodus", "60mm"}},
      {{"paper", "letter"},
       {"gnomon-length", "4in"},
       {"eot-table", "false"},
       {"dual-numerals", "true"},
       {"analemma", "noon"},
       {"style-thickness", "0.02"}},
  };
  TempFolder folder;
  const std::string file = folder.File("kept.sundial");
  for (const Design& design : designs) {
    // The test takes an empty result from SaveDesign as a save without error. Each design
    // overwrites the same file, so every read sees only the design saved last.
    EXPECT_TRUE(design_file::SaveDesign(file, design).empty());
    EXPECT_EQ(design_file::ReadDesignFile(file, options::DesignVocabulary()), design);
  }
}

}  // namespace
