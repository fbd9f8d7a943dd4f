#pragma once

#include "drawing/drawing_sink.h"

namespace drawing {

// A colour as parts of 1 of red, green and blue.
struct Rgb {
  double red;
  double green;
  double blue;
};

// The colours every format shows the drawing in: blue, the second half of
// the year's date lines red and dashed so that the two halves can be told
// apart where they cross.
inline constexpr Rgb kDrawingInk{0, 0, 1};
inline constexpr Rgb kSecondHalfInk{1, 0, 0};
// The dashes (and the gaps between them) on paper.
inline constexpr double kMarkDashMm = 2;

inline bool DashedMark(MarkKind kind) { return kind == MarkKind::DatesSecondHalf; }
inline Rgb InkOf(MarkKind kind) { return DashedMark(kind) ? kSecondHalfInk : kDrawingInk; }

}  // namespace drawing
