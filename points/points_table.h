#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "drawing/drawing_document.h"
#include "drawing/print_length.h"

namespace points {

// The dial as a table of points, for laying out a large face by hand and
// for scripts: CSV with "," and ".", LF line ends, the header
// element,name,part,x,y,z (x_mm, ... at a printed gnomon length, in its
// unit; otherwise gnomon lengths). Rows come grouped: the plate's outline,
// the centre of the hour lines, the style's two ends, the nodus, then the
// lines by what they stand for (drawing::LineMeaning): hour and sub-hour
// lines by clock time ("HH:MM"), date lines by label, analemmas by clock
// time. A line's separate pieces are its parts 0, 1, ...: a thick style's
// two noon lines, a date line broken by the plate's edge. z, the height
// above the face, is given for the style and the nodus alone. Every number
// is the shortest text that reads back as the same double. Lines that
// stand for nothing, texts and arcs are not listed.
class PointsTable : public drawing::DrawingDocument {
 public:
  explicit PointsTable(std::optional<drawing::PrintLength> gnomonLength = std::nullopt)
      : gnomonLength_(gnomonLength) {}

  void AddLine(double startX, double startY, double endX, double endY) override;
  void AddSubHourLine(double startX, double startY, double endX, double endY) override;
  void AddArc(double, double, double, double, double) override {}
  void AddText(const std::string&, double, double, double) override {}
  void AddMarkLine(drawing::MarkKind kind, double startX, double startY, double endX,
                   double endY) override;
  void AddMarkCircle(drawing::MarkKind, double, double, double) override {}
  void AddMarkText(drawing::MarkKind, const std::string&, double, double, double) override {}
  void SetLineMeaning(const drawing::LineMeaning& meaning) override;
  void SetFacePoints(const drawing::FacePoints& face) override { face_ = face; }

  std::string Bytes() const override;
  std::string_view Format() const override { return "CSV"; }

 private:
  using Piece = std::vector<drawing::Point>;
  // The pieces of one line of the dial, in the order drawn.
  struct Line {
    std::string element;
    std::string name;
    // Minutes after midnight for an hour line, for putting them in the
    // day's order.
    int clockMinutes;
    std::vector<Piece> pieces;
  };

  void Take(double startX, double startY, double endX, double endY);

  std::optional<drawing::PrintLength> gnomonLength_;
  std::optional<drawing::FacePoints> face_;
  std::vector<Line> lines_;
  // The index in lines_ of the line the segments now drawn belong to; none
  // while the meaning is none.
  std::optional<std::size_t> current_;
};

// The shortest text of `value` that reads back as the same double, a
// negative zero written as 0.
std::string ShortestNumber(double value);

}  // namespace points
