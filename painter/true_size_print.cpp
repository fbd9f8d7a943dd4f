/*
 * Prints a painted drawing at true size across tiles of one paper size. The tile layout comes from
 * the drawing's extent converted to paper, and tiles that no ink reaches are skipped. Each kept
 * page gets its share of the drawing, clipped to the content area, then its furniture. Everything
 * on a page is placed in points from the paper's lower left corner with y up, and the drawing is
 * scaled inside that by points per drawing unit. Pen widths are given in millimetres and divided
 * back into drawing units, since the tile's scale enlarges them with the drawing.
 */
#include "painter/true_size_print.h"

#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <algorithm>
#include <stdexcept>

#include "drawing/ink.h"
#include "drawing/inked_area.h"
#include "drawing/page_furniture.h"
#include "drawing/tile_layout.h"
#include "painter/ink_colour.h"
#include "painter/painted_drawing.h"
#include "painter/painter_text.h"

namespace painter {
namespace {

// Any value without its own case, A4 included, falls through to A4.
QPageSize::PageSizeId SizeId(drawing::Paper paper) {
  switch (paper) {
    case drawing::Paper::Letter:
      return QPageSize::Letter;
    case drawing::Paper::A3:
      return QPageSize::A3;
    case drawing::Paper::A4:
      break;
  }
  return QPageSize::A4;
}

// The printed strokes, their widths given on paper, in drawing units.
Strokes PrintedStrokes(const drawing::PrintLength& gnomonLength) {
  // unitMm is how many millimetres one drawing unit spans once printed, so a width in millimetres
  // divided by it is the pen width in drawing units. With a 50 mm unit, a 0.5 mm line becomes a
  // 0.01-unit pen.
  const double unitMm = drawing::Millimetres(gnomonLength);
  auto pen = [&](const drawing::Rgb& ink, double widthMm) {
    QPen stroke(ColourOf(ink), widthMm / unitMm);
    stroke.setCapStyle(Qt::RoundCap);
    return stroke;
  };
  Strokes strokes{pen(drawing::kDrawingInk, drawing::kPrintedLineWidthMm),
                  pen(drawing::kDrawingInk, drawing::kPrintedSubHourLineWidthMm),
                  {}};
  for (std::size_t kind = 0; kind < kMarkKinds; ++kind) {
    const auto markKind = static_cast<drawing::MarkKind>(kind);
    strokes.marks[kind] = pen(drawing::InkOf(markKind), drawing::kPrintedSubHourLineWidthMm);
    if (drawing::DashedMark(markKind)) {
      // Qt counts dashes in line widths.
      const double dash = drawing::kMarkDashMm / drawing::kPrintedSubHourLineWidthMm;
      strokes.marks[kind].setCapStyle(Qt::FlatCap);
      strokes.marks[kind].setDashPattern({dash, dash});
    }
  }
  return strokes;
}

// Points from the paper's lower left corner, y up, on the device.
QTransform PageTransform(const QPagedPaintDevice& device) {
  // Qt paints from the paint rectangle's top left, inside the margins, with y down. Applied from
  // the last call back: y flips, moves down by the paper's height, shifts by the margin origin,
  // then scales points to device pixels at 72 per inch. On A4 at 300 dpi with no margin, paper
  // point (0,0) lands at device y ≈ 3508.
  const QPageLayout page = device.pageLayout();
  const QRectF paper = page.fullRect(QPageLayout::Point);
  const QPointF origin = page.paintRect(QPageLayout::Point).topLeft();
  QTransform transform;
  transform.scale(device.logicalDpiX() / 72.0, device.logicalDpiY() / 72.0);
  transform.translate(-origin.x(), -origin.y());
  transform.translate(0, paper.height());
  transform.scale(1, -1);
  return transform;
}

void Write(QPainter& painter, const drawing::PageText& text) {
  PaintText(painter, QString::fromStdString(text.text), text.size, text.rotation, text.x, text.y,
            text.centred);
}

QRectF RectOf(const drawing::PageRectangle& box) {
  return QRectF(box.x, box.y, box.width, box.height);
}

// The shade is filled before the cells, so boxes, crosses and names draw over it. A left-out
// page's cell is crossed by both diagonals. Widths are in page points here.
void PaintKey(QPainter& painter, const drawing::AssemblyKey& key) {
  painter.setPen(ColourOf(drawing::kFurnitureInk));
  Write(painter, key.title);
  painter.fillRect(RectOf(key.shaded), ColourOf(drawing::kKeyShade));
  painter.setPen(QPen(ColourOf(drawing::kFurnitureInk), drawing::kKeyLineWidth));
  for (const drawing::AssemblyKey::Cell& cell : key.cells) {
    const QRectF box = RectOf(cell.box);
    painter.drawRect(box);
    if (cell.leftOut) {
      painter.drawLine(box.topLeft(), box.bottomRight());
      painter.drawLine(box.bottomLeft(), box.topRight());
    }
    Write(painter, cell.name);
  }
}

void PaintFurniture(QPainter& painter, const drawing::PageFurniture& furniture) {
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(ColourOf(drawing::kGuideStroke), drawing::kGuideLineWidth));
  painter.drawRect(RectOf(furniture.frame));
  // Qt counts dashes in pen widths, so the on and off lengths are divided by the line width to
  // keep them in points.
  QPen overlap(ColourOf(drawing::kGuideStroke), drawing::kGuideLineWidth);
  overlap.setDashPattern({drawing::kOverlapDashOn / drawing::kGuideLineWidth,
                          drawing::kOverlapDashOff / drawing::kGuideLineWidth});
  for (const drawing::OverlapLine& line : furniture.overlaps) {
    painter.setPen(overlap);
    painter.drawLine(QLineF(line.startX, line.startY, line.endX, line.endY));
    // Each caption is written in the fill colour, so the dashed pen is set again before every
    // line.
    painter.setPen(ColourOf(drawing::kGuideFill));
    Write(painter, line.caption);
  }
  painter.setPen(ColourOf(drawing::kFurnitureInk));
  Write(painter, furniture.name);
  Write(painter, furniture.number);
  painter.fillRect(RectOf(furniture.checkBar), ColourOf(drawing::kFurnitureInk));
  Write(painter, furniture.checkCaption);
  Write(painter, furniture.actualSize);
  if (furniture.key) PaintKey(painter, *furniture.key);
}

void PaintTile(QPainter& painter, const PaintedDrawing& drawing, const drawing::TileLayout& layout,
               const Strokes& strokes, double scale, int column, int row) {
  painter.save();
  // The clip is set before the translate and scale, so it stays in page points; restore drops clip
  // and transform before the furniture.
  painter.setClipRect(QRectF(layout.contentLeft, layout.contentBottom, layout.contentWidth,
                             layout.contentHeight));
  // Moves 0 in drawing units to where the layout places it on this tile, then scales drawing units
  // to points.
  painter.translate(layout.PageX(column, 0), layout.PageY(row, 0));
  painter.scale(scale, scale);
  drawing.Paint(painter, strokes);
  painter.restore();
}

}  // namespace

int PrintTrueSize(const PaintedDrawing& drawing, QPagedPaintDevice& device,
                  const drawing::PrintLength& gnomonLength, drawing::Paper paper) {
  const drawing::TileLayout layout =
      drawing::LayOutTiles(drawing::ExtentOnPaper(drawing.Extent(), gnomonLength), paper);
  // A sheet wider than tall prints landscape; a square one prints portrait.
  const auto orientation = layout.sheet.width > layout.sheet.height ? QPageLayout::Landscape
                                                                    : QPageLayout::Portrait;
  QPageLayout page = device.pageLayout();
  page.setPageSize(QPageSize(SizeId(paper)));
  page.setOrientation(orientation);
  // The layout is set before begin, since begin opens the first page.
  device.setPageLayout(page);
  QPainter painter;
  if (!painter.begin(&device)) throw std::runtime_error("the printer cannot be painted on");
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setFont(TextFont());
  const QTransform onPaper = PageTransform(device);
  const Strokes strokes = PrintedStrokes(gnomonLength);
  const double scale = drawing::PointsPerUnit(gnomonLength);
  // One flag per tile in row-major order, saying whether any ink reaches that tile at this scale.
  const std::vector<bool> printed = drawing::PrintedPages(layout, drawing.Inked(), scale);
  for (int row = 0; row < layout.rows; ++row) {
    for (int column = 0; column < layout.columns; ++column) {
      // With 3 columns, row 1 column 2 reads flag 5.
      if (!printed[static_cast<std::size_t>(row * layout.columns + column)]) continue;
      // begin already opened a page, so only later tiles ask for one; tile (0,0) is relied on to
      // be printed onto that page.
      if (row > 0 || column > 0) device.newPage();
      // Each page restarts from the paper transform; PaintTile undoes its own translate and scale.
      painter.setWorldTransform(onPaper);
      PaintTile(painter, drawing, layout, strokes, scale, column, row);
      // PaintText centres with the painter's current font, so the furniture is written in
      // TextFont.
      painter.setFont(TextFont());
      PaintFurniture(painter, drawing::FurnitureOfPage(layout, paper, printed, column, row));
    }
  }
  painter.end();
  // The printed flags count the pages written.
  return static_cast<int>(std::count(printed.begin(), printed.end(), true));
}

}  // namespace painter
