#pragma once

#include <vector>

#include "design/faces/cast_face.h"
#include "design/faces/plate_trace.h"

namespace design {

// The shadow of a nodus on the horizontal plate over one day: the curve
// the sun of `declination` (degrees, north positive) draws with the point
// of the style above (0, nodus) of the noon line, as pieces of chains of
// points in drawing units, only where the sun is up and only on the plate
// (TraceOnPlate's rules, to kChordTolerance). A style of `thickness` casts
// the morning from the nodus on its face at x = -t/2 and the afternoon
// from the one at x = t/2, as the hour lines are cast, so its line parts
// at noon. At the equator, where the style lies on the plate, there is no
// line.
std::vector<Polyline> DateLine(double latitude, double declination, double nodus,
                               double thickness);

// The same on any face: the shadow of the face's nodus over the day, a
// thick style's from the edge that casts at each hour angle.
std::vector<Polyline> DateLineOn(const CastFace& face, double latitude, double declination,
                                 bool thick);

// The nodus's shadow at apparent hour angle `hourAngle` (degrees,
// afternoon positive) from the style's edge at `across` (0, or -t/2 and
// t/2 for a thick style), or none when the sun is down.
std::optional<drawing::Point> NodusShadow(double latitude, double declination, double hourAngle,
                                          double nodus, double across);

}  // namespace design
