#include "platform/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>
#include <optional>

#include "platform/descriptor_io.h"
#include "platform/errors.h"
#include "platform/file_target.h"
#include "platform/same_file.h"
#include "platform/save_folder.h"
#include "platform/save_folder_journal.h"
#include "platform/temporary_file.h"

namespace platform {
namespace {

// How a file's new content reaches it.
enum class Way {
  kDescriptor,  // written through a descriptor this process has open
  kDevice,      // a device, pipe or socket, written as it is
  kNew,         // a file made where there was none
  kReplace,     // a regular file replaced by a temporary file renamed over it
  kRewrite,     // a regular file rewritten in place: its folder takes no new files
};

void Check(const std::string& path, int error) {
  if (error != 0) throw FileError(path, error);
}

// One file of a save, from its name to its new content in place.
struct PendingFile {
  std::string path;
  std::string_view bytes;
  FileTarget target;
  SaveFolder* folder = nullptr;
  Way way = Way::kNew;
  // The file there now, open for writing.
  FileDescriptor existing;
  std::optional<TemporaryFile> temp;
  // A rewrite keeps the old content to put it back if the save fails, or
  // why it could not be read.
  std::optional<std::string> oldBytes;
  int oldBytesError = 0;
  // A hard link to the replaced file, kept until every file is in place.
  std::string backup;
  // The target has been changed and must be put back if the save fails.
  bool touched = false;
  // A sticky folder lets only some users rename over the file.
  bool mayRename = true;

  int FolderFd() const { return folder->fd.get(); }
  const char* Name() const { return target.name.c_str(); }
};

// A save's files and folders, each released by its owner's destructor,
// whatever step fails. Nothing is made before Prepare().
class Save {
 public:
  explicit Save(const std::vector<FileContent>& files) {
    for (const FileContent& file : files) {
      PendingFile& pending = files_.emplace_back();
      pending.path = file.path;
      pending.bytes = file.bytes;
    }
  }
  Save(const Save&) = delete;
  Save& operator=(const Save&) = delete;
  ~Save() {
    // Files that could not be put back keep their backups for the journal
    // that names them.
    if (!putBack_) return;
    for (PendingFile& file : files_) {
      if (!file.backup.empty()) ::unlinkat(file.FolderFd(), file.backup.c_str(), 0);
    }
  }

  // Writes every new content beside its target, changing no target.
  void Prepare() {
    for (PendingFile& file : files_) file.target = ResolveTarget(file.path);
    RefuseOneFileTwice();
    OpenFolders();
    for (PendingFile& file : files_) {
      if (!file.target.IsDescriptor()) Examine(file);
    }
    for (PendingFile& file : files_) {
      if (file.way == Way::kNew || file.way == Way::kReplace) WriteBeside(file);
    }
    KeepOldContent();
  }

  void Commit() {
    // Devices and descriptors cannot be undone: they go first, so that
    // nothing has been replaced when one of them fails.
    for (PendingFile& file : files_) {
      if (file.way == Way::kDescriptor) WriteThrough(file, file.target.descriptor);
      if (file.way == Way::kDevice) WriteThrough(file, file.existing);
    }
    try {
      if (journaled_) WriteJournals();
      for (PendingFile& file : files_) {
        if (file.way == Way::kRewrite) Rewrite(file);
      }
      for (PendingFile& file : files_) {
        if (file.way == Way::kNew || file.way == Way::kReplace) MoveIntoPlace(file);
      }
    } catch (...) {
      putBack_ = Undo();
      if (putBack_) RemoveJournals();
      throw;
    }
    RemoveJournals();
    // Every file is whole and in place by now; a folder that cannot be
    // flushed is no reason to report a save that has been made as failed.
    for (const std::unique_ptr<SaveFolder>& folder : folders_) {
      if (HasReplacedFileIn(*folder)) SyncFolder(*folder);
    }
  }

  // Removes the backups of a save that has been made; one that stays is
  // no reason to report the save as failed, but the user must hear of it.
  std::vector<std::string> RemoveBackups() {
    std::vector<std::string> warnings;
    for (PendingFile& file : files_) {
      if (file.backup.empty()) continue;
      if (::unlinkat(file.FolderFd(), file.backup.c_str(), 0) != 0) {
        warnings.push_back(file.path + ": the old file stays as " + file.folder->name + "/" +
                           file.backup + ": " + std::strerror(errno));
      }
      file.backup.clear();
    }
    return warnings;
  }

 private:
  void RefuseOneFileTwice() const {
    for (std::size_t i = 0; i < files_.size(); ++i) {
      for (std::size_t j = i + 1; j < files_.size(); ++j) {
        if (NameTheSameFile(files_[i].path, files_[j].path)) {
          throw FileError(files_[j].path, "names the same file as " + files_[i].path);
        }
      }
    }
  }

  // A save that renames one file renames it in one step; one that renames
  // more keeps a journal (platform/save_folder_journal.h) while it does.
  bool RenamesMoreThanOne() const {
    int renamed = 0;
    for (const PendingFile& file : files_) {
      if (file.way == Way::kNew || file.way == Way::kReplace) ++renamed;
    }
    return renamed > 1;
  }

  // Only a locked folder gets a journal: in another, no later save could
  // tell a dead save's journal from that of a save still running.
  void WriteJournals() {
    for (const std::unique_ptr<SaveFolder>& folder : folders_) {
      if (!folder->locked) continue;
      std::vector<JournalEntry> entries;
      for (const PendingFile& file : files_) {
        if (file.folder != folder.get()) continue;
        if (file.way == Way::kNew) entries.push_back({file.target.name, "", file.temp->Inode()});
        if (file.way == Way::kReplace) {
          entries.push_back({file.target.name, file.backup, file.temp->Inode()});
        }
      }
      if (entries.empty()) continue;
      WriteJournal(*folder, entries);
      journals_.push_back(folder.get());
    }
  }

  void RemoveJournals() {
    for (const SaveFolder* folder : journals_) RemoveJournal(*folder);
    journals_.clear();
  }

  void OpenFolders() {
    std::vector<SaveFolder*> distinct;
    for (PendingFile& file : files_) {
      if (file.target.IsDescriptor()) {
        file.way = Way::kDescriptor;
        continue;
      }
      auto opened = std::make_unique<SaveFolder>(OpenSaveFolder(file.target.folder, file.path));
      for (const std::unique_ptr<SaveFolder>& folder : folders_) {
        if (folder->device == opened->device && folder->inode == opened->inode) {
          file.folder = folder.get();
        }
      }
      if (!file.folder) {
        file.folder = opened.get();
        folders_.push_back(std::move(opened));
      }
      const bool listed =
          std::find(distinct.begin(), distinct.end(), file.folder) != distinct.end();
      if (!listed && !IsDevice(file)) distinct.push_back(file.folder);
    }
    LockSaveFolders(distinct);
    // Only in a locked folder is a journal sure to be a dead save's.
    for (SaveFolder* folder : distinct) {
      if (folder->locked) RecoverInterruptedSave(*folder);
    }
  }

  // A device, pipe or socket takes no file into its folder, so a save to
  // it (/dev/null, /dev/tty) needs no lock that another user may hold.
  static bool IsDevice(const PendingFile& file) {
    struct stat info {};
    return ::fstatat(file.FolderFd(), file.Name(), &info, AT_SYMLINK_NOFOLLOW) == 0 &&
           (S_ISCHR(info.st_mode) || S_ISBLK(info.st_mode) || S_ISFIFO(info.st_mode) ||
            S_ISSOCK(info.st_mode));
  }

  static void Examine(PendingFile& file) {
    struct stat info {};
    if (::fstatat(file.FolderFd(), file.Name(), &info, AT_SYMLINK_NOFOLLOW) != 0) {
      Check(file.path, errno == ENOENT ? 0 : errno);
      file.way = Way::kNew;
      SweepSpareFiles(*file.folder, file.target.name);
      return;
    }
    if (S_ISDIR(info.st_mode)) throw FileError(file.path, EISDIR);
    // A link made since the name was followed.
    if (S_ISLNK(info.st_mode)) throw FileError(file.path, ELOOP);
    // A file that may not be written is refused, as opening it would be,
    // though renaming over it might be allowed.
    file.existing = FileDescriptor(::openat(file.FolderFd(), file.Name(),
                                            O_WRONLY | O_NONBLOCK | O_CLOEXEC | O_NOFOLLOW));
    if (!file.existing.IsOpen()) {
      // Opening a pipe without waiting fails this way when no one has it
      // open for reading.
      if (errno == ENXIO && S_ISFIFO(info.st_mode)) {
        throw FileError(file.path, "nothing reads this pipe");
      }
      throw FileError(file.path, errno);
    }
    if (S_ISREG(info.st_mode)) {
      file.way = Way::kReplace;
      file.mayRename = MayReplaceIn(*file.folder, info.st_uid);
      SweepSpareFiles(*file.folder, file.target.name);
      return;
    }
    // O_NONBLOCK only kept the open from waiting for a pipe's reader.
    file.way = Way::kDevice;
    const int flags = ::fcntl(file.existing.get(), F_GETFL);
    if (flags >= 0) ::fcntl(file.existing.get(), F_SETFL, flags & ~O_NONBLOCK);
  }

  static void WriteBeside(PendingFile& file) {
    TemporaryFile& temp = file.temp.emplace(file.FolderFd(), file.target.name);
    const int error = temp.Create(file.way == Way::kNew ? 0666 : 0600);
    if (error == EACCES || error == EPERM) {
      if (file.way == Way::kReplace) return PrepareRewrite(file);
    }
    Check(file.path, error);
    // Refused now, before any file of the save has changed, not at the
    // rename.
    if (!file.mayRename) throw FileError(file.path, EPERM);
    Check(file.path, WriteAll(temp.fd(), file.bytes));
    if (file.way == Way::kReplace) {
      Check(file.path, CopyOwnerAndPermissions(file.existing.get(), temp.fd()));
      // A new name must never point at content still on its way to disk.
      Check(file.path, ::fsync(temp.fd()) == 0 ? 0 : errno);
    }
    Check(file.path, temp.Finish());
  }

  static void PrepareRewrite(PendingFile& file) {
    file.temp.reset();
    file.way = Way::kRewrite;
    FileDescriptor reader(
        ::openat(file.FolderFd(), file.Name(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW));
    std::string bytes;
    file.oldBytesError = reader.IsOpen() ? ReadAll(reader.get(), bytes) : errno;
    if (file.oldBytesError == 0) file.oldBytes = std::move(bytes);
  }

  // Every file changed before another that may still fail must be able to
  // get its old content back; one that cannot is refused before anything
  // changes. The last file changed needs nothing: after it, nothing fails,
  // unless a journal may have to put it back after a kill.
  void KeepOldContent() {
    journaled_ = RenamesMoreThanOne();
    const PendingFile* last = LastChanged();
    for (PendingFile& file : files_) {
      if (file.way == Way::kReplace && (journaled_ || &file != last)) KeepBackup(file);
      if (&file == last) continue;
      if (file.way == Way::kRewrite && !file.oldBytes) {
        throw CannotKeep(file, file.oldBytesError);
      }
    }
  }

  static FileError CannotKeep(const PendingFile& file, int error) {
    return FileError(file.path,
                     std::string("cannot keep the old file to put it back should the save fail: ") +
                         std::strerror(error));
  }

  static void WriteThrough(PendingFile& file, FileDescriptor& fd) {
    Check(file.path, WriteAll(fd.get(), file.bytes));
    Check(file.path, fd.Close());
  }

  static void Rewrite(PendingFile& file) {
    file.touched = true;
    Check(file.path, RewriteInPlace(file.existing.get(), file.bytes));
  }

  void MoveIntoPlace(PendingFile& file) const {
    if (file.way == Way::kNew) {
      Check(file.path, file.temp->LinkIntoPlace());
      file.touched = true;
      return;
    }
    Check(file.path, file.temp->MoveIntoPlace());
    file.touched = true;
  }

  bool HasReplacedFileIn(const SaveFolder& folder) const {
    for (const PendingFile& file : files_) {
      if (file.way == Way::kReplace && file.folder == &folder) return true;
    }
    return false;
  }

  // Rewrites come before renames, each in the order of the files.
  const PendingFile* LastChanged() const {
    const PendingFile* last = nullptr;
    for (const PendingFile& file : files_) {
      if (file.way == Way::kRewrite) last = &file;
    }
    for (const PendingFile& file : files_) {
      if (file.way == Way::kNew || file.way == Way::kReplace) last = &file;
    }
    return last;
  }

  // The old file stays under a hidden hard link. Where it may not be
  // linked (a file system without hard links, or another user's file under
  // fs.protected_hardlinks), a copy keeps its content instead.
  static void KeepBackup(PendingFile& file) {
    std::string name = SpareName(file.target.name, SpareKind::kOld);
    if (::linkat(file.FolderFd(), file.Name(), file.FolderFd(), name.c_str(), 0) == 0) {
      file.backup = std::move(name);
      return;
    }
    if (errno != EPERM && errno != EOPNOTSUPP && errno != EMLINK) throw FileError(file.path, errno);
    if (const int error = CopyAside(file, std::move(name))) throw CannotKeep(file, error);
  }

  // 0, or the errno value of the failure.
  static int CopyAside(PendingFile& file, std::string name) {
    FileDescriptor reader(
        ::openat(file.FolderFd(), file.Name(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOFOLLOW));
    if (!reader.IsOpen()) return errno;
    std::string bytes;
    if (const int error = ReadAll(reader.get(), bytes)) return error;
    FileDescriptor copy(
        ::openat(file.FolderFd(), name.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0600));
    if (!copy.IsOpen()) return errno;
    file.backup = std::move(name);
    if (const int error = WriteAll(copy.get(), bytes)) return error;
    if (const int error = CopyOwnerAndPermissions(reader.get(), copy.get())) return error;
    if (::fsync(copy.get()) != 0) return errno;
    return copy.Close();
  }

  // Whether every changed file got its old content back.
  bool Undo() {
    bool putBack = true;
    for (auto file = files_.rbegin(); file != files_.rend(); ++file) {
      if (!file->touched) continue;
      if (file->way == Way::kRewrite && file->oldBytes) {
        putBack &= RewriteInPlace(file->existing.get(), *file->oldBytes) == 0;
      } else if (file->way == Way::kNew) {
        putBack &= ::unlinkat(file->FolderFd(), file->Name(), 0) == 0;
      } else if (file->way == Way::kReplace && !file->backup.empty()) {
        const int folder = file->FolderFd();
        if (::renameat(folder, file->backup.c_str(), folder, file->Name()) == 0) {
          file->backup.clear();
        } else {
          putBack = false;
        }
      }
    }
    return putBack;
  }

  // Declared first so that the files, whose temporaries live in these
  // folders, go first.
  std::vector<std::unique_ptr<SaveFolder>> folders_;
  std::vector<PendingFile> files_;
  bool journaled_ = false;
  std::vector<const SaveFolder*> journals_;
  // False when a failed save could not put every file back.
  bool putBack_ = true;
};

}  // namespace

void ReplaceFileAtomically(const std::string& path, std::string_view bytes) {
  ReplaceFilesAtomically({{path, std::string(bytes)}});
}

std::vector<std::string> ReplaceFilesAtomically(const std::vector<FileContent>& files) {
  Save save(files);
  save.Prepare();
  save.Commit();
  return save.RemoveBackups();
}

}  // namespace platform
