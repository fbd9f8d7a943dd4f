#pragma once

#include "design/dials/dial_options.h"
#include "design/sky/dial_zone.h"
#include "drawing/drawing_sink.h"

#include <string>

namespace design {

// The number an hour line carries: the clock hour 0 to 12, less 12 after
// noon.
std::string HourNumber(int hour);

// The hour-line stage: for every clock hour that can see the sun at the
// site, its line from the foot of the style to the edge of the dial plate
// and its number just outside the plate; then the sub-hour lines the
// options ask for; then the table of the hour lines' angles. Latitude and
// longitude in degrees, north and west positive.
void DrawHourLines(drawing::DrawingSink& sink, double latitude, double longitude,
                   const DialZone& zone, const DialOptions& options = {});

}  // namespace design
