#pragma once

// What a fuzzer checks of a text that reaches a drawing: it holds none of
// the characters no reader of a drawing takes. Written apart from the
// tool's own check, from the ranges themselves.
#include <cstddef>
#include <string_view>

#include "safe_message.h"

// The code point of the well-formed UTF-8 character of `length` bytes at
// `at`.
inline char32_t CodePointAt(std::string_view text, std::size_t at, std::size_t length) {
  static constexpr unsigned char kLeadMask[] = {0, 0x7f, 0x1f, 0x0f, 0x07};
  char32_t c = static_cast<unsigned char>(text[at]) & kLeadMask[length];
  for (std::size_t i = 1; i < length; ++i) {
    c = (c << 6) | (static_cast<unsigned char>(text[at + i]) & 0x3f);
  }
  return c;
}

// Whether a caption could hold `c`: no control (C0, DEL, C1), noncharacter,
// line or paragraph separator or direction control.
inline bool Drawable(char32_t c) {
  if (c < 0x20 || (c >= 0x7f && c <= 0x9f)) return false;
  if ((c >= 0xfdd0 && c <= 0xfdef) || (c & 0xffff) >= 0xfffe) return false;
  if (c == 0x2028 || c == 0x2029) return false;
  if ((c >= 0x202a && c <= 0x202e) || (c >= 0x2066 && c <= 0x2069)) return false;
  return true;
}

// Traps on a text that is not UTF-8 or holds a character no drawing holds.
inline void CheckDrawable(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    std::size_t length = WellFormedLength(text, i);
    if (static_cast<unsigned char>(text[i]) < 0x80) length = 1;
    if (length == 0 || !Drawable(CodePointAt(text, i, length))) __builtin_trap();
    i += length;
  }
}
