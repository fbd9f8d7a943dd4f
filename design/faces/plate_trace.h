#pragma once

#include <array>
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

using Polyline = std::vector<drawing::Point>;

// The tolerance of every line a dial draws by chords, in gnomon lengths.
inline constexpr double kChordTolerance = 0.0002;

// The pieces of a curve that lie on the plate, as chains of points.
// `cuts` are the parameter's values, in increasing order, first and last
// the ends of its range, between which the curve lies wholly on the plate
// or wholly off it: every place where it meets an edge's line, or where
// its shadow begins or ends, is among them. Every point of a chain lies
// on the curve; every point of the curve on the plate lies within
// `tolerance` of a chord; a chain's end at a crossing lies on the edge,
// its edge coordinate stored exactly. When `periodic`, the curve closes
// from the range's end to its start, and a piece that runs over the end
// goes on at the start.
std::vector<Polyline> TraceOnPlate(const FaceCurve& curve, const std::vector<double>& cuts,
                                   const PlateRect& plate, double tolerance, bool periodic);

// How far a curve stands from the plate's edge, for a curve that knows
// no closed form of its cuts: at a value of the parameter, a few smooth
// functions that are all >= 0 exactly where the curve is on the plate
// (in front of each edge, say), each divided by a bound on how fast it
// changes, so that a margin m cannot change sign before the parameter has
// moved |m| further.
struct PlateMargins {
  static constexpr int kMax = 6;
  std::array<double, kMax> values{};
  int count = 0;
};
using MarginsOf = std::function<PlateMargins(double)>;

// The cuts of such a curve: the range's ends and every place where a
// margin changes sign, each found to the last bits of the parameter. The
// search strides as far as the margins allow (the least, on the plate; the
// deepest shortfall, off it) and never less than `step`: a margin that
// falls below 0 and rises again within one step may be missed, so the
// step must be small beside the margins' pace where they are small.
std::vector<double> CutsByMargins(const MarginsOf& margins, double from, double to, double step);

}  // namespace design
