#include "design/plate_trace.h"

#include <algorithm>
#include <cmath>

#include "design/plate_geometry.h"

namespace design {
namespace {

// A point of the curve that comes this close to an edge is taken to be on
// it: far above the bisection's error, far below anything drawn.
constexpr double kOnEdge = 1e-9;
// Deep enough to halve a search step down to the last bit of a double.
constexpr int kBisections = 80;
constexpr int kMaxDepth = 40;

struct Sample {
  double t;
  drawing::Point p;
};

bool OnPlate(const FaceCurve& curve, const PlateRect& plate, double t) {
  const std::optional<drawing::Point> p = curve(t);
  return p && plate.Holds(*p);
}

// Moves a point that lies on an edge to within bisection's error exactly
// onto it.
drawing::Point SnapToEdge(drawing::Point p, const PlateRect& plate) {
  const double gaps[] = {std::fabs(p.x - plate.left), std::fabs(p.x - plate.right),
                         std::fabs(p.y - plate.bottom), std::fabs(p.y - plate.top)};
  const auto nearest = std::min_element(std::begin(gaps), std::end(gaps)) - std::begin(gaps);
  if (gaps[nearest] > kOnEdge) return p;
  switch (nearest) {
    case 0: p.x = plate.left; break;
    case 1: p.x = plate.right; break;
    case 2: p.y = plate.bottom; break;
    default: p.y = plate.top; break;
  }
  return p;
}

// The last parameter on the plate between `in` (on it) and `out` (off it).
Sample Crossing(const FaceCurve& curve, const PlateRect& plate, double in, double out) {
  for (int i = 0; i < kBisections; ++i) {
    const double mid = (in + out) / 2;
    if (mid == in || mid == out) break;
    (OnPlate(curve, plate, mid) ? in : out) = mid;
  }
  return {in, SnapToEdge(*curve(in), plate)};
}

double DistanceToChord(drawing::Point p, drawing::Point a, drawing::Point b) {
  const double dx = b.x - a.x;
  const double dy = b.y - a.y;
  const double length2 = dx * dx + dy * dy;
  const double along =
      length2 == 0 ? 0 : std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / length2, 0.0, 1.0);
  return std::hypot(p.x - a.x - along * dx, p.y - a.y - along * dy);
}

// Whether the chord from a to b keeps within the tolerance of the curve.
// The curve is looked at in three places inside the chord against half
// the tolerance, which keeps the whole arc within it for curves as smooth
// as a shadow's.
bool ChordHolds(const FaceCurve& curve, Sample a, Sample b, double tolerance) {
  for (const double f : {0.25, 0.5, 0.75}) {
    const std::optional<drawing::Point> p = curve(a.t + f * (b.t - a.t));
    if (!p || DistanceToChord(*p, a.p, b.p) > tolerance / 2) return false;
  }
  return true;
}

// Appends the points after `a` up to and including `b`, halving the chord
// while the curve strays from it.
void AppendChords(const FaceCurve& curve, Sample a, Sample b, double tolerance, int depth,
                  Polyline& out) {
  const double mid = (a.t + b.t) / 2;
  const std::optional<drawing::Point> m = curve(mid);
  if (depth >= kMaxDepth || !m || ChordHolds(curve, a, b, tolerance)) {
    out.push_back(b.p);
    return;
  }
  AppendChords(curve, a, {mid, *m}, tolerance, depth + 1, out);
  AppendChords(curve, {mid, *m}, b, tolerance, depth + 1, out);
}

// The parameter intervals on the plate, their ends found by bisection.
std::vector<std::pair<Sample, Sample>> PiecesOnPlate(const FaceCurve& curve, double from, double to,
                                                     const PlateRect& plate, double step) {
  std::vector<std::pair<Sample, Sample>> pieces;
  const int steps = std::max(1, static_cast<int>(std::ceil((to - from) / step)));
  const auto at = [&](int i) { return i == steps ? to : from + (to - from) * i / steps; };
  std::optional<Sample> start;
  bool was = OnPlate(curve, plate, from);
  if (was) start = Sample{from, *curve(from)};
  for (int i = 1; i <= steps; ++i) {
    const double t = at(i);
    const bool is = OnPlate(curve, plate, t);
    if (is && !was) start = Crossing(curve, plate, t, at(i - 1));
    if (!is && was) pieces.push_back({*start, Crossing(curve, plate, at(i - 1), t)});
    was = is;
  }
  if (was) pieces.push_back({*start, Sample{to, *curve(to)}});
  return pieces;
}

}  // namespace

PlateRect HorizontalPlateRect() {
  return {-kPlateHalfWidth, kPlateHalfWidth, kPlateBottom, kPlateTop};
}

std::vector<Polyline> TraceOnPlate(const FaceCurve& curve, double from, double to,
                                   const PlateRect& plate, const TraceRule& rule) {
  std::vector<Polyline> lines;
  for (const auto& [first, last] : PiecesOnPlate(curve, from, to, plate, rule.searchStep)) {
    Polyline line{first.p};
    AppendChords(curve, first, last, rule.tolerance, 0, line);
    lines.push_back(std::move(line));
  }
  // A closed curve's piece that runs over the end of the parameter goes on
  // from its start: the two are one piece.
  if (rule.periodic && lines.size() > 1 && OnPlate(curve, plate, from) &&
      OnPlate(curve, plate, to)) {
    Polyline& tail = lines.back();
    tail.insert(tail.end(), lines.front().begin() + 1, lines.front().end());
    lines.front() = std::move(tail);
    lines.pop_back();
  }
  return lines;
}

}  // namespace design
