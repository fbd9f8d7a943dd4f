/*
 * Writes the bytes through a close-on-exec duplicate of standard output numbered 3 or above, and
 * returns the duplicate's close error.
 */
#include "platform/standard_output.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "platform/descriptor_io.h"
#include "platform/file_descriptor.h"

namespace platform {

int WriteStandardOutput(std::string_view bytes) {
  FileDescriptor copy(::fcntl(STDOUT_FILENO, F_DUPFD_CLOEXEC, 3));
  if (!copy.IsOpen()) return errno;
  if (const int error = WriteAll(copy.get(), bytes)) return error;
  return copy.Close();
}

}  // namespace platform
