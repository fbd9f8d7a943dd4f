#pragma once

#include <string>
#include <vector>

#include "design/marks/placed_texts.h"
#include "design/faces/plate_trace.h"
#include "drawing/drawing_sink.h"
#include "drawing/point.h"

namespace design {

// Where the marks' chains and texts go, and how a text is kept clear of
// the others.

// The rectangle inside the border around the plate.
PlateRect BorderRect();

// Places `text` at kMarkTextHeight turned by `rotation`, its box centred on
// `centre`, if it fits `area` clear of every text so far; says whether it
// did.
bool TryMarkText(PlacedTexts& sink, drawing::MarkKind kind, const std::string& text,
                 double rotation, drawing::Point centre, const PlateRect& area);

// Each chain as a run of mark lines.
void DrawChains(PlacedTexts& sink, drawing::MarkKind kind, const std::vector<Polyline>& chains);

// A line's label beside it, along it and readable, from its first end
// inward (from its last end when `fromLastEnd`, so that the two halves of
// the year keep to their own sides): on the plate where it finds room,
// else anywhere inside the border; level where the line is too short to
// carry it. Left out when there is no room at all. The plate and the
// border are the level dial's unless others are given.
struct LabelAreas {
  PlateRect plate;
  PlateRect border;
};
LabelAreas LevelLabelAreas();
void LabelAlong(PlacedTexts& sink, drawing::MarkKind kind, const std::string& text,
                const std::vector<Polyline>& chains, bool fromLastEnd,
                const LabelAreas& areas = LevelLabelAreas());

}  // namespace design
