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
// height: the options' own, or the gnomon's far end.
double PlaneNodusOf(const DialOptions& options);

// A face's dial as the marks see it: its plane and plate, the nodus
// `share` high on the style and on a thick style's two edges, and where
// the sun crosses the gnomon's plane.
CastFace PlaneCastFace(const PlaneDial& dial, double share);

// The dial maker's marks on a face's dial, after its hours: the date lines
// with their labels, the second ring of numerals, the analemma with its
// month ticks, and the correction table beside the angle table. Returns
// what could not be drawn as asked, a line each.
std::vector<std::string> DrawPlaneMarks(PlacedTexts& sink, const PlaneDial& dial, double latitude,
                                        double longitude, const DialZone& zone,
                                        const DialOptions& options);

}  // namespace design
