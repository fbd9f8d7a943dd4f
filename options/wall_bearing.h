#pragma once

#include <string>
#include <string_view>

#include "design/sky/clock_moment.h"

namespace options {

struct Options;

// --bearing-from-shadow: an angle in degrees, "." as its decimal point,
// more than -90 and less than 90. Throws UsageError naming the range.
double ShadowAngleValue(std::string_view text);

// --at: a date and clock time YYYY-MM-DDTHH:MM or YYYY-MM-DDTHH:MM:SS that
// the calendar and the clock have, in the years the sun's model holds.
// Throws UsageError.
design::ClockMoment ClockMomentValue(std::string_view text);

inline constexpr int kFirstShadowYear = 1901;
inline constexpr int kLastShadowYear = 2099;

// What the tool prints for a wall's bearing from one shadow: the lines for
// standard output when the shadow gives a bearing, or the one-line reason
// why it gives none (the sun down or behind the wall, a coordinate out of
// range or no number).
struct WallBearingReport {
  bool found = false;
  std::string text;
  // The --facing value to use, when found.
  std::string facing;
};

// The bearing of the wall whose shadow the options describe, at their
// site and on their clock.
WallBearingReport ReportWallBearing(const Options& options);

}  // namespace options
