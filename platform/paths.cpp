/*
 * Builds the per-user folder paths the programs use and makes folders on disk. The config and
 * cache folders follow the XDG variables and fall back to the home folder. Callers pass the
 * environment values in, so nothing here reads the environment. HomeFolder, ProgramConfigFolder
 * and ProgramCacheFolder each return a folder ending in "/".
 */
#include "platform/paths.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include <climits>

namespace platform {
namespace {

// A null value and a relative one are both refused, so an unset or relative variable falls back.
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

std::string ProgramCacheFolder(const char* cacheHome, const char* home) {
  const std::string cacheFolder =
      IsAbsolute(cacheHome) ? WithSlash(cacheHome) : HomeFolder(home) + ".cache/";
  return cacheFolder + "ziradadozo-rezudor/";
}

bool MakeFolders(const std::string& folder) {
  // The search starts at 1 so the root's slash gives no empty name. Each prefix is made in turn,
  // so "/a/b/" tries "/a", then "/a/b".
  for (std::size_t slash = folder.find('/', 1);; slash = folder.find('/', slash + 1)) {
    const std::string upTo = folder.substr(0, slash);
    // A folder that already exists is fine; any other mkdir failure stops at once.
    if (::mkdir(upTo.c_str(), 0700) != 0 && errno != EEXIST) return false;
    if (slash == std::string::npos || slash + 1 == folder.size()) break;
  }
  struct stat status {};
  // The final stat also catches a plain file of that name, which mkdir reported only as EEXIST.
  return ::stat(folder.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

std::string ExtractFilePath(std::string_view path) {
  std::size_t slash = path.rfind('/');
  return slash == std::string_view::npos ? std::string() : std::string(path.substr(0, slash + 1));
}

std::string ExecutablePath() {
  char buffer[PATH_MAX];
  ssize_t length = ::readlink("/proc/self/exe", buffer, sizeof buffer);
  // readlink adds no NUL, and a result that fills the buffer may have been cut, so it counts as
  // unknown.
  if (length <= 0 || static_cast<std::size_t>(length) >= sizeof buffer) return {};
  return std::string(buffer, static_cast<std::size_t>(length));
}

}  // namespace platform
