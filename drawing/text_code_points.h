#pragma once

#include <string>
#include <string_view>

namespace drawing {

// The texts of a drawing are UTF-8: a place's name may hold any letter.
// Each format writes them its own way; these read them.

// Whether every byte of `text` is ASCII: most texts, which every format
// writes as they are.
bool IsAscii(std::string_view text);

// The Unicode code points of UTF-8 text; a byte that begins no whole,
// shortest sequence stands for U+FFFD, the replacement character.
std::u32string CodePoints(std::string_view utf8);

// Whether a drawing's text may never hold `c`, whatever its format: a
// control (C0, DEL, C1), a noncharacter (U+FDD0 to U+FDEF, U+FFFE and
// U+FFFF in every plane), the line and paragraph separators U+2028 and
// U+2029, or a direction control (U+202A to U+202E, U+2066 to U+2069),
// which would turn the texts after it about. An XML reader refuses some
// of them; the others make a caption say what it does not hold.
bool NoDrawingHolds(char32_t c);

// The text in ASCII, for a format whose font has no other letters: a Latin
// letter with a mark loses it ("São" gives "Sao", "Łódź" "Lodz"), and "ß",
// "Æ", "Œ" are written out ("ss", "AE", "OE"); any other character outside
// ASCII becomes "?".
std::string FoldedToAscii(std::string_view utf8);

}  // namespace drawing
