#include "drawing/box_grid.h"

#include <algorithm>

namespace drawing {
namespace {

// Room set aside at once for a drawing's texts and their filings: a
// dial's fit, where growing the arrays step by step would cost more than
// filing them.
constexpr std::size_t kBoxesAtOnce = 128;
constexpr std::size_t kFilingsAtOnce = 512;

// The cell's column (or row) that holds coordinate `v`, not a NaN: held
// within 2^28 cells of the origin, far beyond any drawing, and shifted to
// be never negative, where truncation rounds down. The shift's rounding
// keeps the order of coordinates, which is all that a cell must.
int CellIndex(double v, double cell) {
  constexpr double kFar = 0x1p28;
  return static_cast<int>(std::clamp(v / cell, -kFar, kFar) + kFar);
}

}  // namespace

BoxGrid::BoxGrid() : latest_(kWrap * kWrap, kNone) {
  boxes_.reserve(kBoxesAtOnce);
  filings_.reserve(kFilingsAtOnce);
}

std::optional<BoxGrid::Span> BoxGrid::SpanOf(const OutlineBox& box) {
  if (!(box.left <= box.right && box.bottom <= box.top)) return std::nullopt;
  const Span span{CellIndex(box.left, kCell), CellIndex(box.right, kCell),
                  CellIndex(box.bottom, kCell), CellIndex(box.top, kCell)};
  if (span.lastColumn - span.firstColumn >= kWrap || span.lastRow - span.firstRow >= kWrap) {
    return std::nullopt;
  }
  return span;
}

void BoxGrid::Add(const OutlineBox& box) {
  const std::size_t index = boxes_.size();
  const std::optional<Span> span = SpanOf(box);
  boxes_.push_back({box, span});
  if (!span) {
    apart_.push_back(index);
    return;
  }
  for (int row = span->firstRow; row <= span->lastRow; ++row) {
    for (int column = span->firstColumn; column <= span->lastColumn; ++column) {
      int& latest = latest_[Slot(column, row)];
      filings_.push_back({static_cast<int>(index), latest});
      latest = static_cast<int>(filings_.size() - 1);
    }
  }
}

}  // namespace drawing
