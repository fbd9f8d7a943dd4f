/*
 * Turns doubles into the DXF file's number texts. Coordinates go through drawing::FixedText at ten
 * significant digits and ten decimals. The general form rounds a value's digits to 15 and places
 * the point by their exponent, falling back to exponent form outside that range.
 */
#include "dxf/number_forms.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "drawing/decimal_digits.h"

namespace dxf {

using drawing::Digits;

namespace {

constexpr int kCoordinatePrecision = 10;
constexpr int kCoordinateDecimals = 10;

}  // namespace

std::string FormatCoordinate(double value) {
  return std::string(CoordinateText(value).View());
}

drawing::NumberText CoordinateText(double value) {
  return drawing::FixedText(value, kCoordinatePrecision, kCoordinateDecimals);
}

std::string FormatGeneral(double value) {
  // Negative zero compares equal too, so it is also written "0".
  if (value == 0.0) return "0";
  if (!std::isfinite(value)) return drawing::NonFiniteText(value);
  constexpr int kPrecision = 15;
  Digits d = drawing::ReadDigits(value);
  drawing::RoundTo(d, kPrecision);
  const bool negative = std::signbit(value);
  if (d.exponent > kPrecision || d.exponent < -3) return drawing::ExponentForm(negative, d);

  std::string out = negative ? "-" : "";
  const std::string_view digits = d.Text();
  // The digits read as 0.ddd times ten to the exponent. For 0.0001 the digits are "1" and the
  // exponent is -3, giving "0." + "000" + "1".
  if (d.exponent <= 0) {
    out += "0.";
    out.append(static_cast<std::size_t>(-d.exponent), '0');
    out += digits;
    return out;
  }
  const auto whole = static_cast<std::size_t>(d.exponent);
  out += digits.substr(0, whole);
  // Whole places beyond the digits are zeros. For 90 the digits are "9" and the exponent is 2,
  // giving "9" + "0".
  out.append(whole - std::min(whole, digits.size()), '0');
  if (digits.size() > whole) {
    out += '.';
    out += digits.substr(whole);
  }
  return out;
}

}  // namespace dxf
