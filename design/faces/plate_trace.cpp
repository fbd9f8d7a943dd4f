#include "design/faces/plate_trace.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "design/faces/farther_than.h"
#include "design/faces/plate_geometry.h"

namespace design {
namespace {

// A point of the curve that comes this close to an edge is taken to be on
// it: far above the error of a crossing found in the parameter, far below
// anything drawn.
constexpr double kOnEdge = 1e-9;
// Enough steps of false position and halving to pin a root to the last
// bit of a double.
constexpr int kRootSteps = 200;
constexpr int kMaxDepth = 40;

struct Sample {
  double t;
  drawing::Point p;
};

bool OnPlate(const FaceCurve& curve, const PlateRect& plate, double t) {
  const std::optional<drawing::Point> p = curve(t);
  return p && plate.Holds(*p);
}

// Moves a point that lies on an edge to within the crossing's error
// exactly onto it.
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

// Where a shadow that begins between `from` (none) and `to` (one) begins,
// to the last bits: on a wall the sun may rise, or come round to the
// face, with the shadow already on the plate.
double FirstWithShadow(const FaceCurve& curve, double from, double to) {
  for (;;) {
    const double mid = from + (to - from) / 2;
    if (mid == from || mid == to) return to;
    (curve(mid) ? to : from) = mid;
  }
}

// Whether p lies farther than `limit` from the chord from a to b.
bool FartherFromChord(drawing::Point p, drawing::Point a, drawing::Point b, double limit) {
  const double dx = b.x - a.x;
  const double dy = b.y - a.y;
  const double length2 = dx * dx + dy * dy;
  const double along =
      length2 == 0 ? 0 : std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / length2, 0.0, 1.0);
  return FartherThan(p.x - a.x - along * dx, p.y - a.y - along * dy, limit);
}

// Whether the chord from a to b keeps within the tolerance of the curve,
// given the curve at its middle and its quarters. Three points inside the
// chord held to half the tolerance keep the whole arc within it for curves
// as smooth as a shadow's.
bool ChordHolds(Sample a, Sample b, const std::optional<drawing::Point> (&inside)[3],
                double tolerance) {
  for (const std::optional<drawing::Point>& p : inside) {
    if (!p || FartherFromChord(*p, a.p, b.p, tolerance / 2)) return false;
  }
  return true;
}

// Appends the points after `a` up to and including `b`, halving the chord
// while the curve strays from it. `m` is the curve at the chord's middle;
// the quarters looked at here are the halves' middles, so each point of the
// curve is found once.
void AppendChords(const FaceCurve& curve, Sample a, Sample b, std::optional<drawing::Point> m,
                  double tolerance, int depth, Polyline& out) {
  const double mid = (a.t + b.t) / 2;
  if (depth >= kMaxDepth || !m) {
    out.push_back(b.p);
    return;
  }
  const double firstQuarter = (a.t + mid) / 2;
  const double lastQuarter = (mid + b.t) / 2;
  const std::optional<drawing::Point> inside[3] = {curve(firstQuarter), m, curve(lastQuarter)};
  if (ChordHolds(a, b, inside, tolerance)) {
    out.push_back(b.p);
    return;
  }
  AppendChords(curve, a, {mid, *m}, inside[0], tolerance, depth + 1, out);
  AppendChords(curve, {mid, *m}, b, inside[2], tolerance, depth + 1, out);
}

// The parameter that a margin can take no fewer steps than this to reach
// from where it stands on the plate (the least margin) or off it (the
// deepest shortfall), with no margin changing sign on the way.
double SafeStride(const PlateMargins& m) {
  double least = std::numeric_limits<double>::infinity();
  double deepest = 0;
  for (int i = 0; i < m.count; ++i) {
    if (m.values[i] < 0) {
      deepest = std::max(deepest, -m.values[i]);
    } else {
      least = std::min(least, m.values[i]);
    }
  }
  return deepest > 0 ? deepest : least;
}

struct MarginAt {
  double t;
  double value;
};

// Where margin `i` changes sign between `a` and `b`: the last parameter
// before it, on the side where the margin holds, so that the curve is there
// (a shadow cast by the right face, a point on the plate to the last bits).
// False position with the Illinois rule (the end kept twice has its value
// halved) closes in on a smooth function's root in a few steps; a halving
// takes over where it stalls, down to two neighbouring doubles.
double SignChange(const MarginsOf& margins, int i, MarginAt a, MarginAt b) {
  int kept = 0;  // -1: a was kept last time, +1: b
  for (int n = 0; n < kRootSteps; ++n) {
    double t = (a.t * b.value - b.t * a.value) / (b.value - a.value);
    if (!(t > a.t && t < b.t)) t = a.t + (b.t - a.t) / 2;
    if (!(t > a.t && t < b.t)) break;
    const double value = margins(t).values[i];
    if ((value < 0) == (b.value < 0)) {
      b = {t, value};
      if (kept == -1) a.value /= 2;
      kept = -1;
    } else {
      a = {t, value};
      if (kept == 1) b.value /= 2;
      kept = 1;
    }
  }
  return a.value < 0 ? b.t : a.t;
}

}  // namespace

PlateRect HorizontalPlateRect() {
  return {-kPlateHalfWidth, kPlateHalfWidth, kPlateBottom, kPlateTop};
}

std::vector<Polyline> TraceOnPlate(const FaceCurve& curve, const std::vector<double>& cuts,
                                   const PlateRect& plate, double tolerance, bool periodic) {
  std::vector<Polyline> lines;
  if (cuts.empty()) return lines;
  bool joined = false;  // whether the last part ended on the plate
  // The curve at each cut, found once: a span's end is the next one's start.
  const std::optional<drawing::Point> atFirstCut = curve(cuts.front());
  std::optional<drawing::Point> atCut = atFirstCut;
  for (std::size_t i = 1; i < cuts.size(); ++i) {
    double a = cuts[i - 1];
    double b = cuts[i];
    std::optional<drawing::Point> pa = atCut;
    std::optional<drawing::Point> pb = atCut = curve(b);
    // A span whose shadow begins or ends at a cut, on the plate, starts or
    // stops where the shadow does.
    if (b > a && (!pa || !pb) && OnPlate(curve, plate, (a + b) / 2)) {
      if (!pa) pa = curve(a = FirstWithShadow(curve, a, (a + b) / 2));
      if (!pb) pb = curve(b = FirstWithShadow(curve, b, (a + b) / 2));
    }
    std::optional<drawing::Point> middle;
    const bool on = b > a && pa && pb && (middle = curve((a + b) / 2)) && plate.Holds(*middle);
    if (!on) {
      joined = false;
      continue;
    }
    if (!joined) lines.push_back({SnapToEdge(*pa, plate)});
    AppendChords(curve, {a, lines.back().back()}, {b, SnapToEdge(*pb, plate)}, middle, tolerance, 0,
                 lines.back());
    joined = true;
  }
  const bool runsOverTheEnd = periodic && cuts.size() > 1 && atFirstCut &&
                              plate.Holds(*atFirstCut) && atCut && plate.Holds(*atCut);
  if (!runsOverTheEnd || lines.empty()) return lines;
  if (lines.size() == 1) {
    // The whole closed curve: its end is its start, whatever the last
    // bits of the two sums say.
    lines.front().back() = lines.front().front();
    return lines;
  }
  Polyline& tail = lines.back();
  tail.insert(tail.end(), lines.front().begin() + 1, lines.front().end());
  lines.front() = std::move(tail);
  lines.pop_back();
  return lines;
}

std::vector<double> CutsByMargins(const MarginsOf& margins, double from, double to, double step) {
  std::vector<double> cuts{from};
  double t = from;
  PlateMargins before = margins(t);
  while (t < to) {
    const double next = std::min(to, t + std::max(step, SafeStride(before)));
    const PlateMargins after = margins(next);
    const auto firstNew = static_cast<std::ptrdiff_t>(cuts.size());
    for (int i = 0; i < before.count; ++i) {
      if ((before.values[i] < 0) != (after.values[i] < 0)) {
        cuts.push_back(SignChange(margins, i, {t, before.values[i]}, {next, after.values[i]}));
      }
    }
    std::sort(cuts.begin() + firstNew, cuts.end());
    t = next;
    before = after;
  }
  cuts.push_back(to);
  cuts.erase(std::unique(cuts.begin(), cuts.end()), cuts.end());
  return cuts;
}

}  // namespace design
