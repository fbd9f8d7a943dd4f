#pragma once

#include <string>
#include <vector>

#include "design/faces/plate_trace.h"
#include "drawing/box_grid.h"
#include "drawing/drawing_sink.h"
#include "drawing/text_outline.h"

namespace design {

// Hands every entity on to `target` and remembers where each text stands,
// so that a text placed later can be kept clear of all the earlier ones.
class PlacedTexts : public drawing::DrawingSink {
 public:
  explicit PlacedTexts(drawing::DrawingSink& target) : target_(target) {}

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
  void SetLineMeaning(const drawing::LineMeaning& meaning) override {
    target_.SetLineMeaning(meaning);
  }
  void SetFacePoints(const drawing::FacePoints& face) override { target_.SetFacePoints(face); }

  // Whether `outline` lies wholly within `area` and clear of every text
  // placed so far.
  bool Fits(const drawing::TextOutline& outline, const PlateRect& area) const;

  const std::vector<drawing::TextOutline>& Outlines() const { return outlines_; }

 private:
  void Remember(const drawing::TextOutline& outline);

  drawing::DrawingSink& target_;
  std::vector<drawing::TextOutline> outlines_;
  // Each outline's box, filed by where it lies: a label's search for a
  // free place asks many times, and only the texts near it can be in its
  // way.
  drawing::BoxGrid boxes_;
};

}  // namespace design
