#pragma once

#include <optional>

#include "design/dials/plane_dial.h"
#include "design/faces/plate_edge.h"
#include "drawing/drawing_sink.h"
#include "drawing/print_length.h"

namespace design {

// The texts and lines of a dial on any face but the level one: the plate,
// each hour line on it with its number outside the edge it ends on, the
// sub-hour lines, the substyle, the gnomon's template with its captions
// (beneath the plate), a caption for a centre off the plate, and the table
// of the hour lines' directions (beside it). Lengths in the captions are
// in gnomon heights, or at `gnomonLength` on paper when it is given. A
// `nodus` (its height above the face, as a share of the far end's) is
// marked on the template, with a caption. Returns the height of the last
// caption's line, for a caption to follow.
double DrawPlaneDial(drawing::DrawingSink& sink, const PlaneDial& dial,
                   const std::optional<drawing::PrintLength>& gnomonLength,
                   const std::optional<double>& nodus = std::nullopt);

// The least height of a point of the style over the cut template, as a
// share of the far end's: 0 but where the template is cut at the plate.
double LowestNodusOnTemplate(const PlaneDial& dial);

// Where the style's point `share` high stands on the drawn template (a rod
// and a fin are drawn as the triangle is: the face below, the style above);
// `share` is at least LowestNodusOnTemplate.
drawing::Point StyleOnTemplate(const PlaneDial& dial, double share);

// Where an hour's number stands: kNumberGap outside the plate's edge its
// line (or the middle of a split pair's ends) ends on, reading upright or
// turned a quarter toward the plate beside a side edge, so that a person
// facing the dial reads every number. The hour has a part.
HourNumberPlace PlaceNumberOutside(const PlaneHour& hour);

// Where the angle table's first row stands: its label's point; the
// values stand 0.75 right of it, the rows 0.1 apart downward.
drawing::Point AngleTableOrigin(const PlaneDial& dial);

// What the angle table says of an hour line: its direction (degrees
// counter-clockwise from +x) in the drawing's angle form, for parallel
// lines its offset from the substyle, or "off the plate".
std::string AngleTableEntry(const PlaneDial& dial, const PlaneHour& hour);

// A length in a caption: gnomon heights to four decimals, or at the
// printed gnomon length in its unit.
std::string CaptionLength(double units, const std::optional<drawing::PrintLength>& gnomon);

}  // namespace design
