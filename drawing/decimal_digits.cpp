#include "drawing/decimal_digits.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace drawing {
namespace {

// Enough digits to tell whether the 18th is followed by an exact half.
constexpr int kProbeDigits = 25;
// Every significant digit a double can hold.
constexpr int kAllDigits = 1080;

// Writes the significant digits of |value| in scientific notation with
// `count` digits, correctly rounded from the exact binary value, into
// `digits` (room for `count`), using `scratch` for the text; returns the
// power of ten that makes them 0.d1d2... times it.
int Scientific(double value, int count, std::span<char> scratch, char* digits) {
  auto result = std::to_chars(scratch.data(), scratch.data() + scratch.size(), std::fabs(value),
                              std::chars_format::scientific, count - 1);
  std::string_view text(scratch.data(), static_cast<std::size_t>(result.ptr - scratch.data()));
  std::size_t e = text.find('e');
  char* out = digits;
  for (char c : text.substr(0, e)) {
    if (c != '.') *out++ = c;
  }
  int power = 0;
  std::from_chars(text.data() + e + 1 + (text[e + 1] == '+'), text.data() + text.size(), power);
  return power + 1;
}

// RoundTo on a bare run of `count` digits; returns how many are left.
int RoundDigits(char* digits, int count, int keep, int& exponent) {
  if (keep < 0) return 0;
  if (keep >= count) return count;
  const bool up = digits[keep] >= '5';
  int kept = keep;
  if (up) {
    int i = kept;
    while (i > 0 && digits[i - 1] == '9') digits[--i] = '0';
    if (i == 0) {
      digits[0] = '1';
      kept = 1;
      exponent += 1;
    } else {
      digits[i - 1] += 1;
    }
  }
  while (kept > 0 && digits[kept - 1] == '0') --kept;
  return kept;
}

void Keep(Digits& d, const char* digits, int count) {
  d.count = std::min(count, Digits::kMax);
  std::copy(digits, digits + d.count, d.digit.begin());
}

// The value's every digit, for the rare probe that ends in an exact-looking
// half: only all of them tell a true tie from a near one.
void ReadAllDigits(double value, Digits& d) {
  std::vector<char> scratch(kAllDigits + 16);
  std::vector<char> digits(kAllDigits);
  d.exponent = Scientific(value, kAllDigits, scratch, digits.data());
  Keep(d, digits.data(), RoundDigits(digits.data(), kAllDigits, Digits::kMax, d.exponent));
}

// The exact rounding that ReadDigits asks for, done in integers for the
// magnitudes a drawing is made of (1e-10 up to 1e18): |value| = m * 2^e
// exactly, so |value| * 10^k = m * 5^k * 2^(k + e), whose integer part
// holds the 18 digits and whose remainder tells how to round them. Returns
// false outside that range, where the text path answers.
constexpr std::uint64_t kEighteenDigits = 1'000'000'000'000'000'000;
constexpr std::uint64_t kSeventeenDigits = kEighteenDigits / 10;
// 5^27 is the last power of five below 2^64.
constexpr int kMaxScale = 27;
__extension__ typedef unsigned __int128 Wide;

constexpr std::array<std::uint64_t, kMaxScale + 1> kPowersOfFive = [] {
  std::array<std::uint64_t, kMaxScale + 1> powers{};
  powers[0] = 1;
  for (std::size_t k = 1; k < powers.size(); ++k) powers[k] = powers[k - 1] * 5;
  return powers;
}();

void SetEighteenDigits(std::uint64_t number, int exponent, Digits& d) {
  DigitsBefore(d.digit.data() + Digits::kMax, number, Digits::kMax);
  d.count = Digits::kMax;
  while (d.count > 0 && d.digit[static_cast<std::size_t>(d.count - 1)] == '0') --d.count;
  d.exponent = exponent;
}

}  // namespace

std::optional<EighteenDigits> ReadEighteenDigits(double value) {
  const auto bits = std::bit_cast<std::uint64_t>(value);
  const int biasedExponent = static_cast<int>(bits >> 52 & 0x7ff);
  // Zeros, subnormals, infinities and NaN lie outside the range anyway.
  if (biasedExponent == 0 || biasedExponent == 0x7ff) return std::nullopt;
  const std::uint64_t mantissa = (bits & ((std::uint64_t{1} << 52) - 1)) | std::uint64_t{1} << 52;
  const int e = biasedExponent - 1075;
  // First guess 10^(power - 1) <= |value| < 10^(power + 1), from the binary
  // exponent with log10(2) as 78913 / 2^18; the 18 digits themselves say
  // when the guess is one off.
  int power = ((e + 52) * 78913 >> 18) + 1;
  for (;;) {
    const int k = Digits::kMax - power;
    const int shift = -(k + e);
    if (k < 0 || k > kMaxScale || shift <= 0 || shift >= 120) return std::nullopt;
    const Wide scaled = Wide{mantissa} * kPowersOfFive[static_cast<std::size_t>(k)];
    std::uint64_t whole = static_cast<std::uint64_t>(scaled >> shift);
    if (whole >= kEighteenDigits || whole < kSeventeenDigits) {
      power += whole >= kEighteenDigits ? 1 : -1;
      continue;
    }
    const Wide one = 1;
    const Wide rest = scaled & ((one << shift) - 1);
    if (rest >= one << (shift - 1)) ++whole;  // a half rounds up
    if (whole == kEighteenDigits) {
      whole /= 10;
      ++power;
    }
    return EighteenDigits{whole, power};
  }
}

namespace {

void AppendExponent(std::string& out, int power) {
  std::array<char, 8> text{};
  auto result = std::to_chars(text.data(), text.data() + text.size(), power);
  out.append(text.data(), result.ptr);
}

}  // namespace

void RoundTo(Digits& d, int keep) {
  d.count = RoundDigits(d.digit.data(), d.count, keep, d.exponent);
}

Digits ReadDigits(double value) {
  Digits d;
  if (value == 0.0 || !std::isfinite(value)) return d;
  if (const std::optional<EighteenDigits> exact = ReadEighteenDigits(value)) {
    SetEighteenDigits(exact->digits, exact->exponent, d);
    return d;
  }
  std::array<char, kProbeDigits + 16> scratch{};
  std::array<char, kProbeDigits> probe{};
  d.exponent = Scientific(value, kProbeDigits, scratch, probe.data());
  if (std::string_view(probe.data() + Digits::kMax, kProbeDigits - Digits::kMax) == "5000000") {
    ReadAllDigits(value, d);
    return d;
  }
  Keep(d, probe.data(), RoundDigits(probe.data(), kProbeDigits, Digits::kMax, d.exponent));
  return d;
}

std::string ExponentForm(bool negative, const Digits& d) {
  std::string out = negative ? "-" : "";
  out += d.digit[0];
  if (d.count > 1) {
    out += '.';
    out += d.Text().substr(1);
  }
  out += 'E';
  AppendExponent(out, d.exponent - 1);
  return out;
}

std::string NonFiniteText(double value) {
  if (std::isnan(value)) return "nan";
  return value < 0 ? "-inf" : "inf";
}

std::string FixedForm(double value, int precision, int decimals) {
  if (!std::isfinite(value)) return NonFiniteText(value);
  Digits d = ReadDigits(value);
  if (d.count > 0) RoundTo(d, std::min(d.exponent + decimals, precision));
  const bool negative = std::signbit(value) && d.count > 0;
  if (d.exponent > precision && d.count > 0) return ExponentForm(negative, d);

  std::string out = negative ? "-" : "";
  const std::string_view digits = d.Text();
  if (d.count == 0 || d.exponent <= 0) {
    out += '0';
  } else {
    const auto whole = static_cast<std::size_t>(d.exponent);
    out += digits.substr(0, whole);
    out.append(whole - std::min(whole, digits.size()), '0');
  }
  if (decimals > 0) {
    out += '.';
    const std::size_t start = out.size();
    if (d.count > 0) {
      if (d.exponent < 0) out.append(static_cast<std::size_t>(-d.exponent), '0');
      out += digits.substr(std::min(static_cast<std::size_t>(std::max(d.exponent, 0)), digits.size()));
    }
    out.resize(start + static_cast<std::size_t>(decimals), '0');
  }
  return out;
}

std::string FormatFixed(double value, int decimals) { return FixedForm(value, 15, decimals); }

}  // namespace drawing
