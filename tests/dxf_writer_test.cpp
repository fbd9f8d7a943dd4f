#include "dxf/dxf_writer.h"
#include "drawing/fixed_text.h"
#include "dxf/line_buffer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr std::size_t kHeaderLines = 10;
constexpr std::size_t kFooterLines = 4;

// Every line of the file, each of which must end in CR LF.
std::vector<std::string> FileLines(const dxf::DxfWriter& writer) {
  const std::string bytes = writer.Bytes();
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = bytes.find("\r\n", start)) != std::string::npos; start = end + 2) {
    lines.push_back(bytes.substr(start, end - start));
  }
  EXPECT_EQ(start, bytes.size()) << "the last line does not end in CR LF";
  return lines;
}

// The lines the entities added, between the header and the footer.
std::vector<std::string> Lines(const dxf::DxfWriter& writer) {
  const std::vector<std::string> lines = FileLines(writer);
  return {lines.begin() + kHeaderLines, lines.end() - kFooterLines};
}

TEST(DxfWriter, WritesTheLineRecord) {
  dxf::DxfWriter writer;
  writer.AddLine(0, 0, 0, 1);
  EXPECT_EQ(Lines(writer), (std::vector<std::string>{" 0", "LINE", " 8", "SUNDIAL", "62", "5", "10",
                                                     "0.0000000000", "20", "0.0000000000", "11",
                                                     "0.0000000000", "21", "1.0000000000"}));
}

TEST(DxfWriter, WritesTheArcRecordWithCoordinateFormAngles) {
  dxf::DxfWriter writer;
  writer.AddArc(2, 0, 0.15, 0, 51.53333333333333);
  EXPECT_EQ(Lines(writer),
            (std::vector<std::string>{" 0", "ARC", " 8", "SUNDIAL", "62", "5", "10", "2.0000000000",
                                      "20", "0.0000000000", "40", "0.1500000000", "50",
                                      "0.0000000000", "51", "51.5333333300"}));
}

TEST(DxfWriter, WritesTheTextRecordWithBothAlignmentPoints) {
  dxf::DxfWriter writer;
  writer.AddText("Angle = 51'32'0.00\"", 0, 2.5, -0.4);
  EXPECT_EQ(Lines(writer), (std::vector<std::string>{
                               " 0", "TEXT", " 8", "SUNDIAL", "62", "5", "40", "0.075", "50", "0",
                               "72", "1", "1", "Angle = 51'32'0.00\"", "10", "2.5000000000", "20",
                               "-0.4000000000", "11", "2.5000000000", "21", "-0.4000000000"}));
  dxf::DxfWriter turned;
  turned.AddText("7", 270, -0.59, 0);
  EXPECT_EQ(Lines(turned)[9], "270");
}

// Each kind of mark on its own layer, the second half of the year's date
// lines in red, the circle a CIRCLE, the texts at the smaller height; at
// true size the circle and the text height scale with the rest.
TEST(DxfWriter, WritesEachKindOfMarkOnItsOwnLayer) {
  struct Case {
    drawing::MarkKind kind;
    const char* layer;
    const char* colour;
  };
  const Case cases[] = {{drawing::MarkKind::DatesFirstHalf, "DATES", "5"},
                        {drawing::MarkKind::DatesSecondHalf, "DATES", "1"},
                        {drawing::MarkKind::Analemma, "ANALEMMA", "5"},
                        {drawing::MarkKind::DualNumerals, "DUAL_NUMERALS", "5"},
                        {drawing::MarkKind::Nodus, "NODUS", "5"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.layer);
    dxf::DxfWriter writer;
    writer.AddMarkLine(c.kind, 0, 0.5, 0.25, 0.5);
    writer.AddMarkText(c.kind, "Jun 21", 0, 0, 0.6);
    const std::vector<std::string> lines = Lines(writer);
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 6),
              (std::vector<std::string>{" 0", "LINE", " 8", c.layer, "62", c.colour}));
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 14, lines.begin() + 22),
              (std::vector<std::string>{" 0", "TEXT", " 8", c.layer, "62", c.colour, "40",
                                        "0.045"}));
  }
  dxf::DxfWriter scaled(drawing::PrintLength{200, drawing::LengthUnit::Millimetre});
  scaled.AddMarkCircle(drawing::MarkKind::Nodus, 2.5, 0.6, 0.02);
  scaled.AddMarkText(drawing::MarkKind::Nodus, "Nodus", 0, 2.5, -0.6);
  const std::vector<std::string> lines = FileLines(scaled);
  const auto circle = std::find(lines.begin(), lines.end(), "CIRCLE");
  ASSERT_NE(circle, lines.end());
  EXPECT_EQ(std::vector<std::string>(circle, circle + 11),
            (std::vector<std::string>{"CIRCLE", " 8", "NODUS", "62", "5", "10", "500.0000000000",
                                      "20", "120.0000000000", "40", "4.0000000000"}));
  EXPECT_EQ(*(std::find(circle, lines.end(), "TEXT") + 6), "9.0000000000");
}

TEST(DxfWriter, FramesTheEntitiesSectionAndEndsEveryLineInCrLf) {
  const dxf::DxfWriter writer;
  const std::vector<std::string> lines = FileLines(writer);
  ASSERT_EQ(lines.size(), 14u);
  EXPECT_EQ(lines[0], "999");
  EXPECT_EQ(lines[1], "DXF File Produced by Quennet's Ziradadozo Rezudor Program");
  EXPECT_EQ(lines[4], "999");
  EXPECT_EQ(lines[5].rfind("e-mail: ", 0), 0u);
  EXPECT_EQ(std::vector<std::string>(lines.begin() + 6, lines.end()),
            (std::vector<std::string>{" 0", "SECTION", " 2", "ENTITIES", " 0", "ENDSEC", " 0", "EOF"}));

  std::string expected;
  for (const std::string& line : lines) expected += line + "\r\n";
  EXPECT_EQ(writer.Bytes(), expected);
  for (char c : writer.Bytes()) EXPECT_TRUE(c > 0 && c < 127) << int(c);
}

// A number CAD programs cannot read is refused, never written: a line
// scaled beyond the largest double, a point that is no number, an angle.
TEST(DxfWriter, RefusesANumberItCannotWrite) {
  dxf::DxfWriter huge({1e306, drawing::LengthUnit::Millimetre});
  EXPECT_THROW(huge.AddLine(0, 0, -1000, 1), std::domain_error);
  dxf::DxfWriter plain;
  EXPECT_THROW(plain.AddLine(0, 0, std::nan(""), 1), std::domain_error);
  EXPECT_THROW(plain.AddArc(0, 0, 1, 0, HUGE_VAL), std::domain_error);
  EXPECT_THROW(plain.AddText("x", std::nan(""), 0, 0), std::domain_error);
}

// The text outgrows the room set aside (and a buffer with none), keeping
// every line it had, and always has room for its closing lines.
TEST(LineBuffer, KeepsEveryLineAsItGrows) {
  for (const std::size_t room : {std::size_t{0}, std::size_t{3}}) {
    dxf::LineBuffer lines(room);
    std::string expected;
    for (int i = 0; i < 1000; ++i) {
      const std::string number = std::to_string(i);
      lines.Add(number);
      lines.Add("10", number + ".5");
      // Number texts are copied with their room: the bytes beyond each must
      // not show, nor stop the buffer from growing.
      lines.AddAll("20", drawing::NumberText(number), "21", std::string_view("x"),
                   drawing::NumberText(number + "0"));
      expected += number + "\r\n10\r\n" + number + ".5\r\n20\r\n" + number + "\r\n21\r\nx\r\n" +
                  number + "0\r\n";
    }
    EXPECT_EQ(lines.Text(), expected) << "room " << room;
    // A closing tail shown after the text is not part of it.
    EXPECT_EQ(lines.TextFollowedBy("EOF\r\n"), expected + "EOF\r\n");
    lines.Add("next");
    EXPECT_EQ(lines.Text(), expected + "next\r\n");
  }
}

}  // namespace
