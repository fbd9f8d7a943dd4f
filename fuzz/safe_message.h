#pragma once

// What every fuzzer of a message checks: that it cannot drive a terminal.
#include <cstddef>
#include <string_view>

// The length of the well-formed UTF-8 character at `at` (Unicode's table
// of well-formed byte sequences), 0 when none starts there.
inline std::size_t WellFormedLength(std::string_view text, std::size_t at) {
  const auto byte = [&](std::size_t i) {
    return at + i < text.size() ? static_cast<unsigned char>(text[at + i]) : 0;
  };
  const auto within = [](unsigned char value, unsigned char low, unsigned char high) {
    return value >= low && value <= high;
  };
  const unsigned char first = byte(0);
  std::size_t length = 0;
  unsigned char low = 0x80, high = 0xbf;
  if (within(first, 0xc2, 0xdf)) length = 2;
  if (within(first, 0xe0, 0xef)) length = 3;
  if (within(first, 0xf0, 0xf4)) length = 4;
  if (first == 0xe0) low = 0xa0;
  if (first == 0xed) high = 0x9f;
  if (first == 0xf0) low = 0x90;
  if (first == 0xf4) high = 0x8f;
  if (length == 0 || !within(byte(1), low, high)) return 0;
  for (std::size_t i = 2; i < length; ++i) {
    if (!within(byte(i), 0x80, 0xbf)) return 0;
  }
  return length;
}

// No control reaches the terminal: no C0 control or DEL, no C1 control as
// UTF-8 writes it, and no single byte 0x80 to 0x9f outside a well-formed
// character, which an 8-bit terminal obeys.
inline void CheckSafeToPrint(std::string_view message) {
  for (std::size_t i = 0; i < message.size();) {
    const auto byte = static_cast<unsigned char>(message[i]);
    const std::size_t length = WellFormedLength(message, i);
    if (length == 0) {
      if (byte < 0x20 || byte == 0x7f || (byte >= 0x80 && byte <= 0x9f)) __builtin_trap();
      ++i;
      continue;
    }
    const auto second = static_cast<unsigned char>(message[i + 1]);
    if (byte == 0xc2 && second <= 0x9f) __builtin_trap();
    i += length;
  }
}
