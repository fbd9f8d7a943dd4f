#pragma once

#include <sys/types.h>

#include <chrono>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/file_descriptor.h"

namespace platform {

// The lock file of a folder that not everyone who writes into it may list;
// it is removed when its save ends.
class LockFile {
 public:
  LockFile() = default;
  LockFile(int folder, FileDescriptor file) : folder_(folder), file_(std::move(file)) {}
  LockFile(LockFile&&) noexcept = default;
  LockFile& operator=(LockFile&&) noexcept = default;
  ~LockFile();

 private:
  int folder_ = -1;
  FileDescriptor file_;
};

// A folder a save writes into, open for the length of the save.
struct SaveFolder {
  std::string name;
  // The first file of the save bound for this folder, to name in errors.
  std::string path;
  FileDescriptor fd;
  // Whether `fd` may list the folder (and so be locked); a folder that may
  // be entered but not listed is open only as a place (O_PATH).
  bool listable = false;
  dev_t device = 0;
  ino_t inode = 0;
  mode_t mode = 0;
  uid_t owner = 0;
  // Holds the save's lock, so that no other save is between its first
  // temporary file and its last rename.
  bool locked = false;
  LockFile lockFile;
};

// Opens `folder`; throws FileError naming `path`, the file that was to go
// there.
SaveFolder OpenSaveFolder(const std::string& folder, const std::string& path);

// How long a save waits for another to leave a folder; 5 s unless a test
// shortens it.
void SetFolderLockWait(std::chrono::milliseconds wait);

// Takes an exclusive lock on each folder, in the order of device and inode
// so that two saves never wait for each other. The lock is the folder's own
// (flock), or, where some who may write into the folder may not list it,
// the hidden file ".zrd-save-lock" in it. Any user who can open the folder
// can take its lock, so a save waits for it only a bounded time, and then
// throws FileError naming the folder. A folder whose file system has no
// locks stays unlocked, and so does one this process may neither list nor
// write: it can only rewrite files in place there, which no lock makes
// atomic.
void LockSaveFolders(std::vector<SaveFolder*> folders);

// Removes the temporary and backup files of `name` that a save killed before
// it finished left behind. Only a locked folder is swept: there every such
// file belongs to a save that is gone.
void SweepSpareFiles(const SaveFolder& folder, std::string_view name);

// Whether this process may rename over, or remove, a file of `fileOwner` in
// the folder: in a sticky folder (such as /tmp) only the file's owner, the
// folder's owner and root may.
bool MayReplaceIn(const SaveFolder& folder, uid_t fileOwner);

// Flushes the folder's entries to the disk, where its descriptor allows.
void SyncFolder(const SaveFolder& folder);

}  // namespace platform
