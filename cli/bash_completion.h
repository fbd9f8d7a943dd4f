#pragma once

#include <string>

namespace cli {

// The bash completion script of ziradadozo-rezudor-dxf, made from the
// option table: every option, the values an option suggests, and file
// names after each option whose value is a FILE.
std::string BashCompletionScript();

}  // namespace cli
