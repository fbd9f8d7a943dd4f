#pragma once

#include <optional>
#include <string>
#include <vector>

#include "design/dials/dial_reader.h"
#include "drawing/drawing_document.h"
#include "drawing/paper.h"

namespace analemmatic {

// The analemmatic dial as a layout plan for the ground, a PDF: the
// drawing fitted to the first page, and under it a table of every mark's
// distance east and north of the ellipse's centre (true east and north in
// either hemisphere), in the size's unit, for setting the marks out with
// a tape; a table too long for the page goes on over more pages.
class LayoutPlan : public drawing::DrawingDocument, public DialReader {
 public:
  explicit LayoutPlan(drawing::Paper paper) : paper_(paper) {}

  void TakeDial(const AnalemmaticDial& dial, const std::optional<DialScale>& scale) override;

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

  std::string Bytes() const override;
  std::string_view Format() const override { return "PDF"; }

  // One row of the distances table.
  struct Row {
    std::string mark;
    std::string east;
    std::string north;
  };
  const std::vector<Row>& Rows() const { return rows_; }

 private:
  struct Segment {
    double x1, y1, x2, y2;
  };
  struct Circle {
    double x, y, radius;
  };
  struct Label {
    std::string text;
    double height;
    double x, y;
  };

  drawing::Paper paper_;
  std::vector<Segment> segments_;
  std::vector<Circle> circles_;
  std::vector<Label> labels_;
  std::string unitName_ = "M";
  std::vector<Row> rows_;
};

}  // namespace analemmatic
