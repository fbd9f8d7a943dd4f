#pragma once

#include <string_view>

namespace platform {

// Writes all of `bytes` to standard output, at its position and in its
// mode, through a copy of its descriptor that is closed afterwards: closing
// reports a write error a network file system keeps until then, and
// standard output itself stays open. 0 on success, or the errno value of
// the failure (EBADF when the process has no standard output).
int WriteStandardOutput(std::string_view bytes);

}  // namespace platform
