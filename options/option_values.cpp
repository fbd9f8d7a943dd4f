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

// Up to two digits after any number of leading zeros: every offset, and no
// number too long to read.
bool OffsetDigits(std::string_view text) {
  if (text.empty() || text.find_first_not_of("0123456789") != std::string_view::npos) return false;
  const std::size_t significant = text.find_first_not_of('0');
  return significant == std::string_view::npos || text.size() - significant <= 2;
}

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

}  // namespace

design::DialZone ZoneValue(std::string_view text, bool daylightSaving) {
  if (text == "LAT") return design::DialZone::LocalApparentTime();
  if (text == "none") return design::DialZone::NotChosen(daylightSaving);
  const bool negative = !text.empty() && text.front() == '-';
  std::string_view digits = text;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) digits.remove_prefix(1);
  int offset = 0;
  const bool readable = OffsetDigits(digits);
  if (readable) {
    const std::size_t significant = std::min(digits.find_first_not_of('0'), digits.size());
    std::from_chars(digits.data() + significant, digits.data() + digits.size(), offset);
  }
  if (negative) offset = -offset;
  if (!readable || offset < kWestmostZone || offset > kEastmostZone) {
    throw UsageError("--zone takes a GMT offset from -12 to +13, LAT or none, not " +
                     QuotedEcho(text));
  }
  return design::DialZone::Gmt(offset, daylightSaving);
}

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
  std::string parts[3] = {"0", "0", "0"};
  std::size_t count = 0;
  std::size_t start = 0;
  for (;;) {
    const std::size_t colon = text.find(':', start);
    if (count == 3) {
      throw UsageError(std::string(option) + " takes decimal degrees or DEG:MIN:SEC, not " +
                       QuotedEcho(text));
    }
    parts[count++] = std::string(text.substr(start, colon - start));
    if (colon == std::string_view::npos) break;
    start = colon + 1;
  }
  for (const std::string& part : {parts[1], parts[2]}) {
    if (LeadingSign(part) != '\0') {
      throw UsageError(std::string(option) + " takes a sign before the degrees only, not " +
                       QuotedEcho(text));
    }
  }
  return {DegreesForBoxes(parts[0], decimalSeparator), parts[1], parts[2]};
}

}  // namespace options
