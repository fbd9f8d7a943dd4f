/*
 * Lays out the analemmatic dial as a PDF layout plan. The Add* drawing calls only record segments,
 * circles and labels in drawing units, and TakeDial separately records the table rows. Bytes()
 * does all the page work on each call. It measures the recorded extent, fits it into a box under
 * the title on the first page, and strokes and labels it. It then writes the rows in columns that
 * run on to further pages, reading the recorded state without changing it.
 */
#include "analemmatic/layout_plan.h"

#include <algorithm>
#include <cmath>

#include "analemmatic/ground_points.h"
#include "drawing/decimal_digits.h"
#include "drawing/text_code_points.h"
#include "drawing/text_outline.h"
#include "drawing/text_style.h"
#include "pdf/page_content.h"
#include "pdf/pdf_file.h"

namespace analemmatic {
namespace {

constexpr double kMargin = 36;
// The share of the first page's height the drawing may take.
constexpr double kDrawingShare = 0.58;
constexpr double kTitleSize = 12;
constexpr double kRowSize = 8;
constexpr double kRowStep = 10.5;
constexpr double kColumnWidth = 250;
constexpr double kLineWidth = 0.5;
// A full circle as four Bézier quarters.
constexpr double kQuarterArc = 0.5522847498;

// Decimals enough for a millimetre in each unit.
int DecimalsFor(const std::optional<DialScale>& scale) {
  // With no size, distances stay in M with four decimals.
  if (!scale) return 4;
  switch (scale->unit) {
    case GroundUnit::Millimetre:
      return 0;
    case GroundUnit::Centimetre:
    case GroundUnit::Inch:
      return 1;
    case GroundUnit::Metre:
    case GroundUnit::Foot:
      break;
  }
  return 3;
}

struct Fit {
  double scale;
  double offsetX;
  double offsetY;
  // Maps a drawing coordinate to the page: page = offset + scale × drawing.
  double X(double x) const { return offsetX + scale * x; }
  double Y(double y) const { return offsetY + scale * y; }
};

}  // namespace

void LayoutPlan::TakeDial(const AnalemmaticDial& dial, const std::optional<DialScale>& scale) {
  const double k = scale ? scale->units : 1;
  const int decimals = DecimalsFor(scale);
  unitName_ = scale ? std::string(GroundUnitSymbol(scale->unit)) : "M";
  rows_.clear();
  const auto add = [&](std::string mark, drawing::Point at) {
    // Adding 0.0 turns a negative zero into a positive one, so a mark on an axis never prints as
    // "-0".
    rows_.push_back({std::move(mark), drawing::FormatFixed(k * at.x + 0.0, decimals),
                     drawing::FormatFixed(k * at.y + 0.0, decimals)});
  };
  for (const HourMark& mark : dial.hours) add(ClockText(mark.clockMinutes), mark.at);
  for (const DateMark& date : dial.dates) add("stand on " + date.label, {0, date.north});
}

void LayoutPlan::AddLine(double startX, double startY, double endX, double endY) {
  segments_.push_back({startX, startY, endX, endY});
}

void LayoutPlan::AddSubHourLine(double startX, double startY, double endX, double endY) {
  AddLine(startX, startY, endX, endY);
}

// The angles are dropped: each arc is recorded and drawn as a whole circle.
void LayoutPlan::AddArc(double centreX, double centreY, double radius, double, double) {
  circles_.push_back({centreX, centreY, radius});
}

void LayoutPlan::AddText(const std::string& text, double, double x, double y) {
  // The rotation is dropped and the height fixed at kTextHeight in drawing units, so it scales
  // with the drawing in Bytes().
  labels_.push_back({drawing::FoldedToAscii(text), drawing::kTextHeight, x, y});
}

void LayoutPlan::AddMarkLine(drawing::MarkKind, double startX, double startY, double endX,
                             double endY) {
  AddLine(startX, startY, endX, endY);
}

void LayoutPlan::AddMarkCircle(drawing::MarkKind, double centreX, double centreY, double radius) {
  circles_.push_back({centreX, centreY, radius});
}

void LayoutPlan::AddMarkText(drawing::MarkKind, const std::string& text, double, double x,
                             double y) {
  labels_.push_back({drawing::FoldedToAscii(text), drawing::kMarkTextHeight, x, y});
}

std::string LayoutPlan::Bytes() const {
  const drawing::SheetSize sheet = drawing::UprightSize(paper_);
  // The drawing's extent, texts included.
  double left = 0, right = 0, bottom = 0, top = 0;
  const auto include = [&](double x, double y) {
    left = std::min(left, x);
    right = std::max(right, x);
    bottom = std::min(bottom, y);
    top = std::max(top, y);
  };
  for (const Segment& s : segments_) {
    include(s.x1, s.y1);
    include(s.x2, s.y2);
  }
  for (const Circle& c : circles_) {
    include(c.x - c.radius, c.y - c.radius);
    include(c.x + c.radius, c.y + c.radius);
  }
  for (const Label& label : labels_) {
    for (const drawing::Point& corner :
         drawing::OutlineOfText(label.text, label.height, 0, label.x, label.y)) {
      include(corner.x, corner.y);
    }
  }
  const double boxWidth = sheet.width - 2 * kMargin;
  const double boxTop = sheet.height - kMargin - 2 * kTitleSize;
  const double boxHeight = kDrawingShare * sheet.height - 2 * kTitleSize;
  // The smaller of the two ratios fits both ways, and the 1e-9 floor keeps an empty or flat extent
  // from dividing by zero. For example, a box 500 wide and 300 high over an extent 10 by 4 gives
  // min(50, 75) = 50.
  const double scale =
      std::min(boxWidth / std::max(right - left, 1e-9), boxHeight / std::max(top - bottom, 1e-9));
  // offsetX centres the drawing across the box; offsetY puts its top edge on boxTop.
  const Fit at{scale, kMargin + (boxWidth - scale * (right - left)) / 2 - scale * left,
               boxTop - scale * top};

  pdf::PdfFile file;
  pdf::PageContent page;
  page.FillColour(0, 0, 0);
  page.Text("Layout plan of the analemmatic dial", kTitleSize, 0, kMargin,
            sheet.height - kMargin - kTitleSize);
  page.StrokeColour(0, 0, 0);
  page.LineWidth(kLineWidth);
  for (const Segment& s : segments_) {
    page.MoveTo(at.X(s.x1), at.Y(s.y1));
    page.LineTo(at.X(s.x2), at.Y(s.y2));
  }
  for (const Circle& c : circles_) {
    const double r = c.radius * scale;
    const double k = kQuarterArc * r;
    const double x = at.X(c.x);
    const double y = at.Y(c.y);
    page.MoveTo(x + r, y);
    page.CurveTo(x + r, y + k, x + k, y + r, x, y + r);
    page.CurveTo(x - k, y + r, x - r, y + k, x - r, y);
    page.CurveTo(x - r, y - k, x - k, y - r, x, y - r);
    page.CurveTo(x + k, y - r, x + r, y - k, x + r, y);
  }
  // One stroke draws every segment and circle path built above.
  page.Stroke();
  for (const Label& label : labels_) {
    page.CentredText(label.text, label.height * scale, 0, at.X(label.x), at.Y(label.y));
  }

  // The table, in columns, from under the drawing and then page after page.
  const std::string heading = "Mark, and its distance east and north of the centre (" + unitName_ +
                              "; negative: west, south)";
  // The table begins one title size under the drawing's box.
  double tableTop = boxTop - boxHeight - kTitleSize;
  page.Text(heading, kRowSize + 1, 0, kMargin, tableTop);
  tableTop -= 1.5 * kRowStep;
  double y = tableTop;
  double x = kMargin;
  for (const Row& row : rows_) {
    // Below the bottom margin, the next row starts a new column at the table's top.
    if (y < kMargin) {
      x += kColumnWidth;
      y = tableTop;
      // When that column would pass the sheet's right edge, the page is finished and a fresh one
      // starts at its top, without the heading.
      if (x + kColumnWidth > sheet.width) {
        file.AddPage(sheet, page.Stream());
        page = pdf::PageContent();
        page.FillColour(0, 0, 0);
        tableTop = sheet.height - kMargin - kRowSize;
        x = kMargin;
        y = tableTop;
      }
    }
    page.Text(drawing::FoldedToAscii(row.mark), kRowSize, 0, x, y);
    page.Text(row.east, kRowSize, 0, x + 130, y);
    page.Text(row.north, kRowSize, 0, x + 190, y);
    y -= kRowStep;
  }
  // The last page is always added, so a plan with no rows still has its drawing page.
  file.AddPage(sheet, page.Stream());
  return file.Bytes();
}

}  // namespace analemmatic
