#pragma once

#include <string>
#include <string_view>

#include "design/run/design_inputs.h"
#include "drawing/print_length.h"
#include "drawing/paper.h"

// The values of single options, each checked as strictly as its help line
// describes it. Each throws UsageError.
namespace options {

inline constexpr double kShortestGnomonMm = 1e-3;
inline constexpr double kLongestGnomonMm = 1e6;

// --gnomon-length: a number with "." as its decimal point, followed at once
// by mm, cm or in, from a micrometre to a kilometre; none (kNoGnomonLength)
// for no printed length.
inline constexpr std::string_view kNoGnomonLength = "none";
std::optional<drawing::PrintLength> GnomonLengthValue(std::string_view text);

// --paper: a4, letter or a3.
drawing::Paper PaperValue(std::string_view text);

// --lat, --long: decimal degrees, or degrees, minutes and seconds separated
// by colons; the parts not written are "0". The sign is the sign of the
// degrees number (a "-" in its exponent is none), and the minutes and
// seconds take none. `option` names the option in a message; numbers are
// read with `decimalSeparator`.
design::AngleTexts CoordinateValue(std::string_view text, std::string_view option,
                                   std::string_view decimalSeparator);

}  // namespace options
