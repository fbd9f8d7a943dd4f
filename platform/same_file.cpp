/*
 * Decides whether two output names, or a name and an open descriptor, lead to one file. Each name
 * is first resolved by ResolveTarget into a FileTarget. Files that exist compare by device and
 * inode. Names of files still to be made compare by their folder's identity and their own name.
 * Names that cannot be resolved fall back to comparing normalised absolute paths.
 */
#include "platform/same_file.h"

#include <sys/stat.h>

#include <filesystem>
#include <optional>
#include <utility>

#include "platform/errors.h"
#include "platform/file_target.h"

namespace platform {
namespace {

using Identity = std::pair<dev_t, ino_t>;

std::optional<Identity> IdentityOf(const std::string& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) return std::nullopt;
  return Identity{info.st_dev, info.st_ino};
}

std::optional<Identity> DescriptorIdentity(int descriptor) {
  struct stat info {};
  if (::fstat(descriptor, &info) != 0) return std::nullopt;
  return Identity{info.st_dev, info.st_ino};
}

std::optional<Identity> FileIdentity(const FileTarget& target) {
  // A named target is looked up as folder/name with stat, which follows symbolic links.
  if (!target.IsDescriptor()) return IdentityOf(target.folder + "/" + target.name);
  return DescriptorIdentity(target.descriptor.get());
}

std::filesystem::path Normalised(const std::string& path) {
  std::error_code ignored;
  // Errors are ignored. lexically_normal works on the text alone, so "./dial" and "dial" match,
  // but symbolic links are not followed.
  return std::filesystem::absolute(path, ignored).lexically_normal();
}

bool SameEntry(const FileTarget& first, const FileTarget& second) {
  // A descriptor target has no folder to compare, so it never matches by entry.
  if (first.IsDescriptor() || second.IsDescriptor()) return false;
  std::optional<Identity> firstFolder = IdentityOf(first.folder);
  std::optional<Identity> secondFolder = IdentityOf(second.folder);
  // When both folders exist, the same folder inode and the same name mean the same file once it is
  // made.
  if (firstFolder && secondFolder) return *firstFolder == *secondFolder && first.name == second.name;
  return Normalised(first.folder) / first.name == Normalised(second.folder) / second.name;
}

}  // namespace

bool NameTheSameFile(const std::string& first, const std::string& second) {
  try {
    const FileTarget firstTarget = ResolveTarget(first);
    const FileTarget secondTarget = ResolveTarget(second);
    std::optional<Identity> firstFile = FileIdentity(firstTarget);
    std::optional<Identity> secondFile = FileIdentity(secondTarget);
    if (firstFile && secondFile) return *firstFile == *secondFile;
    // If only one of the files exists, the names cannot lead to the same file.
    if (firstFile || secondFile) return false;
    return SameEntry(firstTarget, secondTarget);
  } catch (const FileError&) {
    // Any failure to resolve either name falls back to comparing text.
    return Normalised(first) == Normalised(second);
  }
}

bool NamesTheFileOpenOn(int descriptor, const std::string& name) {
  const std::optional<Identity> open = DescriptorIdentity(descriptor);
  if (!open) return false;
  try {
    // A missing file gives nullopt, which never equals the descriptor's identity.
    return FileIdentity(ResolveTarget(name)) == open;
  } catch (const FileError&) {
    return false;
  }
}

}  // namespace platform
