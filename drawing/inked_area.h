#pragma once

#include <vector>

#include "drawing/tile_layout.h"

namespace drawing {

// Where a drawing puts ink, kept as straight pieces in drawing units (an
// arc as short chords, a text as the sides of the box its glyphs fill), so
// that a template can tell the pages with something of the drawing on them
// from the blank ones.
class InkedArea {
 public:
  void AddLine(double startX, double startY, double endX, double endY);
  void AddArc(double centreX, double centreY, double radius, double startAngle, double sweep);
  // A text set at `size` whose glyphs advance `width` (the writer's own
  // font's measure), centred on (x, y) along its baseline and turned
  // counter-clockwise by `rotation` degrees: the box from its descenders to
  // its capitals. Not the generous outline that keeps texts apart, so that
  // a page that box only grazes is no page of the drawing.
  void AddText(double width, double size, double rotation, double x, double y);

  // Whether any piece reaches into the box, edges included.
  bool Reaches(double minX, double minY, double maxX, double maxY) const;

 private:
  struct Piece {
    double startX, startY, endX, endY;
  };
  std::vector<Piece> pieces_;
};

// For each page of `layout`, row by row as the pages are numbered, whether
// it is printed: the first page always, for its key and check bar; any
// other when something of `inked`, drawn at `pointsPerUnit`, shows in its
// content area.
std::vector<bool> PrintedPages(const TileLayout& layout, const InkedArea& inked,
                               double pointsPerUnit);

}  // namespace drawing
