/*
 * Joins the file's device, inode, size and modification seconds and nanoseconds from stat into one
 * text.
 */
#include "platform/file_stamp.h"

#include <sys/stat.h>

namespace platform {

std::string FileStamp(const std::string& path) {
  struct stat status {};
  // Any stat failure, not only a missing file, gives "missing".
  if (::stat(path.c_str(), &status) != 0) return "missing";
  std::string stamp;
  using Number = unsigned long long;
  for (const Number number :
       {Number{status.st_dev}, Number{status.st_ino}, static_cast<Number>(status.st_size),
        static_cast<Number>(status.st_mtim.tv_sec), static_cast<Number>(status.st_mtim.tv_nsec)}) {
    // Each number is followed by a space, the last one included.
    stamp.append(std::to_string(number)).push_back(' ');
  }
  return stamp;
}

}  // namespace platform
