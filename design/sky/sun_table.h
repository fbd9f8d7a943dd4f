#pragma once

#include "design/sky/equation_of_time.h"

namespace design {

// MeanSunOnDay for a caller that asks thousands of times (the analemma):
// each year's sun read between whole days of a table by cubic
// interpolation, within 1e-6 degrees and 1e-5 minutes of MeanSunOnDay.
MeanSun TabulatedMeanSunOnDay(double dayOfYear, double hoursUt);

// The table's nodes: each year of the cycle at whole days, 0h UT, from
// kSunTableMargin days before its 1st of January to as many after its
// last day, room for a clock time up to two days either side of its date.
inline constexpr int kSunTableMargin = 4;
inline constexpr int kSunTableNodes = 366 + 2 * kSunTableMargin + 1;

// The Julian day of node 0 of the cycle's year `index`.
inline double SunTableStart(int index) {
  return JulianDay(kMeanCycleFirstYear + index, 1, 1, 0) - kSunTableMargin;
}

// The model's sun at every node, SunAtMoment(SunTableStart(index) + k):
// worked out when the program is built (sun_table_writer), so that no run
// spends its start-up on the 1,500 evaluations.
extern const MeanSun kSunTable[kMeanCycleYears][kSunTableNodes];

}  // namespace design
