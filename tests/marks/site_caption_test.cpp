// The caption that names a dial's place and clock: its text, where it
// stands, and a place's letters as each format can show them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "design/run/design_run.h"
#include "design/marks/site_caption.h"
#include "drawing/text_outline.h"
#include "drawing/text_style.h"
#include "dxf/dxf_writer.h"
#include "pdf/pdf_document.h"
#include "recording_sink.h"
#include "svg/svg_document.h"

namespace {

using design::DialZone;

TEST(SiteCaption, NamesTheSiteAndTheClockTheDialReads) {
  struct Case {
    double latitude;
    double longitude;  // west positive
    DialZone zone;
    std::string place;
    std::string caption;
  };
  const Case cases[] = {
      {-34.9287, -138.5986, DialZone::Named("Australia/Adelaide", 570, 630), "",
       "34'55'43.32\" S  138'35'54.96\" E  Australia/Adelaide (UTC+9:30)"},
      {-31.5553, -159.0821, DialZone::Named("Australia/Lord_Howe", 630, 660, true), "",
       "31'33'19.08\" S  159'4'55.56\" E  Australia/Lord_Howe (summer time, UTC+11)"},
      // Casablanca keeps UTC+1 most of the year: its second clock is no
      // summer time.
      {33.5883, 7.6114, DialZone::Named("Africa/Casablanca", 60, 0, true), "",
       "33'35'17.88\" N  7'36'41.04\" W  Africa/Casablanca (the other clock, UTC+0)"},
      {27.7172, -85.324, DialZone::Offset(345), "", "27'43'1.92\" N  85'19'26.40\" E  UTC+5:45"},
      {47.5615, 52.7126, DialZone::Offset(-210, true), "",
       "47'33'41.40\" N  52'42'45.36\" W  UTC-2:30 (summer time)"},
      {-34.9287, -138.5986, DialZone::Gmt(10), "Adelaide, South Australia, Australia",
       "Adelaide, South Australia, Australia  34'55'43.32\" S  138'35'54.96\" E  UTC+10"},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(design::WantsSiteCaption(c.zone, c.place)) << c.caption;
    EXPECT_EQ(design::SiteCaptionText(c.latitude, c.longitude, c.zone, c.place), c.caption);
  }
  // A whole-hour clock, typed as one, draws what it always drew.
  for (const DialZone& zone : {DialZone::Gmt(5), DialZone::Offset(-300, true),
                               DialZone::NotChosen(), DialZone::LocalApparentTime()}) {
    EXPECT_FALSE(design::WantsSiteCaption(zone, ""));
  }
}

design::DesignInputs Inputs(const char* latitude, DialZone zone, std::string place) {
  return {{"-138", "35", "54.96"}, {latitude, "0", "0"}, std::move(zone), std::move(place)};
}

// Below the "Dial" caption, at the text height, clear of every other text,
// even where the angle table's rows reach down beside it.
TEST(SiteCaption, StandsBelowTheDialCaptionClearOfEveryText) {
  design::DialOptions everything;
  everything.dateLines = design::DateLineSet::Months;
  everything.analemma = design::AnalemmaTimes::EveryHour;
  everything.dualNumerals = true;
  everything.correctionTable = true;
  const std::string longPlace(70, 'x');
  for (const char* latitude : {"-35", "65", "-65"}) {
    SCOPED_TRACE(latitude);
    RecordingSink sink;
    design::DrawDesign(Inputs(latitude, DialZone::Named("Zone/Name", 570, 630), longPlace), ".",
                       sink, everything);
    std::vector<drawing::TextOutline> others;
    const RecordedEntity* caption = nullptr;
    for (const RecordedEntity& e : sink.entities) {
      const bool mark = e.kind == RecordedEntity::MarkText;
      if (e.kind != RecordedEntity::Text && !mark) continue;
      if (e.text.starts_with(longPlace)) {
        caption = &e;
        continue;
      }
      others.push_back(drawing::OutlineOfText(
          e.text, mark ? drawing::kMarkTextHeight : drawing::kTextHeight, e.rotation, e.x1, e.y1));
    }
    ASSERT_NE(caption, nullptr);
    EXPECT_LE(caption->y1, -0.7);
    EXPECT_EQ(caption->rotation, 0);
    const drawing::TextOutline outline =
        drawing::OutlineOfText(caption->text, drawing::kTextHeight, 0, caption->x1, caption->y1);
    EXPECT_NEAR(drawing::BoxOf(outline).left, -0.6, 1e-12);
    for (const drawing::TextOutline& other : others) {
      EXPECT_FALSE(drawing::OutlinesOverlap(outline, other));
    }
  }
}

bool AllAscii(const std::string& bytes) {
  for (const char c : bytes) {
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  }
  return true;
}

// UTF-8 in the SVG, the \U+XXXX escapes in the DXF's text, and in the
// PDF, whose Helvetica shows ASCII only, the letters without their marks.
TEST(SiteCaption, WritesAPlacesLettersAsEachFormatShowsThem) {
  const std::string place = "S\u00e3o Jos\u00e9, \u0141\u00f3d\u017a, Stra\u00dfe";
  dxf::DxfWriter dxf;
  svg::SvgDocument svg{drawing::PrintLength{}};
  pdf::PdfDocument pdf{drawing::PrintLength{}, drawing::Paper::A4};
  for (drawing::DrawingDocument* document : std::vector<drawing::DrawingDocument*>{&dxf, &svg, &pdf}) {
    design::DrawDesign(Inputs("-35", DialZone::Offset(570), place), ".", *document);
  }
  const std::string dxfBytes = dxf.Bytes();
  EXPECT_NE(dxfBytes.find("S\\U+00E3o Jos\\U+00E9, \\U+0141\\U+00F3d\\U+017A, Stra\\U+00DFe  "),
            std::string::npos);
  EXPECT_TRUE(AllAscii(dxfBytes));
  EXPECT_NE(svg.Bytes().find(">" + place + "  "), std::string::npos);
  EXPECT_NE(pdf.Bytes().find("(Sao Jose, Lodz, Strasse  "), std::string::npos);
}

}  // namespace
