#pragma once

#include <QString>

#include <string_view>

namespace maker {

// The label the form gives the control of `option`, a design key or one of
// the tool's options that a reason may name ("lat" is "Latitude"); empty
// for an option the window has no field for.
QString FieldLabel(std::string_view option);

// A reason in the tool's words ("--lat: \"abc\" is not a number") said as
// the window shows it: every option the tool names becomes its field's
// label ("Latitude: \"abc\" is not a number"), and what the tool offers
// where the window offers it otherwise (a unit typed after the number,
// "auto" for a field left empty) is said as the window offers it. The
// tool's reason itself is kept.
QString FormWords(std::string_view toolWords);

}  // namespace maker
