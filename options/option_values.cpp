#include "options/option_values.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

#include "options/echo_text.h"
#include "options/options.h"
#include "platform/errors.h"
#include "platform/number_text.h"

namespace options {
namespace {

// The sign a number begins with, after the spaces the number reader skips.
char LeadingSign(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return '\0';
  return text[first] == '-' || text[first] == '+' ? text[first] : '\0';
}

// The angle boxes take a "-" anywhere in the degrees as the sign, so a
// positive number with a "-" in its exponent is written out without one,
// as the shortest decimal that reads back as the same number. A text that
// is no number is kept, for the run to report as typed.
std::string DegreesForBoxes(const std::string& degrees, std::string_view decimalSeparator) {
  if (LeadingSign(degrees) == '-' || degrees.find('-') == std::string::npos) return degrees;
  double value = 0;
  try {
    value = platform::StrToFloat(degrees, decimalSeparator);
  } catch (const platform::ConversionError&) {
    return degrees;
  }
  char digits[512];
  const auto [end, ec] =
      std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed);
  if (ec != std::errc()) return degrees;
  std::string text(digits, end);
  if (const std::size_t point = text.find('.'); point != std::string::npos) {
    text.replace(point, 1, decimalSeparator);
  }
  return text;
}

// A coordinate's closing letter: N or S for a latitude, W or E for a
// longitude (west counts positive), in either case, after any spaces and a
// degree sign, so that "34.9287° S" reads as typed.
struct Hemisphere {
  std::string_view rest;
  char letter = '\0';
  bool negative = false;
  std::string_view letters;
};

Hemisphere HemisphereOf(std::string_view text, std::string_view option) {
  const bool latitude = option == "--lat";
  const std::string_view letters = latitude ? "N or S" : "E or W";
  const char positive = latitude ? 'N' : 'W';
  const char negative = latitude ? 'S' : 'E';
  Hemisphere hemisphere{text, '\0', false, letters};
  if (text.empty()) return hemisphere;
  const char last = text.back();
  const char upper = last >= 'a' && last <= 'z' ? static_cast<char>(last - 'a' + 'A') : last;
  if (upper != positive && upper != negative) return hemisphere;
  text.remove_suffix(1);
  while (text.ends_with(' ')) text.remove_suffix(1);
  if (text.ends_with("\u00b0")) text.remove_suffix(std::string_view("\u00b0").size());
  return {text, upper, upper == negative, letters};
}

}  // namespace

std::optional<drawing::PrintLength> GnomonLengthValue(std::string_view text) {
  if (text == kNoGnomonLength) return std::nullopt;
  double value = 0;
  const char* first = text.data();
  const char* last = first + text.size();
  const auto [end, ec] = std::from_chars(first, last, value, std::chars_format::general);
  const std::optional<drawing::LengthUnit> unit = drawing::UnitFromSymbol(std::string_view(end, last));
  if (ec != std::errc() || !unit || !std::isfinite(value) || !(value > 0)) {
    throw UsageError(
        "--gnomon-length takes a positive number and a unit mm, cm or in, such as "
        "100mm or 2.5in, or none, not " +
        QuotedEcho(text));
  }
  const drawing::PrintLength length{value, *unit};
  const double millimetres = drawing::Millimetres(length);
  if (!(millimetres >= kShortestGnomonMm && millimetres <= kLongestGnomonMm)) {
    throw UsageError("--gnomon-length must be from 0.001mm to 1000000mm (1 km), not " +
                     QuotedEcho(text));
  }
  return length;
}

drawing::Paper PaperValue(std::string_view text) {
  const std::optional<drawing::Paper> paper = drawing::PaperFromName(text);
  if (!paper) throw UsageError("--paper takes a4, letter or a3, not " + QuotedEcho(text));
  return *paper;
}

design::AngleTexts CoordinateValue(std::string_view text, std::string_view option,
                                   std::string_view decimalSeparator) {
  const std::string_view whole = text;
  const Hemisphere hemisphere = HemisphereOf(text, option);
  text = hemisphere.rest;
  std::string parts[3] = {"0", "0", "0"};
  std::size_t count = 0;
  std::size_t start = 0;
  for (;;) {
    const std::size_t colon = text.find(':', start);
    if (count == 3) {
      throw UsageError(std::string(option) + " takes decimal degrees or DEG:MIN:SEC, not " +
                       QuotedEcho(whole));
    }
    parts[count++] = std::string(text.substr(start, colon - start));
    if (colon == std::string_view::npos) break;
    start = colon + 1;
  }
  for (const std::string& part : {parts[1], parts[2]}) {
    if (LeadingSign(part) != '\0') {
      throw UsageError(std::string(option) + " takes a sign before the degrees only, not " +
                       QuotedEcho(whole));
    }
  }
  if (hemisphere.letter != '\0' && LeadingSign(parts[0]) == '-') {
    throw UsageError(std::string(option) + " takes a sign or a letter " +
                     std::string(hemisphere.letters) + ", not both: " + QuotedEcho(whole));
  }
  if (hemisphere.negative) parts[0] = std::string(1, '-').append(parts[0]);
  return {DegreesForBoxes(parts[0], decimalSeparator), parts[1], parts[2]};
}

}  // namespace options
