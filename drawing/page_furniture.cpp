/*
 * Lays out what each printed page of a tiled template shows besides the drawing, in points from
 * the page's lower left corner. FurnitureOfPage numbers the page among the printed ones, stacks
 * its name, number, check bar and captions in the footer under the content area, and takes the
 * dashed lines to the right and lower neighbours from OverlapsOf. Page A1 alone also gets KeyOf's
 * assembly key beside the check bar. `printed` needs columns times rows entries, row by row.
 */
#include "drawing/page_furniture.h"

#include <algorithm>
#include <charconv>

#include "drawing/print_length.h"

namespace drawing {
namespace {

constexpr double kNameSize = 22;
constexpr double kSmallSize = 7.5;
constexpr double kBarHeightMm = 2.5;
constexpr double kBarLeftMm = 32;
constexpr double kKeyGapMm = 8;

double Mm(double millimetres) { return millimetres * kPointsPerMm; }

// "100 mm", "4 in".
std::string LengthText(const PrintLength& length) {
  char digits[32];
  // to_chars with no format gives the shortest form that reads back the same, so 100 gives "100"
  // and 4 gives "4", with no trailing zeros.
  const auto end = std::to_chars(digits, digits + sizeof digits, length.value).ptr;
  return std::string(digits, end) + " " + std::string(UnitSymbol(length.unit));
}

std::vector<OverlapLine> OverlapsOf(const TileLayout& layout, int column, int row) {
  const double contentRight = layout.contentLeft + layout.contentWidth;
  const double contentTop = layout.contentBottom + layout.contentHeight;
  std::vector<OverlapLine> overlaps;
  if (column + 1 < layout.columns) {
    // The next page's content repeats this page's last `overlap` points, so its left edge lands
    // this far in from the right; the caption, turned a quarter turn, sits a text size plus 3
    // points right of the line, centred on the content height.
    const double x = contentRight - layout.overlap;
    overlaps.push_back(
        {x, layout.contentBottom, x, contentTop,
         {"overlap: lay the left edge of page " + PageName(column + 1, row) + " on this line",
          kSmallSize, 90, x + 3 + kSmallSize, layout.contentBottom + layout.contentHeight / 2,
          true}});
  }
  if (row + 1 < layout.rows) {
    // Rows run downwards, so the page below repeats this page's bottom strip and its top edge lies
    // `overlap` above the content's bottom.
    const double y = layout.contentBottom + layout.overlap;
    overlaps.push_back(
        {layout.contentLeft, y, contentRight, y,
         {"overlap: lay the top edge of page " + PageName(column, row + 1) + " on this line",
          kSmallSize, 0, layout.contentLeft + layout.contentWidth / 2, y + 3, true}});
  }
  return overlaps;
}

AssemblyKey KeyOf(const TileLayout& layout, const std::vector<bool>& printed, double left) {
  const double right = layout.sheet.width - layout.margin;
  const double base = layout.margin;
  const bool someLeftOut = std::find(printed.begin(), printed.end(), false) != printed.end();
  AssemblyKey key;
  // Short enough for the room beside the check bar on an upright page.
  key.title = {"Assembly (" + std::to_string(layout.columns) + " x " +
                   std::to_string(layout.rows) + (someLeftOut ? "; X: not printed" : " pages") +
                   "):",
               kSmallSize, 0, left, base + Mm(18), false};
  // The cell is the least of three sizes: the room beside the bar split among the columns, 15 mm
  // split among the rows, and 9 mm. With 2 columns by 3 rows and room to spare, the cells are 5
  // mm, giving a grid 10 mm wide that runs from 16 mm down to 1 mm above the margin.
  const double cell = std::min({(right - left) / layout.columns, Mm(15) / layout.rows, Mm(9)});
  const double top = base + Mm(16);
  key.shaded = {left, top - cell, cell, cell};
  for (int row = 0; row < layout.rows; ++row) {
    for (int column = 0; column < layout.columns; ++column) {
      const double x = left + column * cell;
      const double y = top - (row + 1) * cell;
      key.cells.push_back(
          {{x, y, cell, cell},
           {PageName(column, row), cell * 0.4, 0, x + cell / 2, y + cell * 0.35, true},
           !printed[static_cast<std::size_t>(row * layout.columns + column)]});
    }
  }
  return key;
}

}  // namespace

PageFurniture FurnitureOfPage(const TileLayout& layout, Paper paper,
                              const std::vector<bool>& printed, int column, int row) {
  const double base = layout.margin;
  const auto upTo = printed.begin() + row * layout.columns + column;
  // The number counts the printed pages before this one: with `printed` {true, false, true}, the
  // third page is page 2 of 2.
  const auto number = std::count(printed.begin(), upTo, true) + 1;
  const auto pages = std::count(printed.begin(), printed.end(), true);
  const PrintLength check = CheckLength(paper);
  const double barLeft = layout.margin + Mm(kBarLeftMm);
  const double barLength = Mm(Millimetres(check));
  PageFurniture furniture{
      {layout.contentLeft, layout.contentBottom, layout.contentWidth, layout.contentHeight},
      OverlapsOf(layout, column, row),
      {PageName(column, row), kNameSize, 0, layout.margin, base + Mm(10), false},
      {"page " + std::to_string(number) + " of " + std::to_string(pages),
       kSmallSize, 0, layout.margin, base + Mm(4), false},
      {barLeft, base + Mm(9), barLength, Mm(kBarHeightMm)},
      {"CHECK: this bar must measure exactly " + LengthText(check) + " on the print before you cut",
       kSmallSize, 0, barLeft, base + Mm(14), false},
      {"Print at 100 % (\"actual size\", no fit to page).", kSmallSize, 0, barLeft,
       base + Mm(4.5), false},
      std::nullopt};
  if (column == 0 && row == 0) {
    furniture.key = KeyOf(layout, printed, barLeft + barLength + Mm(kKeyGapMm));
  }
  return furniture;
}

}  // namespace drawing
