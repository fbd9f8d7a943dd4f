#pragma once

#include <optional>
#include <vector>

#include "design/faces/plate_trace.h"
#include "drawing/drawing_sink.h"

namespace design {

// The direction of the chord nearest to `p`, as a unit vector; none for
// chains without a chord of any length. Of chords equally near, the first.
std::optional<drawing::Point> NearestChordDirection(const std::vector<Polyline>& chains,
                                                    drawing::Point p);

}  // namespace design
