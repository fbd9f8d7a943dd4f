#pragma once

#include <array>
#include <string_view>

#include "drawing/point.h"

namespace drawing {

// An estimate of where a text's glyphs lie: the four corners of its box at
// `height`, centred on (x, y) along its baseline and turned
// counter-clockwise by `rotation` degrees. Generous for a sans-serif face.
using TextOutline = std::array<Point, 4>;
TextOutline OutlineOfText(std::string_view text, double height, double rotation, double x,
                          double y);

// A turn of `rotation` degrees with its cosine and sine, worked out once
// for a text's insertion point and its outline alike.
struct TextTurn {
  explicit TextTurn(double rotation);
  double cos;
  double sin;
};
TextOutline OutlineOfText(std::string_view text, double height, const TextTurn& turn, double x,
                          double y);

// Whether two outlines share any point (touching counts).
bool OutlinesOverlap(const TextOutline& a, const TextOutline& b);

// The smallest box on the page's axes around an outline: outlines whose
// boxes do not meet do not overlap, which settles most pairs at once.
struct OutlineBox {
  double left;
  double right;
  double bottom;
  double top;
};
OutlineBox BoxOf(const TextOutline& outline);
bool BoxesMeet(const OutlineBox& a, const OutlineBox& b);

// Where to put a text of `height` turned by `turn` so that its box is
// centred on `centre`.
Point InsertionForCentre(Point centre, double height, const TextTurn& turn);

// Half the depth of a text's box across its baseline, at `height`.
double HalfDepth(double height);

}  // namespace drawing
