#include "platform/paths.h"

#include <unistd.h>

#include <climits>

namespace platform {
namespace {

bool IsAbsolute(const char* path) { return path != nullptr && path[0] == '/'; }

std::string WithSlash(std::string folder) {
  if (folder.empty() || folder.back() != '/') folder += '/';
  return folder;
}

}  // namespace

std::string HomeFolder(const char* home) { return WithSlash(IsAbsolute(home) ? home : "/"); }

std::string ProgramConfigFolder(const char* configHome, const char* home) {
  const std::string configFolder =
      IsAbsolute(configHome) ? WithSlash(configHome) : HomeFolder(home) + ".config/";
  return configFolder + "ziradadozo-rezudor/";
}

std::string ExtractFilePath(std::string_view path) {
  std::size_t slash = path.rfind('/');
  return slash == std::string_view::npos ? std::string() : std::string(path.substr(0, slash + 1));
}

std::string ExecutablePath() {
  char buffer[PATH_MAX];
  ssize_t length = ::readlink("/proc/self/exe", buffer, sizeof buffer);
  if (length <= 0 || static_cast<std::size_t>(length) >= sizeof buffer) return {};
  return std::string(buffer, static_cast<std::size_t>(length));
}

}  // namespace platform
