#include "drawing/fixed_text.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>

#include "drawing/decimal_digits.h"

namespace drawing {
namespace {

constexpr std::array<std::uint64_t, 20> kPowersOfTen = [] {
  std::array<std::uint64_t, 20> powers{};
  powers[0] = 1;
  for (std::size_t k = 1; k < powers.size(); ++k) powers[k] = powers[k - 1] * 10;
  return powers;
}();

// The count of the last decimals (`decimals` of them), a dropped digit of 5
// or more rounding up, as FixedForm rounds the value's 18 digits: none when
// the text needs the exponent form or more than 19 digits.
std::optional<std::uint64_t> CountOfLastDecimals(double value, int precision, int decimals) {
  if (value == 0.0) return 0;
  const std::optional<EighteenDigits> read = ReadEighteenDigits(value);
  if (!read) return std::nullopt;
  const int exponent = read->exponent;
  if (exponent + decimals > 19) return std::nullopt;
  const int keep = std::min(exponent + decimals, precision);
  if (keep < 0) return 0;
  const std::uint64_t dropped = kPowersOfTen[static_cast<std::size_t>(Digits::kMax - keep)];
  std::uint64_t kept = read->digits / dropped;
  if (read->digits % dropped >= dropped / 10 * 5) ++kept;
  // A carry into a new leading digit moves the exponent up by one.
  const int rounded = kept == kPowersOfTen[static_cast<std::size_t>(keep)] ? exponent + 1 : exponent;
  if (rounded > precision) return std::nullopt;
  return kept * kPowersOfTen[static_cast<std::size_t>(exponent + decimals - keep)];
}

}  // namespace

NumberText::NumberText(std::string_view text) {
  size_ = std::min(text.size(), kRoom);
  std::copy_n(text.begin(), size_, chars_.begin());
}

NumberText FixedText(double value, int precision, int decimals) {
  constexpr int kMostPrecision = Digits::kMax - 1;
  constexpr int kMostDecimals = Digits::kMax;
  std::optional<std::uint64_t> count;
  if (precision <= kMostPrecision && decimals >= 0 && decimals <= kMostDecimals) {
    count = CountOfLastDecimals(value, precision, decimals);
  }
  if (!count) return NumberText(FixedForm(value, precision, decimals));
  const std::uint64_t unit = kPowersOfTen[static_cast<std::size_t>(decimals)];
  const std::uint64_t whole = *count / unit;
  int wholeWidth = 1;
  while (wholeWidth < 20 && whole >= kPowersOfTen[static_cast<std::size_t>(wholeWidth)]) {
    ++wholeWidth;
  }
  const bool negative = *count > 0 && std::signbit(value);
  NumberText out;
  char* const begin = out.Begin();
  char* end = begin + (negative ? 1 : 0) + wholeWidth + (decimals > 0 ? 1 + decimals : 0);
  out.SetEnd(end);
  if (decimals > 0) {
    end = DigitsBefore(end, *count % unit, decimals);
    *--end = '.';
  }
  DigitsBefore(end, whole, wholeWidth);
  if (negative) *begin = '-';
  return out;
}

}  // namespace drawing
