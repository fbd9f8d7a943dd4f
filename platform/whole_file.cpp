#include "platform/whole_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <optional>

#include "platform/descriptor_io.h"
#include "platform/file_descriptor.h"

namespace platform {
namespace {

// The size of the regular file open on `fd`; none for anything else.
std::optional<std::uintmax_t> RegularFileSize(int fd) {
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
  return static_cast<std::uintmax_t>(info.st_size);
}

}  // namespace

WholeFile ReadWholeFile(const std::string& path) {
  return ReadWholeFile(path, std::string::npos - 1);
}

WholeFile ReadWholeFile(const std::string& path, std::size_t largest) {
  // Without O_NONBLOCK, opening a pipe would wait for a writer.
  FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  if (fd.get() < 0) {
    bool missing = errno == ENOENT;
    return {missing ? WholeFile::Status::kMissing : WholeFile::Status::kUnreadable, {}};
  }
  const std::optional<std::uintmax_t> size = RegularFileSize(fd.get());
  if (!size) return {WholeFile::Status::kUnreadable, {}};
  if (*size > largest) return {WholeFile::Status::kTooLarge, {}, *size};
  WholeFile file{WholeFile::Status::kRead, {}};
  // Room for the bytes at once, so that a large file is not copied as the
  // text grows.
  file.bytes.reserve(static_cast<std::size_t>(*size));
  if (ReadAll(fd.get(), file.bytes, largest) != 0) return {WholeFile::Status::kUnreadable, {}};
  // The file grew after it was measured.
  if (file.bytes.size() > largest) return {WholeFile::Status::kTooLarge, {}, file.bytes.size()};
  return file;
}

}  // namespace platform
