#pragma once

#include <QLineF>
#include <QPainterPath>
#include <QPen>
#include <QString>
#include <QTransform>
#include <QVector>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "drawing/drawing_extent.h"
#include "drawing/inked_area.h"
#include "drawing/drawing_sink.h"
#include "drawing/face_points.h"
#include "drawing/line_meaning.h"

class QPainter;
class QRectF;

namespace painter {

inline constexpr std::size_t kMarkKinds = 5;

// The pens a painting strokes the drawing with, their widths in the units
// the painter is set to: the hour lines and arcs, the sub-hour lines, the
// marks; each mark kind in its own colour, dashed where the kind is.
struct Strokes {
  QPen line;
  QPen subHourLine;
  std::array<QPen, kMarkKinds> marks;
};

// The drawing kept to be painted with QPainter on any paint device: a
// window's preview (PaintPreview), or a printer's pages at true size
// (PrintTrueSize). It shows every layer and kind of mark in the colours of
// the SVG picture and the PDF template.
class PaintedDrawing : public drawing::DrawingSink {
 public:
  void AddLine(double startX, double startY, double endX, double endY) override;
  void AddSubHourLine(double startX, double startY, double endX, double endY) override;
  void AddArc(double centreX, double centreY, double radius, double startAngle,
              double endAngle) override;
  void AddText(const std::string& text, double rotation, double x, double y) override;
  void AddMarkLine(drawing::MarkKind kind, double startX, double startY, double endX,
                   double endY) override;
  void AddMarkCircle(drawing::MarkKind kind, double centreX, double centreY,
                     double radius) override;
  void AddMarkText(drawing::MarkKind kind, const std::string& text, double rotation, double x,
                   double y) override;
  void SetLineMeaning(const drawing::LineMeaning& meaning) override;
  void SetFacePoints(const drawing::FacePoints& face) override;

  // What the line nearest (x, y) stands for (its clock time, its dates),
  // among the lines that stand for something and pass within `tolerance`,
  // all in drawing units; none when no such line is that near.
  std::optional<drawing::LineMeaning> Pick(double x, double y, double tolerance) const;

  // Everything drawn, without a margin.
  const drawing::DrawingExtent& Extent() const { return extent_; }
  // Where the face's parts stand, as the drawing said before its lines;
  // none for a drawing that did not say.
  const std::optional<drawing::FacePoints>& Face() const { return face_; }
  // The plate's outline alone, without a margin; the whole drawing's extent
  // for a drawing that gave no plate.
  drawing::DrawingExtent PlateExtent() const;

  // Maps drawing units (y up) onto `target`: `box` with `margin` (drawing
  // units) on every side as large as it fits, centred.
  static QTransform FittedTransform(drawing::DrawingExtent box, const QRectF& target,
                                    double margin = drawing::kPictureMargin);
  // Where it puts ink, for a template to leave out the pages it does not
  // reach.
  const drawing::InkedArea& Inked() const { return inked_; }

  // Maps drawing units (y up) onto `target`, in the painter's coordinates:
  // the extent with the pictures' margin as large as it fits, centred.
  QTransform PreviewTransform(const QRectF& target) const;
  // The drawing fitted into `target` in thin lines of a fixed width in
  // device pixels, whatever the scale.
  void PaintPreview(QPainter& painter, const QRectF& target) const;
  // The same through `view`, which maps drawing units onto the painter's
  // coordinates: PreviewTransform, zoomed and panned as a window shows it.
  void PaintPreview(QPainter& painter, const QTransform& view) const;

  // Strokes and writes every entity; the painter's transform maps drawing
  // units onto the device.
  void Paint(QPainter& painter, const Strokes& strokes) const;

 private:
  struct Text {
    QString text;
    double rotation;
    double x;
    double y;
  };

  // A line that stands for meanings_[meaning].
  struct MeantLine {
    QLineF line;
    std::size_t meaning;
  };

  void Remember(const QLineF& line);

  drawing::DrawingExtent extent_;
  std::optional<drawing::FacePoints> face_;
  drawing::InkedArea inked_;
  bool meaningful_ = false;
  std::vector<drawing::LineMeaning> meanings_;
  std::vector<MeantLine> meantLines_;
  QVector<QLineF> lines_;
  QPainterPath arcs_;
  QVector<QLineF> subHourLines_;
  std::array<QVector<QLineF>, kMarkKinds> markLines_;
  std::array<QPainterPath, kMarkKinds> markCircles_;
  std::vector<Text> texts_;
  std::array<std::vector<Text>, kMarkKinds> markTexts_;
};

}  // namespace painter
