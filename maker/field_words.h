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

// The reader's "FILE:LINE: reason" for a design file the window cannot
// read, in the file's own words: each option the reason names by the key
// that the file gives it ("minutes", not "--minutes"). `fileName` as the
// reason names it is kept as it is.
QString DesignFileWords(std::string_view said, std::string_view fileName);

}  // namespace maker
