#pragma once

#include <optional>
#include <string>
#include <vector>

#include "drawing/ink.h"
#include "drawing/paper.h"
#include "drawing/tile_layout.h"

namespace drawing {

// What a printed template shows on each page besides the drawing: where it
// goes and what it says, in points from the page's lower left corner, y up.
// Every format that prints the template draws it from here, so that the
// pages of the PDF file and of a printer are assembled the same way.

// A text in black (the guides' grey on the overlap lines), its baseline
// through (x, y), turned counter-clockwise by `rotation` degrees; starting
// there, or centred there when `centred`.
struct PageText {
  std::string text;
  double size;
  double rotation;
  double x;
  double y;
  bool centred;
};

struct PageRectangle {
  double x;
  double y;
  double width;
  double height;
};

// A dashed line where a neighbouring page's edge goes, with what to do.
struct OverlapLine {
  double startX;
  double startY;
  double endX;
  double endY;
  PageText caption;
};

// The page grid in miniature, the first page shaded, for laying the pages
// out; a page left out, with nothing of the drawing on it, crossed out.
struct AssemblyKey {
  PageText title;
  PageRectangle shaded;
  struct Cell {
    PageRectangle box;
    PageText name;
    bool leftOut = false;
  };
  std::vector<Cell> cells;
};

struct PageFurniture {
  // The frame the drawing shows in.
  PageRectangle frame;
  std::vector<OverlapLine> overlaps;
  PageText name;
  PageText number;
  // A filled bar of the paper's check length, and what to do with it.
  PageRectangle checkBar;
  PageText checkCaption;
  PageText actualSize;
  // On the first page only.
  std::optional<AssemblyKey> key;
};

// The furniture of the page in `column` and `row` of `layout`, which is
// printed; `printed` says of each page, row by row, whether it is (the
// pages are numbered among those printed, and the key crosses out the
// others).
PageFurniture FurnitureOfPage(const TileLayout& layout, Paper paper,
                              const std::vector<bool>& printed, int column, int row);

// How the furniture is drawn: the guides (frame and overlap lines) grey, in
// lines `kGuideLineWidth` wide dashed `kOverlapDash` on and off; the key's
// cells in thinner black lines, the first one shaded, a cell left out
// crossed corner to corner. Widths and dashes in
// points, colours as parts of 1.
inline constexpr Rgb kGuideStroke{0.55, 0.55, 0.55};
inline constexpr Rgb kGuideFill{0.35, 0.35, 0.35};
inline constexpr Rgb kFurnitureInk{0, 0, 0};
inline constexpr Rgb kKeyShade{0.85, 0.85, 0.85};
inline constexpr double kGuideLineWidth = 0.5;
inline constexpr double kKeyLineWidth = 0.4;
inline constexpr double kOverlapDashOn = 4;
inline constexpr double kOverlapDashOff = 3;

}  // namespace drawing
