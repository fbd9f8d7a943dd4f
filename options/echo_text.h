#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace options {

// A text the user gave, made safe to print on a terminal: control
// characters become C escapes ("\n", "\t", "\x1b") and a backslash is
// doubled, so that no escape sequence reaches the terminal raw. The C1
// controls are escaped both as UTF-8 writes them ("\xc2\x9b") and as the
// single bytes 0x80 to 0x9f that an 8-bit terminal obeys ("\x9b"), where
// such a byte is no part of well-formed UTF-8; every other character,
// well-formed or not, passes unchanged. A text longer than kLongestEcho
// characters (a byte outside UTF-8 counting as one) is cut there, and "…"
// follows, so that a message stays a line to read.
std::string EchoText(std::string_view text);

inline constexpr std::size_t kLongestEcho = 200;

// Whether `text` is well-formed UTF-8: no byte that starts no sequence, no
// overlong form, surrogate or code point beyond U+10FFFF.
bool WellFormedUtf8(std::string_view text);

// EchoText in single quotes, as a message quotes a value: 'text'.
std::string QuotedEcho(std::string_view text);

}  // namespace options
