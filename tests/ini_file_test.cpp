/*
 * Tests the settings-file layer: the 32-bit integer grammar, how IniFile reads text, integer and
 * boolean values by section and key, and how a batch of writes edits the file. Each IniFileTest
 * case writes raw bytes to Sundial.ini in a fresh temporary folder, makes an IniFile on that path
 * and compares either the values read back or the exact bytes left on disk. Write takes a whole
 * IniWrites chain, so several changes land in one save, and a refused save must leave the file,
 * its type and the folder's entries untouched. The last test checks IniLines, which splits text
 * into numbered, classified lines.
 */
#include "platform/ini/ini_file.h"
#include "platform/ini/ini_integer.h"
#include "platform/ini/ini_lines.h"

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/errors.h"
#include "temp_folder.h"

namespace {

using namespace std::string_literals;
using platform::FileError;
using platform::IniFile;
using platform::IniWrites;
using platform::ParseIniInteger;

constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

// The grammar these cases pin down: optional leading spaces or tabs, then either a signed decimal
// or an unsigned hexadecimal with one of the prefixes 0x, 0X, $, x or X, and nothing after the
// digits, not even a space. Decimals must fit int32, so 2147483648 fails; hexadecimals must fit 32
// unsigned bits and wrap into int32, so $FFFFFFFF gives -1 and 0x80000000 gives kMin. Leading
// zeros never count toward overflow.
TEST(ParseIniInteger, AcceptsDecimalAndHexadecimalFormsAndNothingElse) {
  struct Case {
    std::string text;
    std::optional<std::int32_t> value;
  };
  // A sign is allowed only before a decimal, so -0x5, +$5 and 0x-1 fail. A lone sign or prefix, a
  // fraction, an exponent, an embedded NUL byte and non-ASCII bytes all give nullopt.
  const Case cases[] = {
      {"-5", -5},
      {"14", 14},
      {"13", 13},
      {"0x0D", 13},
      {"0X0d", 13},
      {"$0D", 13},
      {"x0d", 13},
      {"X0D", 13},
      {"15", 15},
      {"-13", -13},
      {"0", 0},
      {"-0", 0},
      {"+7", 7},
      {" 7", 7},
      {"\t 7", 7},
      {"007", 7},
      {"2147483647", kMax},
      {"-2147483648", kMin},
      {"00000000002147483647", kMax},
      {"$FFFFFFFF", -1},
      {"0x80000000", kMin},
      {"0x7fffffff", kMax},
      {"0x00000000FF", 255},
      {"$000000000", 0},
      {"2147483648", std::nullopt},
      {"-2147483649", std::nullopt},
      {"99999999999999999999", std::nullopt},
      {"0x100000000", std::nullopt},
      {"$123456789", std::nullopt},
      {"abc", std::nullopt},
      {"3x", std::nullopt},
      {"", std::nullopt},
      {"   ", std::nullopt},
      {"-", std::nullopt},
      {"+", std::nullopt},
      {"+-1", std::nullopt},
      {"- 1", std::nullopt},
      {"-0x5", std::nullopt},
      {"+$5", std::nullopt},
      {"0x", std::nullopt},
      {"$", std::nullopt},
      {"x", std::nullopt},
      {"0x-1", std::nullopt},
      {"0xg", std::nullopt},
      {"0x 1", std::nullopt},
      {"7 ", std::nullopt},
      {"0x1 ", std::nullopt},
      {"1.0", std::nullopt},
      {"1e3", std::nullopt},
      {"1\0"s, std::nullopt},
      {"\xd9\xa3", std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ParseIniInteger(c.text), c.value) << '"' << c.text << '"';
  }
}

// Each test gets its own TempFolder; path is declared after folder so that folder already exists
// when folder.File builds the path.
class IniFileTest : public ::testing::Test {
 protected:
  // Writes the bytes first and only then makes the IniFile, so every case starts from exactly
  // these bytes.
  IniFile WithText(const std::string& bytes) const {
    WriteFile(path, bytes);
    return IniFile(path);
  }

  // The exact message, and the file and its folder as they were.
  void ExpectWriteRefused(IniFile& ini) const {
    // The type is taken before the write so the checks below can show a refused write neither
    // created, removed nor replaced whatever stood at path; a missing path gives
    // file_type::not_found.
    const std::filesystem::file_type type = std::filesystem::status(path).type();
    const bool regular = type == std::filesystem::file_type::regular;
    // Only a regular file is read for comparison; a folder at path has no content to read.
    const std::string before = regular ? ReadFile(path) : "";
    // A refused save must also leave no temporary or other new entry in the folder.
    const std::size_t entries = folder.EntryCount();
    try {
      ini.Write(IniWrites().WriteString("Location", "Long Degrees", "5"));
      ADD_FAILURE() << "the write was not refused";
    } catch (const FileError& error) {
      // The message is the fixed text plus the path; reason() carries the system's cause, which
      // varies, so only its presence is checked.
      EXPECT_EQ(error.what(), "Unable to write to " + path);
      EXPECT_EQ(error.path(), path);
      EXPECT_FALSE(error.reason().empty());
    }
    EXPECT_EQ(std::filesystem::status(path).type(), type);
    if (regular) {
      EXPECT_EQ(ReadFile(path), before);
    }
    EXPECT_EQ(folder.EntryCount(), entries);
  }

  TempFolder folder;
  std::string path = folder.File("Sundial.ini");
};

// Lookup rules shown here: section and key names match ignoring case and surrounding whitespace,
// the value is everything after the first '=' with spaces and tabs trimmed at both ends, and ';'
// or quotes inside a value are kept. Text after a section's ']' is ignored, CRLF and a missing
// final break are accepted, and a leading byte order mark is skipped.
TEST_F(IniFileTest, FindsTextValuesByTheFileLayout) {
  struct Case {
    std::string file;
    std::string expected;
  };
  const std::string missing = "<default>";
  // With a key given twice the first wins, even across a repeated section, yet a later repetition
  // of the section is still searched when the first lacks the key. A header without ']', a key
  // before any section, a commented key and a line starting with a NUL byte all leave the key
  // missing.
  const Case cases[] = {
      {"[Location]\nLong Degrees=12\n", "12"},
      {"[Location]\nLong Degrees=\n", ""},
      {"[Location]\nLong Degrees=  \t\n", ""},
      {"[location]\n  LONG degrees  =  12 ; not a comment \n", "12 ; not a comment"},
      {"  [ Location ] trailing\nLong Degrees=12\n", "12"},
      {"[Location]\r\nLong Degrees=12\r\n", "12"},
      {"[Location]\nLong Degrees=12", "12"},
      {"[Location]\nLong Degrees=\"12\"\n", "\"12\""},
      {"[Location]\nLong Degrees=a=b\n", "a=b"},
      {"[Location]\nLong Degrees=a\0b\n"s, "a\0b"s},
      {"\xEF\xBB\xBF[Location]\nLong Degrees=12\n", "12"},
      {"[Location]\nLong Degrees=1\nLong Degrees=2\n[Location]\nLong Degrees=3\n", "1"},
      {"[Location]\n[General]\n[Location]\nLong Degrees=3\n", "3"},
      {"[Location]\n; comment\n\njunk\n[broken\nLong Degrees=12\n", "12"},
      {"", missing},
      {"[Location]\n", missing},
      {"[Location]\n;Long Degrees=12\n", missing},
      {"[Location]\nLong Degrees\n", missing},
      {"[Location\nLong Degrees=12\n", missing},
      {"Long Degrees=12\n[Location]\n", missing},
      {"[General]\nLong Degrees=12\n", missing},
      {"[Location]\nLong Degrees2=12\n", missing},
      {"[Location]\n\0Long Degrees=12\n"s, missing},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(WithText(c.file).ReadString("Location", "Long Degrees", missing), c.expected)
        << c.file;
  }
}

// A missing file, a missing folder, an empty path and a folder at the path all read as an empty
// file: every reader returns its default, and ReadBool gives back either default unchanged.
TEST_F(IniFileTest, GivesTheDefaultsWhenTheFileIsMissingOrNoRegularFile) {
  auto expectDefaults = [](const IniFile& ini) {
    EXPECT_EQ(ini.ReadString("Location", "Lat Seconds", "0.0"), "0.0");
    EXPECT_EQ(ini.ReadInteger("Location", "Time Zone Index", 0), 0);
    EXPECT_TRUE(ini.ReadBool("Location", "DST", true));
    EXPECT_FALSE(ini.ReadBool("Location", "DST", false));
  };
  expectDefaults(IniFile(path));
  expectDefaults(IniFile(folder.File("no/such/folder/Sundial.ini")));
  expectDefaults(IniFile(""));
  // From here path names a folder, not a file.
  std::filesystem::create_directory(path);
  expectDefaults(IniFile(path));
}

// The limit counts characters, not bytes: 2046 'a' followed by a two-byte sequence is 2048 bytes
// but 2047 characters, so the sequence is kept whole and the 'b' dropped; likewise only the first
// of two three-byte sequences survives. Lone 0xA9 bytes, which form no sequence, count one each,
// so 3000 of them cut to 2047.
TEST_F(IniFileTest, CutsLongTextsToTheirFirst2047Characters) {
  struct Case {
    std::string stored;
    std::string expected;
  };
  const std::string e = "\xC3\xA9";
  const std::string kanji = "\xE6\x97\xA5";
  const Case cases[] = {
      {std::string(2047, 'a'), std::string(2047, 'a')},
      {std::string(2048, 'a'), std::string(2047, 'a')},
      {std::string(5000, 'a'), std::string(2047, 'a')},
      {std::string(2046, 'a') + e + "b", std::string(2046, 'a') + e},
      {std::string(2046, 'a') + kanji + kanji, std::string(2046, 'a') + kanji},
      {std::string(3000, '\xA9'), std::string(2047, '\xA9')},
  };
  for (const Case& c : cases) {
    IniFile ini = WithText("[General]\nLast File=" + c.stored + "\n");
    EXPECT_EQ(ini.ReadString("General", "Last File", ""), c.expected) << c.stored.size();
  }
}

// ReadInteger trims the value before parsing, so the space after 0x0D is accepted although
// ParseIniInteger alone refuses '0x1 '. The 3001-character value still reads as 7, so integers are
// not cut to the 2047-character text limit, which would leave only zeros. Refused text, an empty
// value, an overflow or a missing key give the default 99.
TEST_F(IniFileTest, ReadsIntegersThroughTheGrammar) {
  struct Case {
    std::string line;
    std::int32_t expected;
  };
  const Case cases[] = {
      {"Time Zone Index=-5", -5},
      {"Time Zone Index = 0x0D ", 13},
      {"Time Zone Index=$FFFFFFFF", -1},
      {"Time Zone Index=" + std::string(3000, '0') + "7", 7},
      {"Time Zone Index=abc", 99},
      {"Time Zone Index=3x", 99},
      {"Time Zone Index=", 99},
      {"Time Zone Index=2147483648", 99},
      {"Other=7", 99},
  };
  for (const Case& c : cases) {
    IniFile ini = WithText("[Location]\n" + c.line + "\n");
    EXPECT_EQ(ini.ReadInteger("Location", "Time Zone Index", 99), c.expected) << c.line;
  }
}

// A boolean is the stored integer compared with zero, so any nonzero number in either base is
// true. The default goes in as 1 or 0, so a non-number, an empty value or a missing key returns it
// unchanged: 'yes' is false with default false and true with default true.
TEST_F(IniFileTest, ReadsBooleansAsIntegersWithTheDefaultAsOneOrZero) {
  struct Case {
    std::optional<std::string> stored;
    bool defaultValue;
    bool expected;
  };
  const Case cases[] = {
      {"1", false, true},      {"2", false, true},     {"-1", false, true},
      {"0x10", false, true},   {"0", true, false},     {"$0", true, false},
      {"yes", false, false},   {"yes", true, true},    {"true", true, true},
      {"", false, false},      {"", true, true},       {std::nullopt, false, false},
      {std::nullopt, true, true},
  };
  for (const Case& c : cases) {
    // A nullopt case writes the section with no DST line at all.
    IniFile ini = WithText(c.stored ? "[Location]\nDST=" + *c.stored + "\n" : "[Location]\n");
    EXPECT_EQ(ini.ReadBool("Location", "DST", c.defaultValue), c.expected)
        << c.stored.value_or("<missing>") << " default " << c.defaultValue;
  }
}

// Every value reads back byte for byte, including an empty one, a leading ';' or '[', an inner
// '=', tabs, backslashes, non-ASCII bytes, an embedded NUL and the 2047-character maximum.
TEST_F(IniFileTest, TextsReadBackExactlyAsWritten) {
  const std::string values[] = {
      "",
      "0.0",
      "-0",
      "C:\\Sundials\\Ziradadozo Rezudor.dxf",
      "/home/a user/dials/Ziradadozo Rezudor.dxf",
      "a=b",
      "; x",
      "[General]",
      "\"quoted\"",
      "a  \t b",
      "\xC3\xBC\xC3\xAF \xE6\x97\xA5\xE6\x9C\xAC",
      "a\0b"s,
      std::string(2047, 'x'),
  };
  IniFile ini(path);
  for (const std::string& value : values) {
    ini.Write(IniWrites().WriteString("Location", "Long Degrees", value));
    EXPECT_EQ(ini.ReadString("Location", "Long Degrees", "<default>"), value) << value;
  }
  // Thirteen writes of one key leave a single line with the last value, so each write replaced the
  // line instead of adding another.
  EXPECT_EQ(ReadFile(path), "[Location]\nLong Degrees=" + std::string(2047, 'x') + "\n");
}

// Writes store plain decimals over the full int32 range, never hexadecimal; booleans store 1 and
// 0, which ReadBool reads back.
TEST_F(IniFileTest, IntegersAndBooleansAreStoredAsPlainDecimals) {
  struct Case {
    std::int32_t value;
    std::string stored;
  };
  const Case cases[] = {
      {kMin, "-2147483648"}, {-13, "-13"}, {0, "0"}, {14, "14"}, {kMax, "2147483647"}};
  IniFile ini(path);
  for (const Case& c : cases) {
    ini.Write(IniWrites().WriteInteger("Location", "Time Zone Index", c.value));
    EXPECT_EQ(ini.ReadString("Location", "Time Zone Index", ""), c.stored);
    EXPECT_EQ(ini.ReadInteger("Location", "Time Zone Index", 77), c.value);
  }
  ini.Write(IniWrites().WriteBool("Location", "DST", true));
  EXPECT_EQ(ini.ReadString("Location", "DST", ""), "1");
  EXPECT_TRUE(ini.ReadBool("Location", "DST", false));
  ini.Write(IniWrites().WriteBool("Location", "DST", false));
  EXPECT_EQ(ini.ReadString("Location", "DST", ""), "0");
  EXPECT_FALSE(ini.ReadBool("Location", "DST", true));
}

// The window saves its nine keys in this order, in one write, at every
// close; the second save must find and replace every key, not add them
// again.
TEST_F(IniFileTest, TheSaveOrderLaysOutANewFileAndReplacesItInPlace) {
  // Each call makes a new IniFile and saves all nine keys in one Write.
  auto save = [this](const std::string& degrees, std::int32_t zone, bool dst) {
    IniFile(path).Write(IniWrites()
                            .WriteString("Location", "Long Degrees", degrees)
                            .WriteString("Location", "Long Minutes", "0")
                            .WriteString("Location", "Long Seconds", "0")
                            .WriteString("Location", "Lat Degrees", "51")
                            .WriteString("Location", "Lat Minutes", "32")
                            .WriteString("Location", "Lat Seconds", "0.0")
                            .WriteInteger("Location", "Time Zone Index", zone)
                            .WriteString("General", "Last File", "/opt/dial/Ziradadozo Rezudor.dxf")
                            .WriteBool("Location", "DST", dst));
  };
  // In a new file each section appears in the order of its first write and its keys in write
  // order, so DST, written after Last File, still joins Location; one blank line separates
  // sections.
  auto expected = [](const std::string& degrees, const std::string& zone, const std::string& dst) {
    return "[Location]\nLong Degrees=" + degrees +
           "\nLong Minutes=0\nLong Seconds=0\nLat Degrees=51\nLat Minutes=32\n"
           "Lat Seconds=0.0\nTime Zone Index=" + zone + "\nDST=" + dst +
           "\n\n[General]\nLast File=/opt/dial/Ziradadozo Rezudor.dxf\n";
  };
  save("0", 0, false);
  EXPECT_EQ(ReadFile(path), expected("0", "0", "0"));
  // The second save changes every varying value, Long Degrees to empty, and must rewrite the same
  // lines in place.
  save("", -13, true);
  EXPECT_EQ(ReadFile(path), expected("", "-13", "1"));
  // Only Sundial.ini remains, so the save left no temporary behind.
  EXPECT_EQ(folder.EntryCount(), 1u);
}

// The bytes are those the nine changes would leave if each were saved on its
// own, as earlier versions saved them: a file edited by hand keeps its byte
// order mark, line breaks, comments, unknown keys and the place of each key.
TEST_F(IniFileTest, ChangesSavedTogetherLeaveTheBytesOfChangesSavedOneByOne) {
  // A hand-edited file: byte order mark, CRLF breaks, a lowercase section, a padded lowercase key,
  // an unknown key, comments and a last line without a break.
  IniFile ini = WithText(
      "\xEF\xBB\xBF; by hand\r\n[general]\r\nColour=sandstone\r\n\r\n"
      "[ Location ]\r\n  lat degrees = 40 \r\nNote=x\r\n; end\r\n[Maker]\r\nName=A. Mason");
  ini.Write(IniWrites()
                .WriteString("Location", "Long Degrees", "7")
                .WriteString("Location", "Long Minutes", "0")
                .WriteString("Location", "Long Seconds", "0")
                .WriteString("Location", "Lat Degrees", "51")
                .WriteString("Location", "Lat Minutes", "32")
                .WriteString("Location", "Lat Seconds", "0.0")
                .WriteInteger("Location", "Time Zone Index", -5)
                .WriteString("General", "Last File", "/home/ann/dial.dxf")
                .WriteBool("Location", "DST", true));
  // 'lat degrees = 40' is rewritten in place as 'Lat Degrees=51', with the name as written; the
  // other Location keys follow the section's last entry, Note=x, in write order and ahead of ';
  // end'; Last File joins [general] after Colour, before the blank line; added lines use CRLF and
  // the unterminated last line stays so.
  EXPECT_EQ(ReadFile(path),
            "\xEF\xBB\xBF; by hand\r\n[general]\r\nColour=sandstone\r\n"
            "Last File=/home/ann/dial.dxf\r\n\r\n"
            "[ Location ]\r\nLat Degrees=51\r\nNote=x\r\nLong Degrees=7\r\nLong Minutes=0\r\n"
            "Long Seconds=0\r\nLat Minutes=32\r\nLat Seconds=0.0\r\nTime Zone Index=-5\r\n"
            "DST=1\r\n; end\r\n[Maker]\r\nName=A. Mason");
}

TEST_F(IniFileTest, AWriteChangesOneLineAndKeepsEveryOtherByte) {
  struct Case {
    std::string before;
    std::string section;
    std::string key;
    std::string value;
    std::string after;
  };
  // A replaced line becomes the given key, '=' and value, dropping old spacing and name case, and
  // of duplicate keys only the first changes. A new key goes right after the last entry of the
  // first matching section, ahead of comments and blank lines before the next header, or right
  // after the header of an empty section.
  const Case cases[] = {
      {"; kept\n[Location]\nLong Degrees=1\nUnknown=x\n\n[Other]\nA=b\n", "Location",
       "Long Degrees", "2", "; kept\n[Location]\nLong Degrees=2\nUnknown=x\n\n[Other]\nA=b\n"},
      {"[ location ]\n  long DEGREES = 1  \nB=2\n", "Location", "Long Degrees", "5",
       "[ location ]\nLong Degrees=5\nB=2\n"},
      {"[Location]\nDST=1\nDST=1\n[location]\nDST=1\n", "Location", "DST", "0",
       "[Location]\nDST=0\nDST=1\n[location]\nDST=1\n"},
      {"[Location]\nA=1\n; note\n\n; about General\n[General]\nB=2\n", "Location", "C", "3",
       "[Location]\nA=1\nC=3\n; note\n\n; about General\n[General]\nB=2\n"},
      {"[General]\n[Location]\n", "General", "Last File", "x",
       "[General]\nLast File=x\n[Location]\n"},
      {"[Location]\nA=1\n[General]\n[location]\nB=2\n", "Location", "C", "3",
       "[Location]\nA=1\nC=3\n[General]\n[location]\nB=2\n"},
      {"[Location]\nA=1", "Location", "B", "2", "[Location]\nA=1\nB=2\n"},
      {"[Location]\nA=1", "General", "Last File", "x",
       "[Location]\nA=1\n\n[General]\nLast File=x\n"},
      {"[Location]\nA=1\n\n", "General", "Last File", "x",
       "[Location]\nA=1\n\n[General]\nLast File=x\n"},
      {"", "General", "Last File", "x", "[General]\nLast File=x\n"},
      {"[Location]\r\nA=1\r\nB=2", "Location", "A", "9", "[Location]\r\nA=9\r\nB=2"},
      {"[Location]\r\nA=1\r\n", "Location", "B", "2", "[Location]\r\nA=1\r\nB=2\r\n"},
      {"[Location]\r\nA=1\r\n", "General", "C", "3",
       "[Location]\r\nA=1\r\n\r\n[General]\r\nC=3\r\n"},
      {"\xEF\xBB\xBF[Location]\nA=1\n", "Location", "A", "2", "\xEF\xBB\xBF[Location]\nA=2\n"},
      {"A=1\n[Location]\n", "Location", "A", "2", "A=1\n[Location]\nA=2\n"},
      {"[Loc\n=\n\0junk\r\n[Location]\nA=1\n"s, "Location", "A", "2",
       "[Loc\n=\n\0junk\r\n[Location]\nA=2\n"s},
      {"[Location]\n", " Location ", " A ", "1", "[Location]\nA=1\n"},
  };
  // A missing section is appended after a blank line unless the file is empty or already ends in
  // one; a file lacking a final break gets one before an added line, while an unchanged
  // unterminated last line stays so. Lines use the file's own break, and the byte order mark, junk
  // lines and keys before any section are kept; padded section and key names are trimmed.
  for (const Case& c : cases) {
    IniFile ini = WithText(c.before);
    ini.Write(IniWrites().WriteString(c.section, c.key, c.value));
    EXPECT_EQ(ReadFile(path), c.after) << c.before;
  }
}

// A value holding a line break must not plant lines of its own in the file.
TEST_F(IniFileTest, AValueKeepsOnlyItsFirstLine) {
  // Each value is cut at its first line break, whether \n, \r\n or a lone \r, so what follows
  // never becomes a section or key of its own.
  const std::string values[] = {"x\n[General]\nLast File=/etc/passwd", "x\r\nLast File=y", "x\rz"};
  for (const std::string& value : values) {
    IniFile ini = WithText("[Location]\n");
    ini.Write(IniWrites().WriteString("Location", "Long Degrees", value));
    EXPECT_EQ(ReadFile(path), "[Location]\nLong Degrees=x\n");
    EXPECT_EQ(ini.ReadString("General", "Last File", "<default>"), "<default>");
  }
}

// Names the reader could not find again throw std::invalid_argument: a section holding ']' or a
// line break, a key holding '=' or a line break, or a key that after leading spaces starts with
// ';' or '['.
TEST_F(IniFileTest, RefusesNamesThatWouldNotReadBack) {
  struct Case {
    std::string section;
    std::string key;
  };
  const Case cases[] = {
      {"Loc]ation", "A"},  {"Loc\nation", "A"}, {"Location", "A=B"},  {"Location", ";A"},
      {"Location", " [A"}, {"Location", "A\r"}, {"Location", "A\nB"},
  };
  for (const Case& c : cases) {
    IniFile ini = WithText("[Location]\nA=1\n");
    // The good change before the bad one is not saved either.
    const IniWrites writes =
        IniWrites().WriteString("Location", "A", "9").WriteString(c.section, c.key, "2");
    // The whole batch is checked before anything is saved, so the valid change A=9 ahead of the
    // bad one is dropped too and the file keeps its bytes.
    EXPECT_THROW(ini.Write(writes), std::invalid_argument) << c.key;
    EXPECT_EQ(ReadFile(path), "[Location]\nA=1\n");
  }
}

// A folder at the path and a path inside a missing folder both make Write throw FileError while
// nothing on disk changes.
TEST_F(IniFileTest, RefusesAPathThatCannotHoldTheFile) {
  std::filesystem::create_directory(path);
  IniFile folderAtPath(path);
  ExpectWriteRefused(folderAtPath);
  std::filesystem::remove(path);

  // ExpectWriteRefused checks the member path, so it is reassigned before the second IniFile is
  // made.
  path = folder.File("missing/Sundial.ini");
  IniFile inMissingFolder(path);
  ExpectWriteRefused(inMissingFolder);
}

// The link's relative target does not exist yet; the write creates real.ini beside it and leaves
// path a symlink instead of replacing the link with a regular file.
TEST_F(IniFileTest, WritesThroughADanglingLinkAndKeepsTheLink) {
  const std::string real = folder.File("real.ini");
  std::filesystem::create_symlink("real.ini", path);
  IniFile ini(path);
  ini.Write(IniWrites().WriteInteger("Location", "Long Degrees", 5));
  EXPECT_TRUE(std::filesystem::is_symlink(path));
  EXPECT_EQ(ReadFile(real), "[Location]\nLong Degrees=5\n");
}

// Run as an unprivileged user: root may read and write anything.
class IniFileUnprivileged : public IniFileTest {
 protected:
  void SetUp() override {
    if (::geteuid() == 0) GTEST_SKIP() << "runs again as an unprivileged user";
  }
};

TEST_F(IniFileUnprivileged, RefusesAReadOnlyFile) {
  IniFile ini = WithText("; mine\n[Location]\nLong Degrees=1\n");
  ::chmod(path.c_str(), 0444);
  ExpectWriteRefused(ini);
  // After the refused write the old value is still read from the file.
  EXPECT_EQ(ini.ReadString("Location", "Long Degrees", ""), "1");
}

// The file does not exist and the 0555 folder takes no new entry, so Write has nothing it can
// create.
TEST_F(IniFileUnprivileged, RefusesANewFileInAFolderClosedToWriting) {
  IniFile ini(path);
  ::chmod(folder.Path().c_str(), 0555);
  ExpectWriteRefused(ini);
}

// Replacing a file that cannot be read would lose every line but the one
// written.
TEST_F(IniFileUnprivileged, NeitherReadsNorReplacesAnUnreadableFile) {
  IniFile ini = WithText("; mine\n[Location]\nLong Degrees=1\n");
  ::chmod(path.c_str(), 0200);
  // The file was readable when ini was made, yet the default comes back, so reads go to the file
  // as it is at the time of the call.
  EXPECT_EQ(ini.ReadString("Location", "Long Degrees", "0"), "0");
  // Write is refused as well, instead of building a new file from the nothing it could read.
  ExpectWriteRefused(ini);
  ::chmod(path.c_str(), 0600);
  // With reading allowed again the original three lines are shown intact.
  EXPECT_EQ(ReadFile(path), "; mine\n[Location]\nLong Degrees=1\n");
}

// An administrator's world-writable settings file beside a system-wide
// install: the folder takes no new file, the file itself may be written.
TEST_F(IniFileUnprivileged, WritesAWritableFileInAFolderClosedToWriting) {
  IniFile ini = WithText("; shared\n[Location]\nLong Degrees=1\n");
  ::chmod(path.c_str(), 0666);
  ::chmod(folder.Path().c_str(), 0555);
  // The 0555 folder takes no new entry, so this save can only succeed by writing into the existing
  // file.
  ini.Write(IniWrites().WriteInteger("Location", "Long Degrees", 7));
  EXPECT_EQ(ReadFile(path), "; shared\n[Location]\nLong Degrees=7\n");
}

TEST(IniLines, NumbersEachLineAndTellsItsKind) {
  using Kind = platform::IniLine::Kind;
  struct Expected {
    Kind kind;
    std::string name;
    std::string value;
  };
  // IniLines numbers lines from 1 and strips the byte order mark and line breaks from each line's
  // text; a section or entry has its name and value trimmed, the value split at the first '=', an
  // entry may have an empty name, and comment, blank and other lines carry neither.
  const std::string text =
      "\xEF\xBB\xBF[ Design ]\r\n key = a = b \r\n; note=1\n\t\n[open\nword\n=empty key\nlast=1";
  const Expected expected[] = {
      {Kind::kSection, "Design", ""}, {Kind::kEntry, "key", "a = b"}, {Kind::kComment, "", ""},
      {Kind::kBlank, "", ""},         {Kind::kOther, "", ""},         {Kind::kOther, "", ""},
      {Kind::kEntry, "", "empty key"}, {Kind::kEntry, "last", "1"},
  };
  const std::vector<platform::IniLine> lines = platform::IniLines(text);
  // Asserted so that the loop below never indexes past expected.
  ASSERT_EQ(lines.size(), std::size(expected));
  for (std::size_t i = 0; i < lines.size(); ++i) {
    SCOPED_TRACE(std::string(lines[i].text));
    EXPECT_EQ(lines[i].number, static_cast<int>(i) + 1);
    EXPECT_EQ(lines[i].kind, expected[i].kind);
    EXPECT_EQ(lines[i].name, expected[i].name);
    EXPECT_EQ(lines[i].value, expected[i].value);
  }
  EXPECT_EQ(lines[0].text, "[ Design ]");
  // Empty text yields no lines at all, not one blank line.
  EXPECT_TRUE(platform::IniLines("").empty());
}

}  // namespace
