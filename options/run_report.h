#pragma once

#include <string>

#include "design/run/design_run.h"
#include "options/options.h"

namespace options {

// Why a run did not finish, in one line without the program's name: the
// status text of a rejected coordinate, the option whose text is no number,
// the file that could not be written and the system's reason, or the run's
// failure text.
std::string FailureText(const design::DesignResult& result, const Options& options,
                        const std::string& lastStatus);

// Standard output could not be written, for the system's `reason`.
std::string WriteErrorText(const std::string& reason);

}  // namespace options
