#pragma once

#include <string>
#include <string_view>

namespace pdf {

// The PDF's one font: Helvetica, one of the standard fonts every PDF reader
// has, so the file embeds none and its text stays searchable text.
inline constexpr const char* kFontName = "Helvetica";

// A UTF-8 text as the font shows it in WinAnsiEncoding: folded to ASCII
// (drawing::FoldedToAscii), but for the degree sign, which it has.
std::string ShownText(std::string_view utf8);

// The advance of `text` set in Helvetica at `size`, in the units of `size`.
double TextWidth(std::string_view text, double size);

}  // namespace pdf
