#include "drawing/text_outline.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace drawing {
namespace {

// An average advance of 0.6 of the height per character, caps and
// ascenders up to the full height above the baseline, descenders 0.3 of it
// below.
constexpr double kAdvancePerCharacter = 0.6;
constexpr double kAscent = 1.0;
constexpr double kDescent = 0.3;

// The outline's extent along a direction.
std::pair<double, double> Projection(const TextOutline& outline, double dx, double dy) {
  double low = outline[0].x * dx + outline[0].y * dy;
  double high = low;
  for (const Point& p : outline) {
    const double along = p.x * dx + p.y * dy;
    low = std::min(low, along);
    high = std::max(high, along);
  }
  return {low, high};
}

// Whether the sides of `a` separate it from `b`.
bool SeparatedAlongSidesOf(const TextOutline& a, const TextOutline& b) {
  for (std::size_t i = 0; i < 2; ++i) {
    const double dx = a[i + 1].x - a[i].x;
    const double dy = a[i + 1].y - a[i].y;
    const auto [aLow, aHigh] = Projection(a, -dy, dx);
    const auto [bLow, bHigh] = Projection(b, -dy, dx);
    if (aHigh < bLow || bHigh < aLow) return true;
  }
  return false;
}

}  // namespace

TextTurn::TextTurn(double rotation) {
  const double radians = rotation * std::numbers::pi / 180;
  cos = std::cos(radians);
  sin = std::sin(radians);
}

TextOutline OutlineOfText(std::string_view text, double height, double rotation, double x,
                          double y) {
  return OutlineOfText(text, height, TextTurn(rotation), x, y);
}

TextOutline OutlineOfText(std::string_view text, double height, const TextTurn& turn, double x,
                          double y) {
  const double halfWidth = 0.5 * kAdvancePerCharacter * height * static_cast<double>(text.size());
  const double c = turn.cos;
  const double s = turn.sin;
  const auto corner = [&](double along, double across) {
    return Point{x + along * c - across * s, y + along * s + across * c};
  };
  return {corner(-halfWidth, -kDescent * height), corner(halfWidth, -kDescent * height),
          corner(halfWidth, kAscent * height), corner(-halfWidth, kAscent * height)};
}

bool OutlinesOverlap(const TextOutline& a, const TextOutline& b) {
  // Most pairs lie apart on the page's own axes: that settles them without
  // turning to each outline's sides.
  if (!BoxesMeet(BoxOf(a), BoxOf(b))) return false;
  return !SeparatedAlongSidesOf(a, b) && !SeparatedAlongSidesOf(b, a);
}

OutlineBox BoxOf(const TextOutline& outline) {
  const auto [left, right] = Projection(outline, 1, 0);
  const auto [bottom, top] = Projection(outline, 0, 1);
  return {left, right, bottom, top};
}

bool BoxesMeet(const OutlineBox& a, const OutlineBox& b) {
  return !(a.right < b.left || b.right < a.left || a.top < b.bottom || b.top < a.bottom);
}

Point InsertionForCentre(Point centre, double height, const TextTurn& turn) {
  const double middle = (kAscent - kDescent) / 2 * height;
  return {centre.x + middle * turn.sin, centre.y - middle * turn.cos};
}

double HalfDepth(double height) { return (kAscent + kDescent) / 2 * height; }

}  // namespace drawing
