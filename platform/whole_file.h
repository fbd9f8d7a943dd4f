#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace platform {

struct WholeFile {
  enum class Status { kRead, kMissing, kUnreadable, kTooLarge };
  Status status;
  // The file's bytes when read, empty otherwise.
  std::string bytes;
  // The file's size when it is too large.
  std::uintmax_t size = 0;
};

// Reads a regular file whole. Anything else at the path (a folder, a pipe,
// a device) is unreadable: a pipe or a device might block or never end.
WholeFile ReadWholeFile(const std::string& path);

// Reads a regular file whole when it holds at most `largest` bytes; a
// larger one is kTooLarge, told by its size before any of it is read.
WholeFile ReadWholeFile(const std::string& path, std::size_t largest);

}  // namespace platform
