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

// The text in ASCII, for a format whose font has no other letters: a Latin
// letter with a mark loses it ("São" gives "Sao", "Łódź" "Lodz"), and "ß",
// "Æ", "Œ" are written out ("ss", "AE", "OE"); any other character outside
// ASCII becomes "?".
std::string FoldedToAscii(std::string_view utf8);

}  // namespace drawing
