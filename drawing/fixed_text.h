#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "drawing/decimal_digits.h"

namespace drawing {

// A number's text held in place: a drawing with every mark writes tens of
// thousands of coordinates, and none of them needs the heap.
class NumberText {
 public:
  static constexpr std::size_t kRoom = 48;

  NumberText() = default;
  explicit NumberText(std::string_view text);

  std::string_view View() const { return {chars_.data(), size_}; }
  char* Begin() { return chars_.data(); }
  const char* Begin() const { return chars_.data(); }
  void SetEnd(const char* end) { size_ = static_cast<std::size_t>(end - chars_.data()); }

 private:
  std::array<char, kRoom> chars_;
  std::size_t size_ = 0;
};

namespace fixed_text_internal {

constexpr std::array<std::uint64_t, 20> kPowersOfTen = [] {
  std::array<std::uint64_t, 20> powers{};
  powers[0] = 1;
  for (std::size_t k = 1; k < powers.size(); ++k) powers[k] = powers[k - 1] * 10;
  return powers;
}();

// The count of the last decimals (`decimals` of them), a dropped digit of 5
// or more rounding up, as FixedForm rounds the value's 18 digits: none when
// the text needs the exponent form or more than 19 digits.
std::optional<std::uint64_t> CountOfLastDecimals(double value, int precision, int decimals);

// The same count from the value scaled in floating point, where that
// decides it: below 10^11 the one rounding of the product moves its
// fraction by less than 10^-5, and the exact value's 18 digits, rounded
// first, can move it only across the last 5 * 10^-4 below a half; a
// fraction farther than kNearHalf from a half therefore rounds as the
// exact digits would. None for the rest, which the integers decide.
constexpr double kNearHalf = 1e-3;
constexpr int kQuickPrecision = 15;
constexpr int kQuickWholeDigits = 9;
constexpr double kQuickScaledLimit = 1e11;

constexpr std::array<double, 20> kDoublePowersOfTen = [] {
  std::array<double, 20> powers{};
  powers[0] = 1;
  for (std::size_t k = 1; k < powers.size(); ++k) powers[k] = powers[k - 1] * 10;
  return powers;
}();

inline std::optional<std::uint64_t> QuickCountOfLastDecimals(double value, int precision,
                                                             int decimals) {
  if (precision > kQuickPrecision || precision < decimals) return std::nullopt;
  const double magnitude = std::fabs(value);
  if (!(magnitude < kDoublePowersOfTen[kQuickWholeDigits])) return std::nullopt;
  int wholeDigits = 0;
  while (magnitude >= kDoublePowersOfTen[static_cast<std::size_t>(wholeDigits)]) ++wholeDigits;
  const int scaleDigits = std::min(decimals, precision - wholeDigits);
  if (scaleDigits < 0 || wholeDigits + decimals > 19) return std::nullopt;
  const double scaled = magnitude * kDoublePowersOfTen[static_cast<std::size_t>(scaleDigits)];
  if (!(scaled < kQuickScaledLimit)) return std::nullopt;
  const double whole = std::floor(scaled);
  const double fraction = scaled - whole;
  if (std::fabs(fraction - 0.5) < kNearHalf) return std::nullopt;
  const std::uint64_t units = static_cast<std::uint64_t>(whole) + (fraction > 0.5 ? 1 : 0);
  // A carry into a digit beyond the precision turns to the exponent form.
  if (units >= kPowersOfTen[static_cast<std::size_t>(precision)]) return std::nullopt;
  return units * kPowersOfTen[static_cast<std::size_t>(decimals - scaleDigits)];
}

// The count of the last decimals, from floating point where that decides
// it, else from the integers; none for a form or a value neither covers.
[[gnu::always_inline]] inline std::optional<std::uint64_t> CountOf(double value, int precision,
                                                                  int decimals) {
  constexpr int kMostPrecision = Digits::kMax - 1;
  constexpr int kMostDecimals = Digits::kMax;
  if (precision > kMostPrecision || decimals < 0 || decimals > kMostDecimals) return std::nullopt;
  if (const auto quick = QuickCountOfLastDecimals(value, precision, decimals)) return quick;
  return CountOfLastDecimals(value, precision, decimals);
}

// `count` of the last of `decimals` decimals as fixed-form text: the whole
// part, without leading zeros, the point and exactly `decimals` digits,
// after a minus sign when `negative`.
[[gnu::always_inline]] inline NumberText Written(std::uint64_t count, int decimals,
                                                 bool negative) {
  const std::uint64_t unit = kPowersOfTen[static_cast<std::size_t>(decimals)];
  const std::uint64_t whole = count / unit;
  int wholeWidth = 1;
  while (wholeWidth < 20 && whole >= kPowersOfTen[static_cast<std::size_t>(wholeWidth)]) {
    ++wholeWidth;
  }
  NumberText out;
  char* const begin = out.Begin();
  char* end = begin + (negative ? 1 : 0) + wholeWidth + (decimals > 0 ? 1 + decimals : 0);
  out.SetEnd(end);
  if (decimals > 0) {
    end = DigitsBefore(end, count % unit, decimals);
    *--end = '.';
  }
  DigitsBefore(end, whole, wholeWidth);
  if (negative) *begin = '-';
  return out;
}

}  // namespace fixed_text_internal

// FixedForm(value, precision, decimals) (drawing/decimal_digits.h), the
// same characters, worked out in integers for the numbers a drawing is
// made of; `precision` up to 17, `decimals` up to 18. Inline: a caller's
// fixed form makes its divisions and loops constant, and a drawing writes
// thousands of coordinates.
[[gnu::always_inline]] inline NumberText FixedText(double value, int precision, int decimals) {
  const std::optional<std::uint64_t> count =
      fixed_text_internal::CountOf(value, precision, decimals);
  if (!count) return NumberText(FixedForm(value, precision, decimals));
  return fixed_text_internal::Written(*count, decimals, *count > 0 && std::signbit(value));
}

}  // namespace drawing
