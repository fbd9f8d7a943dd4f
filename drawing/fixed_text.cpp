#include "drawing/fixed_text.h"

#include <algorithm>
#include <cstdint>
#include <optional>

namespace drawing {

NumberText::NumberText(std::string_view text) {
  size_ = std::min(text.size(), kRoom);
  std::copy_n(text.begin(), size_, chars_.begin());
}

namespace fixed_text_internal {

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
  const bool carried = kept == kPowersOfTen[static_cast<std::size_t>(keep)];
  const int rounded = carried ? exponent + 1 : exponent;
  if (rounded > precision) return std::nullopt;
  return kept * kPowersOfTen[static_cast<std::size_t>(exponent + decimals - keep)];
}

}  // namespace fixed_text_internal
}  // namespace drawing
