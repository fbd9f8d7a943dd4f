#pragma once

#include <optional>
#include <string_view>

#include "design/run/analemmatic_run.h"
#include "design/dials/ground_length.h"
#include "options/options.h"

namespace options {

struct ParseState;

// The values that take back --dial and the two sizes.
inline constexpr std::string_view kPolarStyle = "polar-style";
inline constexpr std::string_view kNoGroundLength = "none";

// The value of --dial: polar-style or analemmatic. Throws UsageError.
DialKind ReadDialKind(std::string_view text);

// The value of --ellipse-width or --person-height (`option`): a positive
// number with a unit m, cm, mm, in or ft; none for none. Throws UsageError.
std::optional<analemmatic::GroundLength> GroundLengthValue(std::string_view text,
                                                           std::string_view option);

// The options that belong to one kind of dial given with the other, both
// sizes together, and --date-lines=off on an analemmatic dial: a
// ValueRefusal naming both options. Gives an analemmatic dial its default
// date scale, the months.
void SettleDialKind(ParseState& state);

// What the options ask of an analemmatic dial.
analemmatic::AnalemmaticRequest AnalemmaticRequestOf(const Options& options);

}  // namespace options
