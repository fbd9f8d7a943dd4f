#pragma once

#include <string>

namespace svg {

// A number as SVG reads it: plain decimal notation with "." whatever the
// process locale, rounded to 10 decimals (far below anything a printer
// shows) with trailing zeros dropped, so 0.5 is "0.5" and 2 is "2". A value
// that rounds to zero is "0", without sign. Throws std::domain_error for
// infinity and NaN, which no SVG reader accepts.
std::string SvgNumber(double value);

// A size on paper, the picture's width or height, as SvgNumber writes it
// but with at most 12 significant digits, and cut before any run of seven
// 0s or 9s among them: what lies beyond is the binary arithmetic's noise,
// so 4099999.9999999995 is written 4100000. Throws as SvgNumber does.
std::string SvgSize(double value);

}  // namespace svg
