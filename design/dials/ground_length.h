#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "drawing/print_length.h"

namespace analemmatic {

// The units a dial laid out on the ground is measured in.
enum class GroundUnit { Metre, Centimetre, Millimetre, Inch, Foot };

// A length on the ground as it was typed: the number's own text, so that a
// caption repeats it, its value and its unit.
struct GroundLength {
  std::string number;
  double value;
  GroundUnit unit;
};

// "m", "cm", "mm", "in" or "ft".
std::string_view GroundUnitSymbol(GroundUnit unit);

// A positive number followed at once by one of the five symbols; none for
// anything else.
std::optional<GroundLength> ReadGroundLength(std::string_view text);

// How many millimetres one of the unit is.
double MillimetresPer(GroundUnit unit);

// One drawing unit, `units` of `unit`, as the true-size formats take it:
// the metric units in millimetres or centimetres, the imperial in inches.
drawing::PrintLength PrintedUnit(double units, GroundUnit unit);

// A length of `units` of `unit` rounded down to the millimetre, written in
// that unit with the digits a millimetre needs ("3.254 m"); an imperial
// length adds its millimetres ("10.675 ft (3254 mm)").
std::string FlooredToMillimetre(double units, GroundUnit unit);

}  // namespace analemmatic
