#pragma once

#include <array>
#include <cstddef>
#include <string_view>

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
  void SetEnd(const char* end) { size_ = static_cast<std::size_t>(end - chars_.data()); }

 private:
  std::array<char, kRoom> chars_;
  std::size_t size_ = 0;
};

// FixedForm(value, precision, decimals) (drawing/decimal_digits.h), the
// same characters, worked out in integers for the numbers a drawing is
// made of; `precision` up to 17, `decimals` up to 18.
NumberText FixedText(double value, int precision, int decimals);

}  // namespace drawing
