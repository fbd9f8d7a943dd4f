#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

namespace drawing {

// The digit logic behind every number the drawing writes: decimal digits
// taken from the exact binary value, rounded by our own rules, with "." as
// the decimal point whatever the locale.

// A magnitude as 0.d1d2...dn times 10 to the power `exponent`, d1 not zero;
// no digits at all for zero. The digits live in the value itself: a drawing
// writes tens of thousands of numbers, and none of them needs the heap.
struct Digits {
  static constexpr int kMax = 18;
  std::array<char, kMax> digit{};
  int count = 0;
  int exponent = 0;

  std::string_view Text() const { return {digit.data(), static_cast<std::size_t>(count)}; }
};

// The first 18 significant digits of |value|, rounded to the nearest with a
// half rounding up. Ties are decided on the exact binary value. None for
// zero or a value that is not finite.
Digits ReadDigits(double value);

// "nan", "inf" or "-inf": what the number forms write for a value that is
// not finite, which no drawing holds, so that one that slipped in shows.
std::string NonFiniteText(double value);

// The same 18 digits as one integer, 10^17 up to 10^18 - 1, with the same
// exponent, worked out in integers; none for zero and outside 1e-10 to
// 1e18, where ReadDigits prints the digits instead.
struct EighteenDigits {
  std::uint64_t digits;
  int exponent;
};
std::optional<EighteenDigits> ReadEighteenDigits(double value);

// "00" to "99".
inline constexpr std::array<char, 200> kDigitPairs = [] {
  std::array<char, 200> pairs{};
  for (std::size_t i = 0; i < 100; ++i) {
    pairs[2 * i] = static_cast<char>('0' + i / 10);
    pairs[2 * i + 1] = static_cast<char>('0' + i % 10);
  }
  return pairs;
}();

// Writes the last `width` decimal digits of `number`, zeros in front,
// ending just before `end`; returns where they begin. Inline: a drawing
// writes its thousands of coordinates through it.
inline char* DigitsBefore(char* end, std::uint64_t number, int width) {
  for (; width >= 2; width -= 2) {
    const std::size_t pair = 2 * static_cast<std::size_t>(number % 100);
    number /= 100;
    end -= 2;
    std::memcpy(end, &kDigitPairs[pair], 2);
  }
  if (width == 1) *--end = static_cast<char>('0' + number % 10);
  return end;
}

// Rounds `d` to its first `keep` digits (none when `keep` is negative), a
// dropped 5 or more rounding up, and drops trailing zeros.
void RoundTo(Digits& d, int keep);

// "-" when negative, the first digit, "." and the other digits when there
// are any, "E" and the power of ten: "1.5E-7", "1E20".
std::string ExponentForm(bool negative, const Digits& d);

// Fixed form with at most `precision` significant digits and exactly
// `decimals` decimals; exponent form when the integer part needs more
// digits than `precision`.
std::string FixedForm(double value, int precision, int decimals);

// Fixed form with at most 15 significant digits and exactly `decimals`
// (0 to 18) decimals: the seconds of an angle text.
std::string FormatFixed(double value, int decimals);

}  // namespace drawing
