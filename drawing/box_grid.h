#pragma once

#include <algorithm>
#include <cstddef>
#include <optional>
#include <vector>

#include "drawing/text_outline.h"

namespace drawing {

// Boxes filed under the cells of a grid that they cover, so that the
// boxes that may meet a new one are looked for among a few instead of all
// of them: a drawing's texts are many, and each new one must be kept
// clear of every one before it.
//
// A cell is a monotone function of a coordinate, so two boxes that meet,
// if only at an edge or a corner, share a cell. The grid wraps around
// every kWrap cells each way, so that a drawing of any extent is filed in
// one small table; a box kWrap cells away may then turn up, and BoxesMeet
// sets it aside. A box wider or taller than the wrap, or whose sides are
// out of order (as they are when one is not a number), is kept apart and
// looked at every time.
class BoxGrid {
 public:
  BoxGrid();

  // Files `box` under the next index: 0, 1, 2, ...
  void Add(const OutlineBox& box);

  // Whether `test(i)` holds for some filed box i that meets `box` (by
  // BoxesMeet). Each such box is tested once at most, in no set order, and
  // the search stops at the first that passes.
  template <typename Test>
  bool AnyMeeting(const OutlineBox& box, Test test) const;

 private:
  static constexpr double kCell = 0.25;
  static constexpr int kWrap = 16;
  static constexpr int kNone = -1;

  struct Span {
    int firstColumn;
    int lastColumn;
    int firstRow;
    int lastRow;
  };
  // The cells of a box that is filed; none for one kept apart.
  static std::optional<Span> SpanOf(const OutlineBox& box);
  static int Slot(int column, int row) {
    return (column & (kWrap - 1)) * kWrap + (row & (kWrap - 1));
  }

  // Every box with its cells, by index.
  struct Filed {
    OutlineBox box;
    std::optional<Span> span;
  };
  // Each slot's boxes as a chain through `filings_`, the latest first: one
  // growing array for all the slots instead of one for each.
  struct Filing {
    int box;
    int earlier;
  };

  std::vector<Filed> boxes_;
  std::vector<int> latest_;
  std::vector<Filing> filings_;
  std::vector<std::size_t> apart_;
};

template <typename Test>
bool BoxGrid::AnyMeeting(const OutlineBox& box, Test test) const {
  const auto meetsAndPasses = [&](std::size_t i) {
    return BoxesMeet(box, boxes_[i].box) && test(i);
  };
  const std::optional<Span> span = SpanOf(box);
  if (!span) {
    for (std::size_t i = 0; i < boxes_.size(); ++i) {
      if (meetsAndPasses(i)) return true;
    }
    return false;
  }
  for (const std::size_t i : apart_) {
    if (meetsAndPasses(i)) return true;
  }
  for (int row = span->firstRow; row <= span->lastRow; ++row) {
    for (int column = span->firstColumn; column <= span->lastColumn; ++column) {
      for (int f = latest_[Slot(column, row)]; f != kNone; f = filings_[f].earlier) {
        const auto i = static_cast<std::size_t>(filings_[f].box);
        // Boxes that share several cells are looked at in the first one
        // of them only.
        const Span& other = *boxes_[i].span;
        if (column != std::max(span->firstColumn, other.firstColumn) ||
            row != std::max(span->firstRow, other.firstRow)) {
          continue;
        }
        if (meetsAndPasses(i)) return true;
      }
    }
  }
  return false;
}

}  // namespace drawing
