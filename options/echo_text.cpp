#include "options/echo_text.h"

#include <algorithm>

namespace options {
namespace {

void AppendHex(unsigned char byte, std::string& out) {
  static constexpr char kHex[] = "0123456789abcdef";
  out.append("\\x").push_back(kHex[byte >> 4]);
  out.push_back(kHex[byte & 0xf]);
}

bool IsControl(unsigned char byte) { return byte < 0x20 || byte == 0x7f; }

// An 8-bit terminal takes these bytes as C1 controls: 0x9b starts a
// sequence as ESC [ does.
bool IsC1Byte(unsigned char byte) { return byte >= 0x80 && byte <= 0x9f; }

unsigned char ByteAt(std::string_view text, std::size_t at) {
  return at < text.size() ? static_cast<unsigned char>(text[at]) : 0;
}

// The well-formed UTF-8 sequences, by their first byte: the range the
// second byte must lie in (which rules out overlong forms, surrogates and
// code points beyond U+10FFFF) and the length. Every later byte is 0x80 to
// 0xbf.
struct Utf8Form {
  unsigned char firstLow, firstHigh, secondLow, secondHigh;
  std::size_t length;
};
constexpr Utf8Form kUtf8Forms[] = {
    {0xc2, 0xdf, 0x80, 0xbf, 2}, {0xe0, 0xe0, 0xa0, 0xbf, 3}, {0xe1, 0xec, 0x80, 0xbf, 3},
    {0xed, 0xed, 0x80, 0x9f, 3}, {0xee, 0xef, 0x80, 0xbf, 3}, {0xf0, 0xf0, 0x90, 0xbf, 4},
    {0xf1, 0xf3, 0x80, 0xbf, 4}, {0xf4, 0xf4, 0x80, 0x8f, 4},
};

// The length of the well-formed UTF-8 character that starts at `at`, or 0
// when none does.
std::size_t Utf8Length(std::string_view text, std::size_t at) {
  const unsigned char first = ByteAt(text, at);
  const unsigned char second = ByteAt(text, at + 1);
  for (const Utf8Form& form : kUtf8Forms) {
    if (first < form.firstLow || first > form.firstHigh) continue;
    if (second < form.secondLow || second > form.secondHigh) return 0;
    for (std::size_t i = 2; i < form.length; ++i) {
      if (ByteAt(text, at + i) < 0x80 || ByteAt(text, at + i) > 0xbf) return 0;
    }
    return form.length;
  }
  return 0;
}

// U+0080 to U+009F, the C1 controls as UTF-8 writes them.
bool IsUtf8C1Control(std::string_view sequence) {
  return sequence.size() == 2 && static_cast<unsigned char>(sequence[0]) == 0xc2 &&
         IsC1Byte(static_cast<unsigned char>(sequence[1]));
}

// Appends the character of `length` bytes at `at`, escaped when a terminal
// would take it as a control.
void AppendCharacter(std::string_view text, std::size_t at, std::size_t length,
                     std::string& out) {
  const std::string_view character = text.substr(at, length);
  const auto byte = static_cast<unsigned char>(character[0]);
  if (byte == '\\') {
    out.append("\\\\");
  } else if (byte == '\n') {
    out.append("\\n");
  } else if (byte == '\t') {
    out.append("\\t");
  } else if ((length == 1 && (IsControl(byte) || IsC1Byte(byte))) || IsUtf8C1Control(character)) {
    for (char c : character) AppendHex(static_cast<unsigned char>(c), out);
  } else {
    out.append(character);
  }
}

}  // namespace

std::string EchoText(std::string_view text) {
  std::string echoed;
  std::size_t characters = 0;
  for (std::size_t i = 0; i < text.size();) {
    if (characters++ == kLongestEcho) return echoed.append("\u2026");
    const std::size_t length = std::max<std::size_t>(Utf8Length(text, i), 1);
    AppendCharacter(text, i, length, echoed);
    i += length;
  }
  return echoed;
}

bool WellFormedUtf8(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    if (static_cast<unsigned char>(text[i]) < 0x80) {
      ++i;
      continue;
    }
    const std::size_t length = Utf8Length(text, i);
    if (length == 0) return false;
    i += length;
  }
  return true;
}

std::string QuotedEcho(std::string_view text) {
  std::string quoted = "'";
  quoted.append(EchoText(text)).push_back('\'');
  return quoted;
}

}  // namespace options
