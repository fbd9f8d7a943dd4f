#pragma once

#include <optional>
#include <vector>

#include "design/faces/plane_style.h"
#include "design/faces/plate_trace.h"

namespace design {

// The largest plate a face's dial is given, in gnomon heights, each way.
inline constexpr double kLargestPlateSide = 4;
// The sun casts the plate's shadows when it stands at least this high
// above the face, and above the horizon, degrees.
inline constexpr double kPlateSunHeight = 20;

// A face's plate, and whether it holds the centre of the hour lines.
struct FacePlate {
  PlateRect rect;
  bool holdsCentre;
};

// The plate of a dial on the style's face: the rectangle, sides along x
// and y, that holds the gnomon's footprint (the foot of its far end, and
// a fin's whole foot from the origin) and the shadow of the far end at
// each of `hourAngles` on both solstices and the equinox whenever the sun
// is then above the horizon and stands kPlateSunHeight or more above the
// face. Where a side would be longer than kLargestPlateSide the shadows'
// span is cut to it around its middle and moved only as far as the
// footprint needs. It grows to hold the centre too when it can while
// keeping within that size.
//
// Last, it grows toward `curves` (points of the marks to draw, where the
// sun stands kPlateSunHeight or more above the face) as far as that size
// allows, keeping all it held before.
FacePlate PlaneDialPlate(const PlaneStyle& style, double latitude,
                         const std::vector<double>& hourAngles,
                         const std::vector<drawing::Point>& curves = {});

// The edge of a plate a point lies on.
enum class PlateSide { Left, Right, Bottom, Top, Inside };

// The part of a line on the plate, from its first point to its last along
// the line's direction; each end on an edge has that edge's coordinate
// stored exactly, and says which edge it lies on.
struct PlateSegment {
  drawing::Point from;
  drawing::Point to;
  PlateSide fromSide;
  PlateSide toSide;
};

// The part of `line` on `plate`, or none when it misses the plate or only
// touches it (a part shorter than a billionth of the unit).
std::optional<PlateSegment> ClipToPlate(const FaceLine& line, const PlateRect& plate);

}  // namespace design
