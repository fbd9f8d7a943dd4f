/*
 * Collects a drawing as the sink calls emit it, keeping each kind of stroke in its own Qt
 * container so it can be repainted later with one pen per kind. Every Add call also feeds the
 * inked area and the extent, which the fitting transforms and the true-size tiling read.
 * SetLineMeaning opens a run of lines that stand for a clock time or dates; the plain, sub-hour
 * and mark lines added after it are remembered against that meaning until the next call, so Pick
 * can find the nearest one. Arcs and circles are never remembered.
 */
#include "painter/painted_drawing.h"

#include <QPainter>
#include <QRectF>
#include <algorithm>
#include <cmath>

#include "drawing/arc_geometry.h"
#include "drawing/ink.h"
#include "drawing/text_style.h"
#include "painter/ink_colour.h"
#include "painter/painter_text.h"

namespace painter {
namespace {

// The preview's strokes in device pixels: thin enough that the sub-hour
// lines stay apart when the whole plate fills a window.
constexpr double kPreviewLineWidth = 1.2;
// The thinner width serves the sub-hour lines and every mark kind; only hour lines and arcs get
// kPreviewLineWidth.
constexpr double kPreviewThinWidth = 0.7;
// Dashes of the second half-year's date lines, in line widths.
constexpr double kPreviewDash = 5;

// Mark kinds index the per-kind arrays by their enum value, so each value must be below
// kMarkKinds.
std::size_t Index(drawing::MarkKind kind) { return static_cast<std::size_t>(kind); }

// A cosmetic pen keeps its width in device pixels whatever the world transform scales, so preview
// lines keep their thickness when zoomed.
QPen CosmeticPen(const drawing::Rgb& ink, double width) {
  QPen pen(ColourOf(ink), width);
  pen.setCosmetic(true);
  pen.setCapStyle(Qt::RoundCap);
  return pen;
}

Strokes PreviewStrokes() {
  Strokes strokes{CosmeticPen(drawing::kDrawingInk, kPreviewLineWidth),
                  CosmeticPen(drawing::kDrawingInk, kPreviewThinWidth),
                  {}};
  // Indices run from 0 to kMarkKinds - 1 and are cast back to MarkKind, so the enum's values must
  // be contiguous from zero.
  for (std::size_t kind = 0; kind < kMarkKinds; ++kind) {
    const auto markKind = static_cast<drawing::MarkKind>(kind);
    strokes.marks[kind] = CosmeticPen(drawing::InkOf(markKind), kPreviewThinWidth);
    if (drawing::DashedMark(markKind)) {
      // Flat caps keep each dash at its set length; round caps would add half a width at each end
      // and narrow the gaps.
      strokes.marks[kind].setCapStyle(Qt::FlatCap);
      // Qt counts the pattern in pen widths: at 0.7 pixels, 5 on and 5 off make 3.5-pixel dashes
      // and gaps.
      strokes.marks[kind].setDashPattern({kPreviewDash, kPreviewDash});
    }
  }
  return strokes;
}

// The circle's rectangle and Qt's angles, which turn clockwise once y
// points up as it does in the drawing.
void AddArcTo(QPainterPath& path, double centreX, double centreY, double radius,
              double startAngle, double sweep) {
  // The moveTo to the arc's first point keeps arcTo from joining it to the previous arc's end with
  // a straight segment, so many arcs can share one path.
  const drawing::Point from = drawing::PointOnCircle(centreX, centreY, radius, startAngle);
  path.moveTo(from.x, from.y);
  // Both angles are negated: an arc from 30 degrees sweeping 90 becomes arcTo(-30, -90), which
  // turns counter-clockwise in the drawing.
  path.arcTo(QRectF(centreX - radius, centreY - radius, 2 * radius, 2 * radius), -startAngle,
             -sweep);
}

// Projects the point onto the line and clamps the fraction to 0..1, so past either end the
// distance is to the nearer endpoint. For segment (0,0)-(10,0) and point (15,3), along is 1.5,
// clamped to 1, giving hypot(5,3) ≈ 5.83. A zero-length segment measures to its single point.
double DistanceToSegment(const QLineF& line, double x, double y) {
  const double dx = line.dx();
  const double dy = line.dy();
  const double length2 = dx * dx + dy * dy;
  const double along =
      length2 == 0
          ? 0
          : std::clamp(((x - line.x1()) * dx + (y - line.y1()) * dy) / length2, 0.0, 1.0);
  return std::hypot(x - line.x1() - along * dx, y - line.y1() - along * dy);
}

}  // namespace

void PaintedDrawing::AddLine(double startX, double startY, double endX, double endY) {
  lines_.append(QLineF(startX, startY, endX, endY));
  // Remember copies the line just appended and keeps it only while the current meaning is a clock
  // time or dates.
  Remember(lines_.back());
  inked_.AddLine(startX, startY, endX, endY);
  extent_.Include(startX, startY);
  extent_.Include(endX, endY);
}

void PaintedDrawing::AddSubHourLine(double startX, double startY, double endX, double endY) {
  subHourLines_.append(QLineF(startX, startY, endX, endY));
  Remember(subHourLines_.back());
  inked_.AddLine(startX, startY, endX, endY);
  extent_.Include(startX, startY);
  extent_.Include(endX, endY);
}

// One sweep feeds the path, the inked area and the extent, so all three agree on which way round
// the arc goes.
void PaintedDrawing::AddArc(double centreX, double centreY, double radius, double startAngle,
                            double endAngle) {
  const double sweep = drawing::CounterClockwiseSweep(startAngle, endAngle);
  AddArcTo(arcs_, centreX, centreY, radius, startAngle, sweep);
  inked_.AddArc(centreX, centreY, radius, startAngle, sweep);
  extent_.IncludeArc(centreX, centreY, radius, startAngle, sweep);
}

void PaintedDrawing::AddText(const std::string& text, double rotation, double x, double y) {
  texts_.push_back({QString::fromStdString(text), rotation, x, y});
  // The inked area gets the width TextWidth measures in TextFont, the font PaintText later draws
  // with.
  inked_.AddText(TextWidth(texts_.back().text, drawing::kTextHeight), drawing::kTextHeight,
                 rotation, x, y);
  extent_.IncludeText(text, drawing::kTextHeight, rotation, x, y);
}

void PaintedDrawing::AddMarkLine(drawing::MarkKind kind, double startX, double startY,
                                 double endX, double endY) {
  markLines_[Index(kind)].append(QLineF(startX, startY, endX, endY));
  Remember(markLines_[Index(kind)].back());
  inked_.AddLine(startX, startY, endX, endY);
  extent_.Include(startX, startY);
  extent_.Include(endX, endY);
}

void PaintedDrawing::AddMarkCircle(drawing::MarkKind kind, double centreX, double centreY,
                                   double radius) {
  // A whole circle is a 360-degree arc from angle 0. Each circle starts with its own moveTo, so
  // circles of one kind share a path without joining lines.
  AddArcTo(markCircles_[Index(kind)], centreX, centreY, radius, 0, 360);
  inked_.AddArc(centreX, centreY, radius, 0, 360);
  extent_.IncludeArc(centreX, centreY, radius, 0, 360);
}

void PaintedDrawing::AddMarkText(drawing::MarkKind kind, const std::string& text,
                                 double rotation, double x, double y) {
  markTexts_[Index(kind)].push_back({QString::fromStdString(text), rotation, x, y});
  inked_.AddText(TextWidth(markTexts_[Index(kind)].back().text, drawing::kMarkTextHeight),
                 drawing::kMarkTextHeight, rotation, x, y);
  extent_.IncludeText(text, drawing::kMarkTextHeight, rotation, x, y);
}

// Kept only for Face() and PlateExtent(); a later call replaces an earlier one.
void PaintedDrawing::SetFacePoints(const drawing::FacePoints& face) { face_ = face; }

void PaintedDrawing::SetLineMeaning(const drawing::LineMeaning& meaning) {
  // The preview names the lines a dial is read by; an analemma is read
  // against them.
  meaningful_ = meaning.kind == drawing::LineMeaning::Kind::ClockTime ||
                meaning.kind == drawing::LineMeaning::Kind::Dates;
  // Meanings are only appended, so meanings_.size() - 1 is the one just set. A meaning of another
  // kind turns remembering off without dropping earlier ones.
  if (meaningful_) meanings_.push_back(meaning);
}

void PaintedDrawing::Remember(const QLineF& line) {
  // meaningful_ is only true after a push, so meanings_ is non-empty here and size() - 1 cannot
  // wrap.
  if (meaningful_) meantLines_.push_back({line, meanings_.size() - 1});
}

std::optional<drawing::LineMeaning> PaintedDrawing::Pick(double x, double y,
                                                         double tolerance) const {
  const MeantLine* nearest = nullptr;
  double nearestDistance = tolerance;
  for (const MeantLine& meant : meantLines_) {
    const double distance = DistanceToSegment(meant.line, x, y);
    // The test is <=, so a line exactly at tolerance still counts, and when two lines are equally
    // near, the later one wins.
    if (distance <= nearestDistance) {
      nearestDistance = distance;
      nearest = &meant;
    }
  }
  if (!nearest) return std::nullopt;
  return meanings_[nearest->meaning];
}

QTransform PaintedDrawing::FittedTransform(drawing::DrawingExtent box, const QRectF& target,
                                           double margin) {
  // An empty box is widened to the origin, and the margin then gives it some size to scale.
  if (box.Empty()) box.Include(0, 0);
  box.Grow(margin);
  const double width = box.MaxX() - box.MinX();
  const double height = box.MaxY() - box.MinY();
  // For box 0..100 by 0..50, margin 10 and a 600×300 target, the width is 120 and the height 70,
  // so scale = min(5, 4.29) = 4.29. The spare width is split evenly by the centring.
  const double scale = std::min(target.width() / width, target.height() / height);
  QTransform transform;
  // QTransform applies these in reverse: the box centre moves to the origin, y flips, then the
  // origin moves to the target's centre.
  transform.translate(target.center().x(), target.center().y());
  transform.scale(scale, -scale);
  transform.translate(-(box.MinX() + box.MaxX()) / 2, -(box.MinY() + box.MaxY()) / 2);
  return transform;
}

QTransform PaintedDrawing::PreviewTransform(const QRectF& target) const {
  return FittedTransform(extent_, target);
}

drawing::DrawingExtent PaintedDrawing::PlateExtent() const {
  // Plate corners replace the drawn extent when given; no face, or a face without plate corners,
  // falls back to everything drawn.
  if (!face_ || face_->plate.empty()) return extent_;
  drawing::DrawingExtent plate;
  for (const drawing::Point& corner : face_->plate) plate.Include(corner.x, corner.y);
  return plate;
}

void PaintedDrawing::PaintPreview(QPainter& painter, const QRectF& target) const {
  PaintPreview(painter, PreviewTransform(target));
}

void PaintedDrawing::PaintPreview(QPainter& painter, const QTransform& view) const {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  // The second argument combines the view with the painter's existing transform instead of
  // replacing it; save and restore return the caller's state.
  painter.setWorldTransform(view, true);
  Paint(painter, PreviewStrokes());
  painter.restore();
}

void PaintedDrawing::Paint(QPainter& painter, const Strokes& strokes) const {
  painter.save();
  // No brush, so the closed circle paths are stroked and not filled.
  painter.setBrush(Qt::NoBrush);
  painter.setPen(strokes.line);
  painter.drawLines(lines_);
  painter.drawPath(arcs_);
  painter.setPen(strokes.subHourLine);
  painter.drawLines(subHourLines_);
  for (std::size_t kind = 0; kind < kMarkKinds; ++kind) {
    painter.setPen(strokes.marks[kind]);
    painter.drawLines(markLines_[kind]);
    painter.drawPath(markCircles_[kind]);
  }
  // PaintText expects the painter's font to be TextFont, whose fixed pixel size it scales to each
  // height; texts take only the pen's colour and draw after every stroke, on top.
  painter.setFont(TextFont());
  painter.setPen(ColourOf(drawing::kDrawingInk));
  for (const Text& text : texts_) {
    PaintText(painter, text.text, drawing::kTextHeight, text.rotation, text.x, text.y, true);
  }
  for (std::size_t kind = 0; kind < kMarkKinds; ++kind) {
    painter.setPen(ColourOf(drawing::InkOf(static_cast<drawing::MarkKind>(kind))));
    for (const Text& text : markTexts_[kind]) {
      PaintText(painter, text.text, drawing::kMarkTextHeight, text.rotation, text.x, text.y,
                true);
    }
  }
  painter.restore();
}

}  // namespace painter
