#include "cli/echo_text.h"

#include <algorithm>

namespace cli {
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

bool IsContinuation(unsigned char byte) { return byte >= 0x80 && byte <= 0xbf; }

// The length of the well-formed UTF-8 sequence that starts at `at`
// (overlong forms, surrogates and code points beyond U+10FFFF are not), or
// 0 when none does.
std::size_t Utf8Length(std::string_view text, std::size_t at) {
  const unsigned char lead = ByteAt(text, at);
  const unsigned char second = ByteAt(text, at + 1);
  std::size_t length = 0;
  bool secondFits = IsContinuation(second);
  if (lead >= 0xc2 && lead <= 0xdf) {
    length = 2;
  } else if (lead >= 0xe0 && lead <= 0xef) {
    length = 3;
    if (lead == 0xe0) secondFits = second >= 0xa0 && second <= 0xbf;
    if (lead == 0xed) secondFits = second >= 0x80 && second <= 0x9f;
  } else if (lead >= 0xf0 && lead <= 0xf4) {
    length = 4;
    if (lead == 0xf0) secondFits = second >= 0x90 && second <= 0xbf;
    if (lead == 0xf4) secondFits = second >= 0x80 && second <= 0x8f;
  }
  if (length == 0 || !secondFits) return 0;
  for (std::size_t i = 2; i < length; ++i) {
    if (!IsContinuation(ByteAt(text, at + i))) return 0;
  }
  return length;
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
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t length = std::max<std::size_t>(Utf8Length(text, i), 1);
    AppendCharacter(text, i, length, echoed);
    i += length;
  }
  return echoed;
}

std::string QuotedEcho(std::string_view text) {
  std::string quoted = "'";
  quoted.append(EchoText(text)).push_back('\'');
  return quoted;
}

}  // namespace cli
