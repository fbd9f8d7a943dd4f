#pragma once

#include <string>

#include "drawing/face_points.h"
#include "drawing/line_meaning.h"

namespace drawing {

// What a dial maker may add beyond the hours, each kind kept apart so that
// a format can give it a layer, a stroke and a text size of its own. The
// date lines of the first half of the year (or standing for two dates) and
// those of the second half are told apart by their stroke.
enum class MarkKind {
  DatesFirstHalf,
  DatesSecondHalf,
  Analemma,
  DualNumerals,
  Nodus,
};

// Receives the entities of a drawing in order. The design run draws through
// this interface alone, so every output format sees exactly the same
// entities: points and lengths in drawing units, angles in degrees
// counter-clockwise from +x.
class DrawingSink {
 public:
  virtual ~DrawingSink() = default;
  virtual void AddLine(double startX, double startY, double endX, double endY) = 0;
  // A line that marks a time between the whole hours. It is kept apart from
  // the other lines so that a format can give it a layer or a stroke of its
  // own.
  virtual void AddSubHourLine(double startX, double startY, double endX, double endY) = 0;
  // Counter-clockwise from startAngle to endAngle.
  virtual void AddArc(double centreX, double centreY, double radius, double startAngle,
                      double endAngle) = 0;
  // Centred horizontally on (x, y), baseline through it, turned by rotation.
  virtual void AddText(const std::string& text, double rotation, double x, double y) = 0;

  // A line, a whole circle and a text of one kind of mark; the text at
  // kMarkTextHeight, placed as AddText places its own.
  virtual void AddMarkLine(MarkKind kind, double startX, double startY, double endX,
                           double endY) = 0;
  virtual void AddMarkCircle(MarkKind kind, double centreX, double centreY, double radius) = 0;
  virtual void AddMarkText(MarkKind kind, const std::string& text, double rotation, double x,
                           double y) = 0;

  // What the lines that follow stand for, until the next call. A file
  // format has no place for it and leaves it out, so the files stay the
  // same whether a stage says it or not.
  virtual void SetLineMeaning(const LineMeaning& /*meaning*/) {}

  // The face the drawing's lines lie on, said once before them: where its
  // plate, style and nodus stand, which a drawing shows in its own way and
  // a list of points gives as coordinates. A drawing leaves it out.
  virtual void SetFacePoints(const FacePoints& /*face*/) {}
};

}  // namespace drawing
