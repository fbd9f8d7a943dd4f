#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "drawing/drawing_document.h"
#include "drawing/drawing_extent.h"
#include "drawing/inked_area.h"
#include "drawing/page_furniture.h"
#include "drawing/paper.h"
#include "drawing/print_length.h"
#include "drawing/tile_layout.h"
#include "pdf/page_content.h"

namespace pdf {

// The drawing as a PDF template to print at true size: one drawing unit
// prints at `gnomonLength`, tiled over as many pages of `paper` as it needs.
// Every page carries its name in the page grid ("B2"), lines to align its
// neighbours by and a check bar of known length; the first page carries the
// key to the grid.
class PdfDocument : public drawing::DrawingDocument {
 public:
  PdfDocument(drawing::PrintLength gnomonLength, drawing::Paper paper)
      : gnomonLength_(gnomonLength), paper_(paper) {}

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

 private:
  struct Line {
    double startX, startY, endX, endY;
  };
  struct Arc {
    double centreX, centreY, radius, startAngle, sweep;
  };
  struct Text {
    std::string text;
    double rotation, x, y;
  };
  // The marks' lines (a circle as a whole arc) and texts, in the order
  // drawn.
  struct MarkLine {
    drawing::MarkKind kind;
    Line line;
  };
  struct MarkCircle {
    drawing::MarkKind kind;
    double centreX, centreY, radius;
  };
  struct MarkText {
    drawing::MarkKind kind;
    Text text;
  };

  void DrawTile(PageContent& page, const drawing::TileLayout& layout, int column, int row) const;
  // At `scale` points per unit, the drawing's origin at (originX, originY).
  void DrawMarks(PageContent& page, double scale, double originX, double originY) const;
  void DrawJoins(PageContent& page, const drawing::PageFurniture& furniture) const;
  void DrawFooter(PageContent& page, const drawing::PageFurniture& furniture) const;
  void DrawKey(PageContent& page, const drawing::AssemblyKey& key) const;

  drawing::PrintLength gnomonLength_;
  drawing::Paper paper_;
  drawing::DrawingExtent extent_;
  // Where the drawing puts ink, to leave out the pages it does not reach.
  drawing::InkedArea inked_;
  std::vector<Line> lines_;
  std::vector<Line> subHourLines_;
  std::vector<Arc> arcs_;
  std::vector<Text> texts_;
  std::vector<MarkLine> markLines_;
  std::vector<MarkCircle> markCircles_;
  std::vector<MarkText> markTexts_;
};

}  // namespace pdf
