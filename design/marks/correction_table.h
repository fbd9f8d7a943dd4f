#pragma once

#include <string>

#include "design/sky/dial_zone.h"
#include "drawing/drawing_sink.h"
#include "drawing/point.h"

namespace design {

// Whether the correction table belongs on a dial reading `zone`. The hour
// lines of a clock-time dial already hold the longitude, zone and
// daylight-saving corrections, so the equation of time alone turns its
// reading into clock time; a dial on local apparent time holds none of
// them, and the table alone would mislead.
bool CorrectionTableApplies(const DialZone& zone);

// Why the table is left out on local apparent time, in one line.
inline constexpr const char* kNoCorrectionTableOnLat =
    "no equation-of-time table: a dial on local apparent time holds no longitude or zone "
    "correction, so the equation of time alone would not give clock time";

// The heading of the correction table.
inline constexpr const char* kCorrectionHeading = "Add to dial time";

// The time to add as the table shows it: "+14 min 12 s", "-0 min 30 s".
std::string CorrectionText(int addSeconds);

// The table of CorrectionTable() beside the table of hour-line angles: its
// heading, then a row per date, 0.1 apart, level with the angle table's
// rows. A dial whose angle table stands elsewhere moves it by `shift`
// from where it stands beside the level dial's (its first row at 1.5, the
// angle table's texts at 3.5 and 4.25).
void DrawCorrectionTable(drawing::DrawingSink& sink, drawing::Point shift = {0, 0});
inline constexpr double kCorrectionBesideX = 3.5;
inline constexpr double kCorrectionFirstRowY = 1.5;

}  // namespace design
