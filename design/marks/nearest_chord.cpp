#include "design/marks/nearest_chord.h"

#include <algorithm>
#include <cmath>

namespace design {
namespace {

using drawing::Point;

// Far beyond the rounding of a distance measured below, for coordinates up
// to thousands of gnomon lengths, and far below any gap between chords.
constexpr double kSlack = 1e-12;
// Many times a chord's tolerance, in gnomon lengths.
constexpr double kNearReach = 0.01;

// How far `p` lies outside the box of a chord's ends, along one axis.
double GapAlong(double p, double end, double otherEnd) {
  return std::max({std::min(end, otherEnd) - p, p - std::max(end, otherEnd), 0.0});
}

// A chord's direction and its squared distance.
struct Nearest {
  std::optional<Point> direction;
  double distance2 = INFINITY;
};

// The chord nearest to `p` among those whose box lies within `reach`
// (squared) of it, less the distances' rounding: a chord lies in the box
// of its ends and can be no nearer to `p` than the box, so each chord
// passed over lies farther than the nearest one found.
Nearest NearestWithin(const std::vector<Polyline>& chains, Point p, double reach) {
  const double slack = kSlack * (1 + std::fabs(p.x) + std::fabs(p.y));
  Nearest nearest;
  for (const Polyline& chain : chains) {
    for (std::size_t i = 1; i < chain.size(); ++i) {
      const double gapX = GapAlong(p.x, chain[i - 1].x, chain[i].x);
      if (gapX * gapX > reach) continue;
      const double gapY = GapAlong(p.y, chain[i - 1].y, chain[i].y);
      if (gapX * gapX + gapY * gapY > reach) continue;
      const double dx = chain[i].x - chain[i - 1].x;
      const double dy = chain[i].y - chain[i - 1].y;
      const double length2 = dx * dx + dy * dy;
      if (length2 == 0) continue;
      const double f = std::clamp(
          ((p.x - chain[i - 1].x) * dx + (p.y - chain[i - 1].y) * dy) / length2, 0.0, 1.0);
      const double offX = p.x - chain[i - 1].x - f * dx;
      const double offY = p.y - chain[i - 1].y - f * dy;
      // Squared: only the order of the distances counts.
      const double distance2 = offX * offX + offY * offY;
      if (distance2 < nearest.distance2) {
        nearest.distance2 = distance2;
        const double within = std::sqrt(distance2) + slack;
        reach = std::min(reach, within * within);
        nearest.direction = Point{dx / std::sqrt(length2), dy / std::sqrt(length2)};
      }
    }
  }
  return nearest;
}

}  // namespace

// A mark lies on its figure, within a chord's tolerance of its chords: the
// chords near it are looked through first, and all of them only when none
// of those is near enough to rule out the rest. Of thousands of chords, a
// few are measured.
std::optional<Point> NearestChordDirection(const std::vector<Polyline>& chains, Point p) {
  // Half the reach leaves every chord passed over far beyond the one found.
  const Nearest near = NearestWithin(chains, p, kNearReach * kNearReach);
  if (near.distance2 <= kNearReach * kNearReach / 4) return near.direction;
  return NearestWithin(chains, p, INFINITY).direction;
}

}  // namespace design
