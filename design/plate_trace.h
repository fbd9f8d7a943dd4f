#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "drawing/point.h"

namespace design {

// A rectangle on a face, sides along x and y.
struct PlateRect {
  double left;
  double right;
  double bottom;
  double top;

  bool Holds(drawing::Point p) const {
    return p.x >= left && p.x <= right && p.y >= bottom && p.y <= top;
  }
};

// The horizontal dial's plate.
PlateRect HorizontalPlateRect();

// A curve on a face as a function of one parameter (an hour angle, a day):
// its point, or none where there is no shadow.
using FaceCurve = std::function<std::optional<drawing::Point>(double)>;

// How finely a curve is traced.
struct TraceRule {
  // The farthest any point of the curve may lie from its chords.
  double tolerance;
  // The parameter's step in the search for the curve's pieces on the
  // plate: a piece that enters and leaves the plate within one step may be
  // missed, so it must be small beside the curve's pace on the plate.
  double searchStep;
  // Whether the curve closes on itself from the parameter's end to its
  // start, so that a piece running over the end goes on at the start.
  bool periodic;
};

using Polyline = std::vector<drawing::Point>;

// The pieces of the curve between `from` and `to` that lie on the plate,
// as chains of points. Every point lies on the curve; every point of the
// curve on the plate lies within the rule's tolerance of a chord; where a
// piece meets the plate's edge its end is the crossing itself, found on
// the curve by bisection in the parameter, with the edge's coordinate
// stored exactly.
std::vector<Polyline> TraceOnPlate(const FaceCurve& curve, double from, double to,
                                   const PlateRect& plate, const TraceRule& rule);

// The tolerance of every line a dial draws by chords, in gnomon lengths.
inline constexpr double kChordTolerance = 0.0002;

}  // namespace design
