#pragma once

#include <optional>

#include "design/sky/declination_sets.h"
#include "design/faces/dial_plane.h"
#include "drawing/print_length.h"

namespace design {

// The clock times at which the nodus's shadow is traced over the year.
enum class AnalemmaTimes { None, Noon, EveryHour };

// What a dial maker may add to the drawing. The defaults draw the dial as
// the window always has.
struct DialOptions {
  // Minutes between sub-hour lines: 30, 20, 15, 10 or 5; 0 draws none.
  int minuteStep = 0;
  // The gnomon's thickness in drawing units; 0 is a style of no thickness.
  double styleThickness = 0;
  // Draw the table of what to add to the dial's time to read the clock.
  bool correctionTable = false;
  // The nodus's date lines; none draws none.
  std::optional<DateLineSet> dateLines;
  // The nodus above (0, S) of the noon line, S in gnomon lengths,
  // 0 < S <= 1. Given, it is marked on the gnomon profile even when
  // nothing is cast from it; left out, the date lines and the analemma
  // place it by DefaultNodus.
  std::optional<double> nodus;
  // The nodus's shadow at noon, or at every drawn hour, over the year.
  AnalemmaTimes analemma = AnalemmaTimes::None;
  // A second ring of hour numbers for the other clock: summer time on a
  // dial that reads standard time, standard time on a summer-time dial.
  bool dualNumerals = false;
  // The printed gnomon length, for the nodus's caption to give its place
  // in that unit; none gives it in gnomon lengths.
  std::optional<drawing::PrintLength> gnomonLength;
  // The face the dial lies on; none is the level dial.
  std::optional<DialPlane> plane;
  // The tables beside the plate: the hour lines' angles and the correction
  // table. A print of the plate and gnomon alone leaves them out.
  bool tables = true;
};

}  // namespace design
