#pragma once

namespace drawing {

// The height of every text in the drawing, in drawing units. The DXF file
// writes it as the fixed text kTextHeightText, never through a number form.
inline constexpr double kTextHeight = 0.075;
inline constexpr const char* kTextHeightText = "0.075";

// The smaller texts of the marks a dial maker may add (date labels, the
// analemma's months, the second ring of numerals, the nodus's caption):
// they must stand inside the plate between the lines without hiding them.
inline constexpr double kMarkTextHeight = 0.045;
inline constexpr const char* kMarkTextHeightText = "0.045";

}  // namespace drawing
