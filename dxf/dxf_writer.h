#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "drawing/drawing_document.h"
#include "drawing/fixed_text.h"
#include "drawing/print_length.h"
#include "dxf/line_buffer.h"

namespace dxf {

// The drawing as an ASCII DXF file: one ENTITIES section of LINE, ARC and
// TEXT entities on layer SUNDIAL in colour 5, the sub-hour lines on layer
// MINUTES in the same colour, and each kind of mark (date lines, analemma,
// second numerals, nodus) on a layer of its own, with CIRCLE entities and
// smaller texts. Each entity appends its group
// code and value lines to DxfLines; the file's bytes frame them with the
// header and the footer, every line ending in CR LF.
class DxfWriter : public drawing::DrawingDocument {
 public:
  // One drawing unit per gnomon length, and no units stated.
  DxfWriter() { WriteFileStart(); }
  // At true size: every length scaled so that the gnomon's base measures
  // `gnomonLength` in its unit, which a HEADER section states for CAD
  // programs to open the drawing at that size.
  explicit DxfWriter(drawing::PrintLength gnomonLength) : gnomonLength_(gnomonLength) {
    WriteFileStart();
  }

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
  std::optional<std::string_view> BytesInPlace() const override;
  std::string_view Format() const override { return "DXF"; }

 private:
  // The header, with the units when scaled, and the entities' section's
  // start, ahead of every entity.
  void WriteFileStart();
  // A LINE entity on `layer`.
  void LineRecord(std::string_view layer, double startX, double startY, double endX, double endY,
                  std::string_view colour);
  // A TEXT entity's groups after its layer and colour.
  void TextRecord(std::string_view height, const std::string& text, double rotation, double x,
                  double y);
  // A length or coordinate in the coordinate form, at true size when scaled.
  drawing::NumberText LengthText(double drawingUnits) const;
  // `heightText` unscaled; scaled through the coordinate form.
  drawing::NumberText TextHeight(double height, const char* heightText) const;

  std::optional<drawing::PrintLength> gnomonLength_;
  // A dial with every mark writes about 140 KB of entities; a few times that
  // is set aside so that the heaviest drawings never copy theirs.
  LineBuffer DxfLines{std::size_t{1} << 20};
  // The last LINE's end and its texts: a chain's next line starts there,
  // and its coordinates need not be formatted again.
  struct FormattedPoint {
    double x, y;
    drawing::NumberText xText, yText;
  };
  std::optional<FormattedPoint> lastEnd_;
};

}  // namespace dxf
