#include "svg/svg_number.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <optional>
#include <stdexcept>

namespace svg {
namespace {

constexpr int kDecimals = 10;
// The largest double has 309 digits before the point.
constexpr std::size_t kLongestText = 1 + 309 + 1 + kDecimals;

void DropTrailingZeros(std::string& text) {
  if (text.find('.') == std::string::npos) return;
  text.erase(text.find_last_not_of('0') + 1);
  if (text.back() == '.') text.pop_back();
}

// A size's significant digits, which lie beyond binary noise.
constexpr std::size_t kSignificantDigits = 12;
// A run this long of 0s or 9s among them is noise.
constexpr std::size_t kNoiseRun = 7;

// Plain decimal `text` (digits and one ".", no sign) rounded half up to its
// first `keep` significant digits, the digits after them made 0.
std::string RoundedAt(const std::string& text, std::size_t keep) {
  std::size_t integerDigits = text.find('.');
  if (integerDigits == std::string::npos) integerDigits = text.size();
  std::string digits = text;
  digits.erase(integerDigits, 1);
  const std::size_t first = digits.find_first_not_of('0');
  if (first == std::string::npos || first + keep >= digits.size()) return text;
  const std::size_t cut = first + keep;
  const bool up = digits[cut] >= '5';
  std::fill(digits.begin() + static_cast<std::ptrdiff_t>(cut), digits.end(), '0');
  std::size_t at = cut;
  while (up && at > 0 && digits[at - 1] == '9') digits[--at] = '0';
  if (up && at == 0) {
    digits.insert(digits.begin(), '1');
    ++integerDigits;
  } else if (up) {
    ++digits[at - 1];
  }
  return digits.substr(0, integerDigits) + "." + digits.substr(integerDigits);
}

// Where the first run of kNoiseRun 0s or 9s starts, counted in significant
// digits; none when there is no such run.
std::optional<std::size_t> NoiseAt(const std::string& text) {
  std::string digits = text;
  std::erase(digits, '.');
  const std::size_t first = digits.find_first_not_of('0');
  if (first == std::string::npos) return std::nullopt;
  for (std::size_t at = first; at + kNoiseRun <= digits.size(); ++at) {
    const char c = digits[at];
    if ((c == '0' || c == '9') && digits.find_first_not_of(c, at) >= at + kNoiseRun) {
      return at - first;
    }
  }
  return std::nullopt;
}

std::string FixedText(double value) {
  if (!std::isfinite(value)) throw std::domain_error("the picture holds a number out of range");
  char buffer[kLongestText];
  const auto [end, error] =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, kDecimals);
  if (error != std::errc()) throw std::domain_error("the picture holds a number out of range");
  return std::string(buffer, end);
}

}  // namespace

std::string SvgNumber(double value) {
  std::string text = FixedText(value);
  DropTrailingZeros(text);
  return text == "-0" ? "0" : text;
}

std::string SvgSize(double value) {
  std::string text = FixedText(value);
  if (text.starts_with('-')) return SvgNumber(value);
  text = RoundedAt(text, kSignificantDigits);
  if (const std::optional<std::size_t> noise = NoiseAt(text)) text = RoundedAt(text, *noise);
  DropTrailingZeros(text);
  return text;
}

}  // namespace svg
