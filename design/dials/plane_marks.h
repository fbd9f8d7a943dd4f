#pragma once

#include <string>
#include <vector>

#include "design/faces/cast_face.h"
#include "design/dials/dial_options.h"
#include "design/sky/dial_zone.h"
#include "design/marks/placed_texts.h"
#include "design/dials/plane_dial.h"

namespace design {

// The nodus a face's marks are cast from, as a share of the gnomon's
// height: the options' own, or the gnomon's far end; raised to the
// lowest point of the gnomon cut at the plate where it would stand below
// it, off the plate.
double PlaneNodusOf(const PlaneDial& dial, const DialOptions& options);

// Why the nodus stands higher than asked.
inline constexpr const char* kNodusRaised =
    "the nodus stands at the lowest point of the gnomon over the plate: the style runs so "
    "close to this face that a lower nodus would stand far off the plate";

// A face's dial as the marks see it: its plane and plate, the nodus
// `share` high on the style and on a thick style's two edges, and where
// the sun crosses the gnomon's plane.
CastFace PlaneCastFace(const PlaneDial& dial, double share);

// The points of the date lines and analemmas `options` ask for that the
// sun casts from kPlateSunHeight or more above the face, for the plate to
// hold where it has room; `dial` gives the face and the gnomon.
std::vector<drawing::Point> MarkPointsToHold(const PlaneDial& dial, double latitude,
                                             double longitude, const DialZone& zone,
                                             const DialOptions& options);

// The dial maker's marks on a face's dial, after its hours: the date lines
// with their labels, the second ring of numerals, the analemma with its
// month ticks, and the correction table beside the angle table. Returns
// what could not be drawn as asked, a line each.
std::vector<std::string> DrawPlaneMarks(PlacedTexts& sink, const PlaneDial& dial, double latitude,
                                        double longitude, const DialZone& zone,
                                        const DialOptions& options);

}  // namespace design
