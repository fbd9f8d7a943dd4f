#include "platform/save_folder.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>
#include <thread>

#include "platform/errors.h"
#include "platform/temporary_file.h"

namespace platform {
namespace {

struct CloseListing {
  void operator()(DIR* listing) const { ::closedir(listing); }
};

constexpr const char* kLockFileName = ".zrd-save-lock";
constexpr auto kLockPoll = std::chrono::milliseconds(10);
std::chrono::milliseconds lockWait = std::chrono::seconds(5);

// Whether some class of users may add files to a folder but not list it
// (mode 0733, a drop box): those users cannot lock the folder itself, so
// everyone saving there locks a file in it instead.
bool WrittenByThoseWhoCannotList(mode_t mode) {
  for (const mode_t shift : {6, 3, 0}) {
    const mode_t bits = (mode >> shift) & 07;
    if ((bits & 03) == 03 && !(bits & 04)) return true;
  }
  return false;
}

// 0, EWOULDBLOCK when another holds the lock past the wait, or the errno
// value of a lock the file system refuses.
int WaitForLock(int fd) {
  const auto deadline = std::chrono::steady_clock::now() + lockWait;
  for (;;) {
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) return 0;
    if (errno == EINTR) continue;
    if (errno != EWOULDBLOCK) return errno;
    if (std::chrono::steady_clock::now() >= deadline) return EWOULDBLOCK;
    std::this_thread::sleep_for(kLockPoll);
  }
}

// Takes the folder's lock file, made for anyone to open, and returns what
// flock said. A save that ends removes the file while it holds the lock, so
// one that got the lock on a file no longer under the name tries again.
int LockWithFile(SaveFolder& folder) {
  const std::string lockPath = folder.name + "/" + kLockFileName;
  constexpr int kFlags = O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
  for (;;) {
    // Another user's lock file is opened without O_CREAT, which
    // fs.protected_regular refuses in a sticky folder.
    FileDescriptor file(::openat(folder.fd.get(), kLockFileName, kFlags));
    if (!file.IsOpen() && errno == ENOENT) {
      file = FileDescriptor(
          ::openat(folder.fd.get(), kLockFileName, kFlags | O_CREAT | O_EXCL, 0666));
      if (!file.IsOpen() && errno == EEXIST) continue;
    }
    if (!file.IsOpen()) {
      throw FileError(folder.path, "cannot lock the folder by " + lockPath + ": " +
                                       std::strerror(errno));
    }
    struct stat held {};
    if (::fstat(file.get(), &held) != 0) throw FileError(folder.path, errno);
    if (!S_ISREG(held.st_mode)) {
      throw FileError(folder.path, "cannot lock the folder: " + lockPath + " is not a lock file");
    }
    // The umask must not keep other users from the lock.
    if (held.st_uid == ::geteuid()) ::fchmod(file.get(), 0666);
    if (const int error = WaitForLock(file.get())) return error;
    struct stat named {};
    if (::fstatat(folder.fd.get(), kLockFileName, &named, AT_SYMLINK_NOFOLLOW) == 0 &&
        named.st_dev == held.st_dev && named.st_ino == held.st_ino) {
      folder.lockFile = LockFile(folder.fd.get(), std::move(file));
      return 0;
    }
  }
}

bool MayAddFiles(const SaveFolder& folder) {
  return ::faccessat(folder.fd.get(), ".", W_OK | X_OK, AT_EACCESS) == 0;
}

// Where some who may write into the folder cannot list it, a lock on the
// folder itself would not keep them out: everyone locks a file in it
// instead. The file exists only while a save holds it, so that no folder
// keeps a trace of the program. A process that may not add that file
// cannot add its temporary files either: it can only rewrite files in
// place, which no lock makes atomic.
void LockFolder(SaveFolder& folder) {
  int error = 0;
  if (folder.listable && !WrittenByThoseWhoCannotList(folder.mode)) {
    error = WaitForLock(folder.fd.get());
  } else if (MayAddFiles(folder)) {
    error = LockWithFile(folder);
  } else if (folder.listable) {
    error = WaitForLock(folder.fd.get());
  } else {
    return;
  }
  if (error == EWOULDBLOCK) {
    throw FileError(folder.path, "another program keeps the folder " + folder.name + " locked");
  }
  // A file system without locks (some network ones) saves unlocked.
  folder.locked = error == 0;
}

}  // namespace

LockFile::~LockFile() {
  if (file_.IsOpen()) ::unlinkat(folder_, kLockFileName, 0);
}

SaveFolder OpenSaveFolder(const std::string& folder, const std::string& path) {
  SaveFolder opened;
  opened.name = folder;
  opened.path = path;
  opened.fd = FileDescriptor(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  opened.listable = opened.fd.IsOpen();
  // A folder that may be entered but not listed still takes new files.
  if (!opened.fd.IsOpen() && errno == EACCES) {
    opened.fd = FileDescriptor(::open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
  }
  if (!opened.fd.IsOpen()) throw FileError(path, errno);
  struct stat info {};
  if (::fstat(opened.fd.get(), &info) != 0) throw FileError(path, errno);
  opened.device = info.st_dev;
  opened.inode = info.st_ino;
  opened.mode = info.st_mode;
  opened.owner = info.st_uid;
  return opened;
}

void LockSaveFolders(std::vector<SaveFolder*> folders) {
  std::sort(folders.begin(), folders.end(), [](const SaveFolder* a, const SaveFolder* b) {
    return std::pair(a->device, a->inode) < std::pair(b->device, b->inode);
  });
  for (SaveFolder* folder : folders) LockFolder(*folder);
}

void SetFolderLockWait(std::chrono::milliseconds wait) { lockWait = wait; }

void SweepSpareFiles(const SaveFolder& folder, std::string_view name) {
  if (!folder.locked) return;
  FileDescriptor listing(::openat(folder.fd.get(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!listing.IsOpen()) return;
  std::unique_ptr<DIR, CloseListing> entries(::fdopendir(listing.get()));
  if (!entries) return;
  listing.Release();
  while (const dirent* entry = ::readdir(entries.get())) {
    if (IsSpareNameOf(entry->d_name, name)) ::unlinkat(folder.fd.get(), entry->d_name, 0);
  }
}

bool MayReplaceIn(const SaveFolder& folder, uid_t fileOwner) {
  const uid_t self = ::geteuid();
  return !(folder.mode & S_ISVTX) || self == 0 || self == fileOwner || self == folder.owner;
}

void SyncFolder(const SaveFolder& folder) { ::fsync(folder.fd.get()); }

}  // namespace platform
