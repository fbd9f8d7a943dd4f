#pragma once

#include <string>
#include <vector>

#include "design/cast_face.h"
#include "design/dial_options.h"
#include "design/dial_zone.h"
#include "design/placed_texts.h"
#include "design/plane_dial.h"

namespace design {

// The nodus a face's marks are cast from, as a share of the gnomon's
// height: the options' own, or the gnomon's far end.
double PlaneNodusOf(const DialOptions& options);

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
