// The design document as the tool's vocabulary reads it: which lines a
// .sundial may hold, the exact FILE:LINE: message for each it refuses, and
// a design written and read back.
#include <gtest/gtest.h>

#include <string>

#include "design_file/design_document.h"
#include "options/design_options.h"
#include "temp_folder.h"

namespace {

using design_file::Design;

constexpr const char* kName = "dial.sundial";

Design Read(const std::string& text) {
  return design_file::ReadDesignText(text, kName, options::DesignVocabulary());
}

// The message the text is refused with, or "" when it is read.
std::string Refusal(const std::string& text) {
  try {
    Read(text);
    return "";
  } catch (const design_file::DesignFileError& error) {
    return error.what();
  }
}

TEST(DesignFile, ReadsEveryKeyOfADesignInItsFileOrder) {
  const Design expected = {
      {"lat", "-33:52:0"},      {"long", "-151.21"},       {"zone", "10"},
      {"dst", "false"},         {"minutes", "5"},          {"style-thickness", "3mm"},
      {"date-lines", "months"}, {"nodus", "0.6"},          {"analemma", "hours"},
      {"eot-table", "true"},    {"dual-numerals", "true"}, {"gnomon-length", "150mm"},
      {"paper", "letter"},
  };
  std::string text = "[design]\nformat=1\n";
  for (const design_file::DesignValue& value : expected) {
    text += value.key + "=" + value.value + "\n";
  }
  EXPECT_EQ(Read(text), expected);
}

// What any INI file of the programs may hold reads as it does there.
TEST(DesignFile, ReadsTheLayoutOfEveryIniFile) {
  struct Case {
    const char* what;
    std::string text;
    Design design;
  };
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
      {head + "dual-numerals=true\nzone=LAT\n",
       "dial.sundial:3: --dual-numerals needs a clock: a dial on local apparent time "
       "(--zone=LAT) reads none"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(Refusal(c.text), c.message);
  }
}

// The file's name is echoed as every text of the user's is.
TEST(DesignFile, EchoesAFileNameSafely) {
  try {
    design_file::ReadDesignText("", "a\x1b.sundial", options::DesignVocabulary());
    FAIL() << "an empty design was read";
  } catch (const design_file::DesignFileError& error) {
    EXPECT_STREQ(error.what(), "a\\x1b.sundial:1: no [design] section");
  }
}

TEST(DesignFile, RefusesAFileItCannotRead) {
  TempFolder folder;
  const std::string missing = folder.File("missing.sundial");
  EXPECT_THROW(
      {
        try {
          design_file::ReadDesignFile(missing, options::DesignVocabulary());
        } catch (const design_file::DesignFileError& error) {
          EXPECT_EQ(error.what(), missing + ": No such file or directory");
          throw;
        }
      },
      design_file::DesignFileError);
  EXPECT_THROW(design_file::ReadDesignFile(folder.File(""), options::DesignVocabulary()),
               design_file::DesignFileError);
}

TEST(DesignFile, WritesTheFormatFirstAndEachValueOnItsLine) {
  const Design design = {{"lat", "38.8833"}, {"dst", "true"}, {"minutes", "15"}};
  EXPECT_EQ(design_file::DesignText(design),
            "[design]\nformat=1\nlat=38.8833\ndst=true\nminutes=15\n");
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
    EXPECT_TRUE(design_file::SaveDesign(file, design).empty());
    EXPECT_EQ(design_file::ReadDesignFile(file, options::DesignVocabulary()), design);
  }
}

}  // namespace
