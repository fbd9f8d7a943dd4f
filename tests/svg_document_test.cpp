#include "svg/svg_document.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "svg/svg_number.h"
#include "svg_picture.h"

namespace {

using DrawingPoint = std::pair<double, double>;

struct ArcCase {
  const char* name;
  double start;
  double end;
  // The large-arc flag of each SVG arc segment.
  std::string largeArcFlags;
  // Points of the circle, in drawing units, that the arc passes and the
  // view box must hold although they are no end points.
  std::vector<DrawingPoint> passes;
};

DrawingPoint OnUnitCircle(double degrees) {
  const double radians = degrees * std::numbers::pi / 180;
  return {std::cos(radians), std::sin(radians)};
}

TEST(SvgDocument, DrawsArcsCounterClockwiseWithTheirWholeExtent) {
  const ArcCase cases[] = {
      {"quarter", 0, 90, "0", {}},
      {"half over the top", 0, 180, "0", {{0, 1}}},
      {"three quarters", 90, 0, "1", {{-1, 0}, {0, -1}}},
      {"through zero", 350, 10, "0", {{1, 0}}},
      {"no sweep", 0, 0, "0", {}},
      {"full turn", 0, 360, "00", {{-1, 0}, {0, 1}, {0, -1}}},
  };
  for (const ArcCase& c : cases) {
    svg::SvgDocument document(drawing::PrintLength{});
    document.AddArc(0, 0, 1, c.start, c.end);
    const Picture picture = ReadPicture(document.Bytes());
    ASSERT_EQ(picture.arcs.size(), 1u) << c.name;
    const PictureArc& arc = picture.arcs[0];
    const auto [startX, startY] = OnUnitCircle(c.start);
    EXPECT_NEAR(arc.startX, startX, 1e-10) << c.name;
    EXPECT_NEAR(arc.startY, -startY, 1e-10) << c.name;
    ASSERT_EQ(arc.segments.size(), c.largeArcFlags.size()) << c.name;
    for (std::size_t i = 0; i < arc.segments.size(); ++i) {
      EXPECT_EQ(arc.segments[i].largeArc, c.largeArcFlags[i] == '1') << c.name;
      EXPECT_FALSE(arc.segments[i].positiveSweep) << c.name;
      EXPECT_EQ(arc.segments[i].radiusX, 1) << c.name;
    }
    const auto [endX, endY] = OnUnitCircle(c.end);
    EXPECT_NEAR(arc.segments.back().x, endX, 1e-10) << c.name;
    EXPECT_NEAR(arc.segments.back().y, -endY, 1e-10) << c.name;
    const double* box = picture.viewBox;
    for (auto [x, y] : c.passes) {
      EXPECT_TRUE(x >= box[0] && x <= box[0] + box[2] && -y >= box[1] && -y <= box[1] + box[3])
          << c.name << " misses (" << x << ", " << y << ")";
    }
  }
}

TEST(SvgDocument, KeepsTextsThatLookLikeMarkup) {
  const std::string text = "<b>5 & 6</b> 51'32'0.00\"";
  svg::SvgDocument document(drawing::PrintLength{});
  document.AddText(text, 0, 1, 1);
  const Picture picture = ReadPicture(document.Bytes());
  ASSERT_EQ(picture.texts.size(), 1u);
  EXPECT_EQ(picture.texts[0].text, text);
}

// Each kind of mark stands in groups of its own, named as the DXF layers
// are, its texts smaller than the drawing's; the second half of the
// year's date lines red and dashed. Without marks there are no such
// groups.
TEST(SvgDocument, GroupsEachKindOfMarkApart) {
  svg::SvgDocument plain(drawing::PrintLength{});
  plain.AddLine(0, 0, 0, 1);
  EXPECT_EQ(plain.Bytes().find("id="), std::string::npos);

  svg::SvgDocument document(drawing::PrintLength{});
  document.AddMarkLine(drawing::MarkKind::DatesSecondHalf, 0, 0.5, 0.25, 0.5);
  document.AddMarkText(drawing::MarkKind::DatesSecondHalf, "Dec 1", 0, 0, 0.55);
  document.AddMarkCircle(drawing::MarkKind::Nodus, 2.5, 0.6, 0.02);
  const std::string bytes = document.Bytes();
  const std::size_t lines = bytes.find("<g id=\"dates-second-half-lines\"");
  ASSERT_NE(lines, std::string::npos);
  const std::string linesGroup = bytes.substr(lines, bytes.find('>', lines) - lines);
  EXPECT_NE(linesGroup.find("stroke=\"#FF0000\""), std::string::npos) << linesGroup;
  EXPECT_NE(linesGroup.find("stroke-dasharray=\"0.02\""), std::string::npos) << linesGroup;
  const std::size_t texts = bytes.find("<g id=\"dates-second-half-texts\"");
  ASSERT_NE(texts, std::string::npos);
  EXPECT_NE(bytes.find("font-size=\"45\"", texts), std::string::npos);
  EXPECT_NE(bytes.find("<g id=\"nodus-lines\""), std::string::npos);
  EXPECT_NE(bytes.find("<circle cx=\"2.5\" cy=\"-0.6\" r=\"0.02\"/>"), std::string::npos);
}

TEST(SvgDocument, RefusesNumbersNoReaderAccepts) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double infinity = std::numeric_limits<double>::infinity();
  svg::SvgDocument document(drawing::PrintLength{});
  EXPECT_THROW(document.AddLine(0, nan, 1, 1), std::domain_error);
  EXPECT_THROW(document.AddArc(0, 0, infinity, 0, 90), std::domain_error);
  EXPECT_THROW(document.AddText("12", 0, -infinity, 0), std::domain_error);
}

// A text's quotes are written as "&quot;", as every picture has held them:
// the caption's seconds (0.00") are in every drawing.
TEST(SvgDocument, WritesATextsQuotesAsEntities) {
  svg::SvgDocument document(drawing::PrintLength{});
  document.AddText("51'32'0.00\" N", 0, 1, 1);
  EXPECT_NE(document.Bytes().find(">51'32'0.00&quot; N</text>"), std::string::npos);
}

// A size on paper keeps twelve significant digits at most and no run of
// seven 0s or 9s, the noise of binary arithmetic; a clean size keeps the
// digits SvgNumber writes.
TEST(SvgSize, DropsTheArithmeticsNoise) {
  struct Case {
    double size;
    const char* text;
  };
  const Case cases[] = {
      {4099999.9999999995, "4100000"},
      {999999.0 * 5.37, "5369994.63"},
      {1.00000001, "1"},
      {2.99999996, "3"},
      {9999999.6, "10000000"},
      {0.30000000000000004, "0.3"},
      {123456.789012345, "123456.789012"},
      {537, "537"},
      {0.00537, "0.00537"},
      {662962.95693, "662962.95693"},
      {6.62962957, "6.62962957"},
      {0.0012345678901, "0.0012345679"},
      {1000001, "1000001"},
  };
  for (const Case& c : cases) EXPECT_EQ(svg::SvgSize(c.size), c.text) << c.text;
}

}  // namespace
