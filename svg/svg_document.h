#pragma once

#include <array>
#include <string>
#include <string_view>

#include "drawing/drawing_document.h"
#include "drawing/drawing_extent.h"
#include "drawing/print_length.h"

namespace svg {

inline constexpr std::size_t kMarkKinds = 5;

// The drawing as an SVG picture at true size: one drawing unit prints at
// `gnomonLength`. Every entity becomes one element (a LINE a <line>, the
// ARC a <path>, a TEXT a <text>), blue like the drawing, with y turned to
// point down and the texts kept upright as they stand in the drawing. The
// sub-hour lines, when there are any, stand in a group of their own with a
// thinner stroke; so does each kind of mark, its lines thin, its texts
// smaller (the second half of the year's date lines red and dashed).
class SvgDocument : public drawing::DrawingDocument {
 public:
  explicit SvgDocument(drawing::PrintLength gnomonLength) : gnomonLength_(gnomonLength) {}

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

  // The whole file: sized in the gnomon length's unit, its view box holding
  // every entity with a margin.
  std::string Bytes() const override;
  std::string_view Format() const override { return "SVG"; }

 private:
  std::string SizeAttributes() const;

  drawing::PrintLength gnomonLength_;
  drawing::DrawingExtent extent_;
  std::string strokes_;
  std::string subHourStrokes_;
  std::string texts_;
  // By drawing::MarkKind.
  std::array<std::string, kMarkKinds> markStrokes_;
  std::array<std::string, kMarkKinds> markTexts_;
};

}  // namespace svg
