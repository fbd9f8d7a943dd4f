/*
 * Records each drawing call twice: once in a list of its own kind, kept in drawing units, and once
 * in the inked area and the extent, which later decide the tile grid and which tiles get printed.
 * Bytes lays the extent out on the paper as tiles and skips each tile the ink does not reach. For
 * each printed tile it draws the clipped drawing, then the frame and joins, then the footer, as
 * one page of the file. Every drawn coordinate passes through a Placement from units to points.
 * Texts are turned into what the font shows before they are measured or kept.
 */
#include "pdf/pdf_document.h"

#include <cmath>
#include <numbers>

#include "drawing/arc_geometry.h"
#include "drawing/ink.h"
#include "drawing/text_code_points.h"
#include "drawing/text_style.h"
#include "pdf/helvetica.h"
#include "pdf/pdf_file.h"

namespace pdf {
namespace {

// Bezier curves follow a circle to within 0.03 % of its radius over a
// quarter turn at most.
constexpr double kMaxCurveDegrees = 90;

double Mm(double millimetres) { return millimetres * drawing::kPointsPerMm; }

void StrokeColour(PageContent& page, const drawing::Rgb& colour) {
  page.StrokeColour(colour.red, colour.green, colour.blue);
}
void FillColour(PageContent& page, const drawing::Rgb& colour) {
  page.FillColour(colour.red, colour.green, colour.blue);
}
// Sets both colours, since lines are stroked and PDF text is painted with the fill colour by
// default.
void Ink(PageContent& page, const drawing::Rgb& colour) {
  StrokeColour(page, colour);
  FillColour(page, colour);
}

void Write(PageContent& page, const drawing::PageText& text) {
  if (text.centred) {
    page.CentredText(text.text, text.size, text.rotation, text.x, text.y);
  } else {
    page.Text(text.text, text.size, text.rotation, text.x, text.y);
  }
}

void Rectangle(PageContent& page, const drawing::PageRectangle& box) {
  page.Rectangle(box.x, box.y, box.width, box.height);
}

// Maps drawing units onto one page's points.
struct Placement {
  double scale;
  double offsetX;
  double offsetY;

  // Unit (0, 0) lands at (offsetX, offsetY); with scale 100 and offsetX 20, x = 1.5 lands at 170
  // points.
  double X(double x) const { return offsetX + x * scale; }
  double Y(double y) const { return offsetY + y * scale; }
};

void DrawArcCurves(PageContent& page, const Placement& at, double centreX, double centreY,
                   double radius, double startAngle, double sweep) {
  // The sweep is split into equal pieces of at most 90 degrees: 200 degrees gives 3 pieces of
  // 66.7, and 360 gives 4 of 90. The sweep must be above zero, since zero gives no pieces and the
  // step would divide by zero.
  const int pieces = static_cast<int>(std::ceil(sweep / kMaxCurveDegrees));
  const double step = sweep / pieces;
  // The control-handle length for a piece of `step` degrees, with pi / 720 being a quarter of the
  // step in radians; a 90-degree step gives about 0.5523 of the radius.
  const double handle = 4.0 / 3 * std::tan(step * std::numbers::pi / 720) * radius;
  drawing::Point from = drawing::PointOnCircle(centreX, centreY, radius, startAngle);
  page.MoveTo(at.X(from.x), at.Y(from.y));
  for (int i = 1; i <= pieces; ++i) {
    // The piece's end angles in radians, used only for the tangent directions at its two ends.
    const double a0 = (startAngle + (i - 1) * step) * std::numbers::pi / 180;
    const double a1 = (startAngle + i * step) * std::numbers::pi / 180;
    const drawing::Point to =
        drawing::PointOnCircle(centreX, centreY, radius, startAngle + i * step);
    // The handles lie along the counterclockwise tangent (-sin, cos): forward from the start
    // point, backward from the end point. They are worked out in units and placed afterwards, so
    // the scale applies to them too.
    page.CurveTo(at.X(from.x - handle * std::sin(a0)), at.Y(from.y + handle * std::cos(a0)),
                 at.X(to.x + handle * std::sin(a1)), at.Y(to.y - handle * std::cos(a1)), at.X(to.x),
                 at.Y(to.y));
    from = to;
  }
}

}  // namespace

// Both ends go into the extent and the line into the inked area, so the tiles cover it and the
// pages it crosses are printed.
void PdfDocument::AddLine(double startX, double startY, double endX, double endY) {
  lines_.push_back({startX, startY, endX, endY});
  inked_.AddLine(startX, startY, endX, endY);
  extent_.Include(startX, startY);
  extent_.Include(endX, endY);
}

// Kept apart from lines_ only so that DrawTile can stroke these with the thinner sub-hour width.
void PdfDocument::AddSubHourLine(double startX, double startY, double endX, double endY) {
  subHourLines_.push_back({startX, startY, endX, endY});
  inked_.AddLine(startX, startY, endX, endY);
  extent_.Include(startX, startY);
  extent_.Include(endX, endY);
}

void PdfDocument::AddArc(double centreX, double centreY, double radius, double startAngle,
                         double endAngle) {
  // Kept as a counterclockwise sweep from the start angle rather than an end angle, the form
  // DrawArcCurves, the inked area and the extent all take.
  const double sweep = drawing::CounterClockwiseSweep(startAngle, endAngle);
  arcs_.push_back({centreX, centreY, radius, startAngle, sweep});
  inked_.AddArc(centreX, centreY, radius, startAngle, sweep);
  extent_.IncludeArc(centreX, centreY, radius, startAngle, sweep);
}

void PdfDocument::AddText(const std::string& text, double rotation, double x, double y) {
  // Folded before measuring and keeping, so the width used for the ink and the extent is that of
  // the glyphs actually shown.
  const std::string ascii = ShownText(text);
  texts_.push_back({ascii, rotation, x, y});
  inked_.AddText(TextWidth(ascii, drawing::kTextHeight), drawing::kTextHeight, rotation, x, y);
  extent_.IncludeText(ascii, drawing::kTextHeight, rotation, x, y);
}

void PdfDocument::AddMarkLine(drawing::MarkKind kind, double startX, double startY, double endX,
                              double endY) {
  markLines_.push_back({kind, {startX, startY, endX, endY}});
  inked_.AddLine(startX, startY, endX, endY);
  extent_.Include(startX, startY);
  extent_.Include(endX, endY);
}

void PdfDocument::AddMarkCircle(drawing::MarkKind kind, double centreX, double centreY,
                                double radius) {
  markCircles_.push_back({kind, centreX, centreY, radius});
  inked_.AddArc(centreX, centreY, radius, 0, 360);
  extent_.IncludeArc(centreX, centreY, radius, 0, 360);
}

void PdfDocument::AddMarkText(drawing::MarkKind kind, const std::string& text, double rotation,
                              double x, double y) {
  const std::string ascii = ShownText(text);
  markTexts_.push_back({kind, {ascii, rotation, x, y}});
  inked_.AddText(TextWidth(ascii, drawing::kMarkTextHeight), drawing::kMarkTextHeight, rotation,
                 x, y);
  extent_.IncludeText(ascii, drawing::kMarkTextHeight, rotation, x, y);
}

void PdfDocument::DrawTile(PageContent& page, const drawing::TileLayout& layout, int column,
                           int row) const {
  // The page position of the drawing's origin for this column and row; whatever falls off this
  // tile lands outside the content area and is clipped.
  const Placement at{drawing::PointsPerUnit(gnomonLength_), layout.PageX(column, 0),
                     layout.PageY(row, 0)};
  // The clip keeps the drawing inside the content area; the matching Restore drops the clip before
  // the joins and footer are drawn.
  page.SaveClippedTo(layout.contentLeft, layout.contentBottom, layout.contentWidth,
                     layout.contentHeight);
  Ink(page, drawing::kDrawingInk);
  page.LineWidth(Mm(drawing::kPrintedLineWidthMm));
  page.RoundCaps();
  // Lines and arcs make one path with a single stroke at the end; an arc with no sweep is skipped
  // because DrawArcCurves needs a sweep above zero.
  for (const Line& line : lines_) {
    page.MoveTo(at.X(line.startX), at.Y(line.startY));
    page.LineTo(at.X(line.endX), at.Y(line.endY));
  }
  for (const Arc& arc : arcs_) {
    if (arc.sweep > 0) {
      DrawArcCurves(page, at, arc.centreX, arc.centreY, arc.radius, arc.startAngle, arc.sweep);
    }
  }
  page.Stroke();
  // The width is changed only when sub-hour lines exist, so an empty list adds nothing to the
  // stream.
  if (!subHourLines_.empty()) {
    page.LineWidth(Mm(drawing::kPrintedSubHourLineWidthMm));
    for (const Line& line : subHourLines_) {
      page.MoveTo(at.X(line.startX), at.Y(line.startY));
      page.LineTo(at.X(line.endX), at.Y(line.endY));
    }
    page.Stroke();
  }
  for (const Text& text : texts_) {
    // Text heights are in drawing units, so they are scaled to points like every coordinate.
    page.CentredText(text.text, drawing::kTextHeight * at.scale, text.rotation, at.X(text.x),
                     at.Y(text.y));
  }
  DrawMarks(page, at.scale, at.offsetX, at.offsetY);
  page.Restore();
}

// Thin lines, as the sub-hour lines are drawn, and small texts; the second
// half of the year's date lines apart, red and dashed.
void PdfDocument::DrawMarks(PageContent& page, double scale, double originX,
                            double originY) const {
  const Placement at{scale, originX, originY};
  // With no marks at all, the line width and ink are left as DrawTile set them.
  if (markLines_.empty() && markCircles_.empty() && markTexts_.empty()) return;
  page.LineWidth(Mm(drawing::kPrintedSubHourLineWidthMm));
  // Two passes: first the undashed kinds in the drawing ink, then the kinds DashedMark picks in
  // the second-half ink with a dash. Each pass strokes its own lines and circles before writing
  // its texts.
  for (const bool secondHalf : {false, true}) {
    if (secondHalf) {
      Ink(page, drawing::kSecondHalfInk);
      page.Dash(Mm(drawing::kMarkDashMm), Mm(drawing::kMarkDashMm));
    }
    for (const MarkLine& mark : markLines_) {
      if (drawing::DashedMark(mark.kind) != secondHalf) continue;
      page.MoveTo(at.X(mark.line.startX), at.Y(mark.line.startY));
      page.LineTo(at.X(mark.line.endX), at.Y(mark.line.endY));
    }
    for (const MarkCircle& circle : markCircles_) {
      if (drawing::DashedMark(circle.kind) != secondHalf) continue;
      DrawArcCurves(page, at, circle.centreX, circle.centreY, circle.radius, 0, 360);
    }
    page.Stroke();
    // Clears the dash after the dashed strokes so that later strokes are solid again.
    if (secondHalf) page.Dash(0, 0);
    for (const MarkText& mark : markTexts_) {
      if (drawing::DashedMark(mark.kind) != secondHalf) continue;
      page.CentredText(mark.text.text, drawing::kMarkTextHeight * at.scale, mark.text.rotation,
                       at.X(mark.text.x), at.Y(mark.text.y));
    }
  }
  // Puts back the drawing ink that the second pass replaced.
  Ink(page, drawing::kDrawingInk);
}

// The frame the drawing shows in, and a dashed line where each neighbour's
// edge goes, on the strip the two pages share.
void PdfDocument::DrawJoins(PageContent& page, const drawing::PageFurniture& furniture) const {
  StrokeColour(page, drawing::kGuideStroke);
  FillColour(page, drawing::kGuideFill);
  page.LineWidth(drawing::kGuideLineWidth);
  Rectangle(page, furniture.frame);
  page.Stroke();
  // Each overlap line is stroked before its caption is written, so each caption stays outside any
  // path.
  page.Dash(drawing::kOverlapDashOn, drawing::kOverlapDashOff);
  for (const drawing::OverlapLine& overlap : furniture.overlaps) {
    page.MoveTo(overlap.startX, overlap.startY);
    page.LineTo(overlap.endX, overlap.endY);
    page.Stroke();
    Write(page, overlap.caption);
  }
  // A dash of 0, 0 turns dashing back off, as in DrawMarks.
  page.Dash(0, 0);
}

// The page's name and number, the check bar with what to do with it, and on
// the first page the key.
void PdfDocument::DrawFooter(PageContent& page, const drawing::PageFurniture& furniture) const {
  FillColour(page, drawing::kFurnitureInk);
  Write(page, furniture.name);
  Write(page, furniture.number);
  // The check bar is a filled rectangle rather than a stroked one.
  Rectangle(page, furniture.checkBar);
  page.Fill();
  Write(page, furniture.checkCaption);
  Write(page, furniture.actualSize);
  if (furniture.key) DrawKey(page, *furniture.key);
}

void PdfDocument::DrawKey(PageContent& page, const drawing::AssemblyKey& key) const {
  FillColour(page, drawing::kFurnitureInk);
  Write(page, key.title);
  FillColour(page, drawing::kKeyShade);
  Rectangle(page, key.shaded);
  page.Fill();
  Ink(page, drawing::kFurnitureInk);
  page.LineWidth(drawing::kKeyLineWidth);
  for (const drawing::AssemblyKey::Cell& cell : key.cells) {
    Rectangle(page, cell.box);
    // A cell that is left out is crossed by both of its diagonals before the stroke.
    if (cell.leftOut) {
      const drawing::PageRectangle& box = cell.box;
      page.MoveTo(box.x, box.y);
      page.LineTo(box.x + box.width, box.y + box.height);
      page.MoveTo(box.x, box.y + box.height);
      page.LineTo(box.x + box.width, box.y);
    }
    page.Stroke();
    Write(page, cell.name);
  }
}

std::string PdfDocument::Bytes() const {
  const drawing::TileLayout layout =
      drawing::LayOutTiles(drawing::ExtentOnPaper(extent_, gnomonLength_), paper_);
  // One flag per tile, row by row: with 3 columns, row 1 column 2 is entry 5.
  const std::vector<bool> printed =
      drawing::PrintedPages(layout, inked_, drawing::PointsPerUnit(gnomonLength_));
  PdfFile file;
  for (int row = 0; row < layout.rows; ++row) {
    for (int column = 0; column < layout.columns; ++column) {
      if (!printed[static_cast<std::size_t>(row * layout.columns + column)]) continue;
      PageContent page;
      DrawTile(page, layout, column, row);
      // The furniture is given the whole list of printed flags, not just this page's flag.
      const drawing::PageFurniture furniture =
          drawing::FurnitureOfPage(layout, paper_, printed, column, row);
      DrawJoins(page, furniture);
      DrawFooter(page, furniture);
      // Pages go into the file in the order the loops visit them, row by row, with skipped tiles
      // leaving no gap.
      file.AddPage(layout.sheet, page.Stream());
    }
  }
  return file.Bytes();
}

}  // namespace pdf
