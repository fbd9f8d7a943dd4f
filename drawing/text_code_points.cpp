/*
 * Decodes UTF-8 into code points, tells which code points a drawing's text may not hold, and folds
 * text to ASCII. FoldedToAscii hands ASCII text back as it is. Otherwise CodePoints decodes it,
 * turning each malformed byte into U+FFFD, and Folded maps each code point to one or two letters,
 * a space or "?".
 */
#include "drawing/text_code_points.h"

#include <algorithm>

namespace drawing {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// The letter each of U+00C0 to U+00FF and U+0100 to U+017F folds to, but for
// the few that fold to two (kTwoLetters).
constexpr std::string_view kLatin1Letters =
    "AAAAAAACEEEEIIIIDNOOOOOxOUUUUYTsaaaaaaaceeeeiiiidnooooo/ouuuuyty";
constexpr std::string_view kExtendedALetters =
    "AaAaAaCcCcCcCcDdDdEeEeEeEeEeGgGgGgGgHhHhIiIiIiIiIiJjJjKkkLlLlLlL"
    "lLlNnNnNnnNnOoOoOoOoRrRrRrSsSsSsSsTtTtTtUuUuUuUuUuUuWwYyYZzZzZzs";

struct TwoLetters {
  char32_t codePoint;
  const char* letters;
};
constexpr TwoLetters kTwoLetters[] = {{0xC6, "AE"}, {0xDE, "TH"},  {0xDF, "ss"},
                                      {0xE6, "ae"}, {0xFE, "th"},  {0x132, "IJ"},
                                      {0x133, "ij"}, {0x152, "OE"}, {0x153, "oe"}};

// kTwoLetters is searched before the one-letter tables, so its entries win at their code points.
// Outside ASCII, U+00A0 and U+00C0 to U+017F, every code point gives "?", U+FFFD included.
std::string Folded(char32_t c) {
  if (c < 0x80) return std::string(1, static_cast<char>(c));
  for (const TwoLetters& two : kTwoLetters) {
    if (two.codePoint == c) return two.letters;
  }
  if (c == 0xA0) return " ";
  if (c >= 0xC0 && c < 0x100) return std::string(1, kLatin1Letters[c - 0xC0]);
  if (c >= 0x100 && c < 0x180) return std::string(1, kExtendedALetters[c - 0x100]);
  return "?";
}

bool Continues(unsigned char byte) { return (byte & 0xC0) == 0x80; }

}  // namespace

std::u32string CodePoints(std::string_view utf8) {
  std::u32string points;
  std::size_t i = 0;
  while (i < utf8.size()) {
    const unsigned char lead = static_cast<unsigned char>(utf8[i]);
    // The lead byte's high bits give the length: 0xxxxxxx gives 1, 110xxxxx gives 2, 1110xxxx
    // gives 3 and 11110xxx gives 4. A continuation byte, or 0xF8 and above, gives 0, which is
    // never whole.
    const int length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3
                                                            : (lead >> 3) == 0x1E ? 4 : 0;
    char32_t c = length == 1 ? lead : length == 2 ? lead & 0x1F : length == 3 ? lead & 0x0F : lead & 0x07;
    bool whole = length > 0 && i + length <= utf8.size();
    for (int k = 1; whole && k < length; ++k) {
      const unsigned char next = static_cast<unsigned char>(utf8[i + k]);
      whole = Continues(next);
      c = (c << 6) | (next & 0x3F);
    }
    // The shortest form only, and no surrogate or number past Unicode's.
    constexpr char32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
    // kLeast is indexed by length, so an overlong form such as C0 80, which decodes to 0, below
    // 0x80, is refused.
    whole = whole && c >= kLeast[length] && c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF);
    points.push_back(whole ? c : kReplacement);
    // On failure only one byte is consumed, so the next byte is tried as a lead. For example, E2
    // 82 followed by 'A' gives U+FFFD for E2, U+FFFD for 82, then 'A'.
    i += whole ? length : 1;
  }
  return points;
}

bool IsAscii(std::string_view text) {
  return std::all_of(text.begin(), text.end(),
                     [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

bool NoDrawingHolds(char32_t c) {
  const bool control = c < 0x20 || (c >= 0x7f && c <= 0x9f);
  // Masking off the lowest bit catches both U+xxFFFE and U+xxFFFF in every plane.
  const bool noncharacter = (c >= 0xfdd0 && c <= 0xfdef) || (c & 0xfffe) == 0xfffe;
  const bool separator = c == 0x2028 || c == 0x2029;
  const bool direction = (c >= 0x202a && c <= 0x202e) || (c >= 0x2066 && c <= 0x2069);
  return control || noncharacter || separator || direction;
}

std::string FoldedToAscii(std::string_view utf8) {
  if (IsAscii(utf8)) return std::string(utf8);
  std::string ascii;
  for (const char32_t c : CodePoints(utf8)) ascii += Folded(c);
  return ascii;
}

}  // namespace drawing
