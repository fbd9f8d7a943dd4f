#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "design_file/design_document.h"

namespace maker {

// The tool's option that writes the format a file name's extension names
// (.dxf, .svg or .pdf, in any letter case); empty for any other name.
std::string_view ExportOption(std::string_view fileName);

struct ExportOutcome {
  bool finished = false;
  // Why the export did not finish, in the tool's words.
  std::string failure;
  // What the design asks for that the dial cannot hold, what the run could
  // draw only in part, and what it could not tidy away, in the tool's words.
  std::vector<std::string> warnings;
};

// Writes `design` to `fileName` in the format its extension names: the
// design's words and the output's option go through the tool's parser and
// the tool's run, so the bytes are those of the tool given the same design
// with --design. `design` must be one the tool takes.
ExportOutcome ExportDesign(const design_file::Design& design, const std::string& fileName);

}  // namespace maker
