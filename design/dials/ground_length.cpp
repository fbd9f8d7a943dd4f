/*
 * Reads and writes lengths on the ground in five units. ReadGroundLength splits typed text into a
 * number and a unit symbol matched whole against GroundUnitSymbol, and keeps the number's own
 * text. MillimetresPer is the common scale: FlooredToMillimetre goes through it to whole
 * millimetres and writes them back in the unit via MillimetresIn. PrintedUnit maps one drawing
 * unit onto the print formats' units.
 */
#include "design/dials/ground_length.h"

#include <charconv>
#include <cmath>

#include "drawing/decimal_digits.h"

namespace analemmatic {
namespace {

constexpr GroundUnit kUnits[] = {GroundUnit::Metre, GroundUnit::Centimetre, GroundUnit::Millimetre,
                                 GroundUnit::Inch, GroundUnit::Foot};

// A whole number of millimetres in `unit`, with the decimals it needs.
std::string MillimetresIn(double millimetres, GroundUnit unit) {
  switch (unit) {
    case GroundUnit::Metre:
      // Whole millimetres need three metre decimals: 3254 mm gives "3.254".
      return drawing::FormatFixed(millimetres / 1000, 3);
    case GroundUnit::Centimetre:
      return drawing::FormatFixed(millimetres / 10, 1);
    case GroundUnit::Millimetre:
      return drawing::FormatFixed(millimetres, 0);
    case GroundUnit::Inch:
    case GroundUnit::Foot:
      break;
  }
  // Inches and feet take three decimals of their own unit.
  return drawing::FormatFixed(millimetres / MillimetresPer(unit), 3);
}

}  // namespace

std::string_view GroundUnitSymbol(GroundUnit unit) {
  switch (unit) {
    case GroundUnit::Metre:
      return "m";
    case GroundUnit::Centimetre:
      return "cm";
    case GroundUnit::Millimetre:
      return "mm";
    case GroundUnit::Inch:
      return "in";
    case GroundUnit::Foot:
      break;
  }
  return "ft";
}

std::optional<GroundLength> ReadGroundLength(std::string_view text) {
  double value = 0;
  const char* last = text.data() + text.size();
  const auto [end, ec] = std::from_chars(text.data(), last, value);
  // Rejects a failed parse, infinity, zero and negatives; the negated test also rejects NaN. Text
  // with leading blanks fails here, since from_chars takes none.
  if (ec != std::errc() || !std::isfinite(value) || !(value > 0)) return std::nullopt;
  // Everything after the number must be the symbol alone, so "3.254 m" with a space matches no
  // unit.
  const std::string_view symbol(end, last - end);
  for (const GroundUnit unit : kUnits) {
    if (GroundUnitSymbol(unit) == symbol) {
      // "3.254m" yields number "3.254", value 3.254, Metre.
      return GroundLength{std::string(text.data(), end), value, unit};
    }
  }
  return std::nullopt;
}

double MillimetresPer(GroundUnit unit) {
  switch (unit) {
    case GroundUnit::Metre:
      return 1000;
    case GroundUnit::Centimetre:
      return 10;
    case GroundUnit::Millimetre:
      return 1;
    case GroundUnit::Inch:
      return 25.4;
    case GroundUnit::Foot:
      break;
  }
  return 304.8;
}

drawing::PrintLength PrintedUnit(double units, GroundUnit unit) {
  switch (unit) {
    case GroundUnit::Metre:
      // Metre goes to millimetres: 0.5 m prints as 500 mm.
      return {units * 1000, drawing::LengthUnit::Millimetre};
    case GroundUnit::Centimetre:
      return {units, drawing::LengthUnit::Centimetre};
    case GroundUnit::Millimetre:
      return {units, drawing::LengthUnit::Millimetre};
    case GroundUnit::Inch:
      return {units, drawing::LengthUnit::Inch};
    case GroundUnit::Foot:
      break;
  }
  // Feet go to inches: 2 ft prints as 24 in.
  return {units * 12, drawing::LengthUnit::Inch};
}

std::string FlooredToMillimetre(double units, GroundUnit unit) {
  // A hair over, so that a width worked out as 3.2539999… from 3.254 stays.
  const double millimetres = std::floor(units * MillimetresPer(unit) * (1 + 1e-12));
  std::string text = MillimetresIn(millimetres, unit) + " " + std::string(GroundUnitSymbol(unit));
  if (unit == GroundUnit::Inch || unit == GroundUnit::Foot) {
    // The floored millimetres are appended, so an imperial caption also gives the metric figure.
    text += " (" + drawing::FormatFixed(millimetres, 0) + " mm)";
  }
  return text;
}

}  // namespace analemmatic
