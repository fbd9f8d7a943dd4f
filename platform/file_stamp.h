#pragma once

#include <string>

namespace platform {

// What tells one version of the file at `path` from another without
// reading it: its device, inode, size and time of last change, as one
// text; "missing" when it cannot be looked at. A package that replaces the
// file changes its stamp.
std::string FileStamp(const std::string& path);

}  // namespace platform
