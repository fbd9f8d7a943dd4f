#include "drawing/inked_area.h"

#include <algorithm>
#include <cmath>

#include "drawing/arc_geometry.h"
#include "drawing/text_outline.h"

namespace drawing {
namespace {

// How far a sans-serif face's descenders reach below the baseline and its
// capitals and ascenders above it, in parts of its size.
constexpr double kDescender = 0.22;
constexpr double kCapital = 0.75;

// A chord of this many degrees strays from its arc by 0.02 % of the radius.
constexpr double kChordDegrees = 2;

// Whether the piece from (x0, y0) to (x1, y1) meets the box: the piece
// clipped to each of the box's four sides in turn (Liang and Barsky).
bool PieceMeetsBox(double x0, double y0, double x1, double y1, double minX, double minY,
                   double maxX, double maxY) {
  const double dx = x1 - x0;
  const double dy = y1 - y0;
  double enter = 0;
  double leave = 1;
  const double towards[] = {-dx, dx, -dy, dy};
  const double room[] = {x0 - minX, maxX - x0, y0 - minY, maxY - y0};
  for (int side = 0; side < 4; ++side) {
    if (towards[side] == 0) {
      if (room[side] < 0) return false;
      continue;
    }
    const double at = room[side] / towards[side];
    if (towards[side] < 0) {
      enter = std::max(enter, at);
    } else {
      leave = std::min(leave, at);
    }
    if (enter > leave) return false;
  }
  return true;
}

}  // namespace

void InkedArea::AddLine(double startX, double startY, double endX, double endY) {
  pieces_.push_back({startX, startY, endX, endY});
}

void InkedArea::AddArc(double centreX, double centreY, double radius, double startAngle,
                       double sweep) {
  const int chords = std::max(1, static_cast<int>(std::ceil(sweep / kChordDegrees)));
  Point from = PointOnCircle(centreX, centreY, radius, startAngle);
  for (int i = 1; i <= chords; ++i) {
    const Point to = PointOnCircle(centreX, centreY, radius, startAngle + sweep * i / chords);
    AddLine(from.x, from.y, to.x, to.y);
    from = to;
  }
}

void InkedArea::AddText(double width, double size, double rotation, double x, double y) {
  const TextTurn turn(rotation);
  const auto corner = [&](double along, double across) {
    return Point{x + along * turn.cos - across * turn.sin, y + along * turn.sin + across * turn.cos};
  };
  const Point box[] = {corner(-width / 2, -kDescender * size), corner(width / 2, -kDescender * size),
                       corner(width / 2, kCapital * size), corner(-width / 2, kCapital * size)};
  for (std::size_t i = 0; i < 4; ++i) {
    AddLine(box[i].x, box[i].y, box[(i + 1) % 4].x, box[(i + 1) % 4].y);
  }
}

bool InkedArea::Reaches(double minX, double minY, double maxX, double maxY) const {
  return std::any_of(pieces_.begin(), pieces_.end(), [&](const Piece& piece) {
    return PieceMeetsBox(piece.startX, piece.startY, piece.endX, piece.endY, minX, minY, maxX,
                         maxY);
  });
}

std::vector<bool> PrintedPages(const TileLayout& layout, const InkedArea& inked,
                               double pointsPerUnit) {
  std::vector<bool> printed;
  for (int row = 0; row < layout.rows; ++row) {
    for (int column = 0; column < layout.columns; ++column) {
      // The content area in the drawing's points, then in its units.
      const double left = layout.left + column * layout.StepX();
      const double top = layout.top - row * layout.StepY();
      printed.push_back((row == 0 && column == 0) ||
                        inked.Reaches(left / pointsPerUnit,
                                      (top - layout.contentHeight) / pointsPerUnit,
                                      (left + layout.contentWidth) / pointsPerUnit,
                                      top / pointsPerUnit));
    }
  }
  return printed;
}

}  // namespace drawing
