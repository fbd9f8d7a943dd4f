#include "design/faces/face_plate.h"

#include <algorithm>
#include <cmath>

#include "design/sky/declination_sets.h"
#include "design/sky/deg_to_rad.h"

namespace design {
namespace {

// A line's part on the plate shorter than this is its touching a corner
// or an edge's rounding, not a line to draw.
constexpr double kShortestPart = 1e-9;

// Below this a plate side is widened, around its middle, so that even a
// face whose shadows crowd together gets a plate to draw on.
constexpr double kSmallestPlateSide = 1;

struct Span {
  double low = INFINITY;
  double high = -INFINITY;

  void Take(double v) {
    low = std::min(low, v);
    high = std::max(high, v);
  }
  // Cut or widened to within [least, most] around its middle.
  void Fit(double least, double most) {
    const double middle = (low + high) / 2;
    const double side = std::clamp(high - low, least, most);
    if (high - low == side) return;
    low = middle - side / 2;
    high = middle + side / 2;
  }
  // Grown to hold `foot` where the plate's largest side allows; else made
  // that side around its middle and moved only as far as `foot` needs.
  void Hold(const Span& foot) {
    const double lowest = std::min(low, foot.low);
    const double highest = std::max(high, foot.high);
    if (highest - lowest <= kLargestPlateSide) {
      low = lowest;
      high = highest;
      Fit(kSmallestPlateSide, kLargestPlateSide);
      return;
    }
    Fit(kLargestPlateSide, kLargestPlateSide);
    const double shift = foot.low < low ? foot.low - low : foot.high > high ? foot.high - high : 0;
    low += shift;
    high += shift;
  }
  // Grown toward `wanted` within the plate's largest side, around the
  // middle of what it wants where it cannot hold all of it, keeping all it
  // held.
  void Reach(const Span& wanted) {
    if (wanted.low > wanted.high) return;
    const double lowest = std::min(low, wanted.low);
    const double highest = std::max(high, wanted.high);
    if (highest - lowest <= kLargestPlateSide) {
      low = lowest;
      high = highest;
      return;
    }
    const double from = std::clamp((wanted.low + wanted.high - kLargestPlateSide) / 2,
                                   high - kLargestPlateSide, low);
    low = from;
    high = from + kLargestPlateSide;
  }
};

std::vector<drawing::Point> PlateShadows(const PlaneStyle& style, double latitude,
                                         const std::vector<double>& hourAngles) {
  const double least = std::sin(kPlateSunHeight * DegToRad);
  const Vec3 end = style.PointAt(1);
  std::vector<drawing::Point> shadows;
  for (const double declination : {DialObliquity(), 0.0, -DialObliquity()}) {
    const SunPath path(latitude, declination);
    for (const double H : hourAngles) {
      const Vec3 sun = path.At(H);
      if (sun.up <= 0 || Dot(sun, style.face.normal) < least) continue;
      if (const auto shadow = ShadowOnPlane(style.face, end, sun)) shadows.push_back(*shadow);
    }
  }
  return shadows;
}

}  // namespace

FacePlate PlaneDialPlate(const PlaneStyle& style, double latitude,
                         const std::vector<double>& hourAngles,
                         const std::vector<drawing::Point>& curves) {
  // The gnomon's footprint: the foot of its far end, and a fin's whole
  // foot from the origin.
  Span footX;
  Span footY;
  footX.Take(style.end.x);
  footY.Take(style.end.y);
  if (style.parallel) {
    footX.Take(0);
    footY.Take(0);
  }
  Span x;
  Span y;
  for (const drawing::Point& p : PlateShadows(style, latitude, hourAngles)) {
    x.Take(p.x);
    y.Take(p.y);
  }
  // No sun high enough: a plate around the footprint.
  if (x.low > x.high) {
    x = footX;
    y = footY;
  }
  x.Hold(footX);
  y.Hold(footY);
  const bool fits = std::max(x.high, 0.0) - std::min(x.low, 0.0) <= kLargestPlateSide &&
                    std::max(y.high, 0.0) - std::min(y.low, 0.0) <= kLargestPlateSide;
  const bool holdsCentre = !style.parallel && fits;
  if (holdsCentre) {
    x.Take(0);
    y.Take(0);
  }
  Span curveX;
  Span curveY;
  for (const drawing::Point& p : curves) {
    curveX.Take(p.x);
    curveY.Take(p.y);
  }
  x.Reach(curveX);
  y.Reach(curveY);
  return {{x.low, x.high, y.low, y.high}, holdsCentre};
}

// Liang and Barsky's clipping: the line's parameter enters the plate at
// the latest of its entries across each pair of edges and leaves it at
// the earliest of its exits.
std::optional<PlateSegment> ClipToPlate(const FaceLine& line, const PlateRect& plate) {
  double enter = line.whole ? -INFINITY : 0;
  double leave = INFINITY;
  PlateSide enterSide = PlateSide::Inside;
  PlateSide leaveSide = PlateSide::Inside;
  const auto cross = [&](double p, double d, double low, double high, PlateSide lowSide,
                         PlateSide highSide) {
    if (d == 0) return p >= low && p <= high;
    const double tLow = (low - p) / d;
    const double tHigh = (high - p) / d;
    const bool rising = d > 0;
    const double in = rising ? tLow : tHigh;
    const double out = rising ? tHigh : tLow;
    if (in > enter) {
      enter = in;
      enterSide = rising ? lowSide : highSide;
    }
    if (out < leave) {
      leave = out;
      leaveSide = rising ? highSide : lowSide;
    }
    return true;
  };
  const drawing::Point p = line.through;
  const drawing::Point d = line.direction;
  if (!cross(p.x, d.x, plate.left, plate.right, PlateSide::Left, PlateSide::Right) ||
      !cross(p.y, d.y, plate.bottom, plate.top, PlateSide::Bottom, PlateSide::Top) ||
      !(leave - enter > kShortestPart * std::hypot(d.x, d.y))) {
    return std::nullopt;
  }
  const auto at = [&](double t, PlateSide side) {
    drawing::Point q{p.x + t * d.x, p.y + t * d.y};
    if (side == PlateSide::Left) q.x = plate.left;
    if (side == PlateSide::Right) q.x = plate.right;
    if (side == PlateSide::Bottom) q.y = plate.bottom;
    if (side == PlateSide::Top) q.y = plate.top;
    return q;
  };
  return PlateSegment{at(enter, enterSide), at(leave, leaveSide), enterSide, leaveSide};
}

}  // namespace design
