// Feeds numbers to the fixed form a drawing writes its coordinates in: the
// in-place text, worked out in integers or in floating point where that
// decides, must be the digit-by-digit FixedForm's to the last character.
// The input's first byte chooses a form (precision and decimals); the rest
// is a number, as the eight bytes of a double, or as a decimal text, which
// reaches the values next to a rounding half more easily.
#include <array>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "drawing/decimal_digits.h"
#include "drawing/fixed_text.h"

namespace {

struct Form {
  int precision;
  int decimals;
};

// The forms the drawings use (coordinates, PDF numbers, an angle's
// seconds, a caption's lengths), with their neighbours.
constexpr std::array<Form, 8> kForms = {
    {{10, 10}, {15, 4}, {15, 2}, {15, 0}, {15, 18}, {17, 3}, {15, 6}, {9, 10}}};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  const Form form = kForms[data[0] % kForms.size()];
  const bool asText = data[0] & 0x80;
  const std::string_view rest(reinterpret_cast<const char*>(data + 1), size - 1);
  double value = 0;
  if (asText) {
    if (std::from_chars(rest.data(), rest.data() + rest.size(), value).ec != std::errc()) return 0;
  } else {
    if (rest.size() < sizeof value) return 0;
    std::memcpy(&value, rest.data(), sizeof value);
  }
  if (drawing::FixedText(value, form.precision, form.decimals).View() !=
      drawing::FixedForm(value, form.precision, form.decimals)) {
    __builtin_trap();
  }
  return 0;
}
