// The save rule where the machine works against it: another user's links
// and locks, a full disk, a failure half-way, files with privileges, a
// pipe nobody reads. Many cases need root, to act as that other user.
#include <fcntl.h>
#include <linux/capability.h>
#include <grp.h>
#include <sys/file.h>
#include <sys/mount.h>
#include <signal.h>
#include <sys/xattr.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/atomic_file.h"
#include "platform/errors.h"
#include "platform/save_folder.h"
#include "strace_fixture.h"
#include "temp_folder.h"

namespace {

using platform::FileError;
using platform::ReplaceFileAtomically;

constexpr uid_t kNobody = 65534;

// The reason a save failed with; empty when it saved.
std::string SaveFailure(const std::string& path, const std::string& bytes) {
  try {
    ReplaceFileAtomically(path, bytes);
    return {};
  } catch (const FileError& error) {
    EXPECT_EQ(error.path(), path);
    return error.reason();
  }
}

// Runs `action` in a child process as the user "nobody"; its exit status.
int AsNobody(const std::function<int()>& action) {
  const pid_t child = ::fork();
  if (child == 0) {
    const bool dropped = ::setgroups(0, nullptr) == 0 &&
                         ::setresgid(kNobody, kNobody, kNobody) == 0 &&
                         ::setresuid(kNobody, kNobody, kNobody) == 0;
    if (!dropped) _exit(100);
    _exit(action());
  }
  int status = 0;
  if (::waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

class SharedFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to plant another user's link";
    ASSERT_EQ(::chmod(folder.Path().c_str(), 0755), 0);
  }

  // A folder with `mode`, owned by `owner`.
  std::string Folder(const std::string& name, mode_t mode, uid_t owner) const {
    const std::string path = folder.File(name);
    std::filesystem::create_directory(path);
    EXPECT_EQ(::chown(path.c_str(), owner, owner), 0);
    EXPECT_EQ(::chmod(path.c_str(), mode), 0);
    return path;
  }

  static void Link(const std::string& target, const std::string& link, uid_t owner) {
    ASSERT_EQ(::symlink(target.c_str(), link.c_str()), 0) << link;
    ASSERT_EQ(::lchown(link.c_str(), owner, owner), 0) << link;
  }

  TempFolder folder;
};

// As the kernel refuses `echo x > /tmp/dial.dxf` when another user's link
// is there, so does a save, whatever fs.protected_symlinks says here.
TEST_F(SharedFolder, FollowsALinkInAStickyFolderOnlyWhenItsOwnerMayBeTrusted) {
  const std::string secret = Folder("private", 0700, 0) + "/secret";
  const std::string sticky = Folder("tmp", 01777, 0);
  const std::string ownedSticky = Folder("users-tmp", 01777, kNobody);
  const std::string open = Folder("open", 0777, 0);
  struct Case {
    std::string what;
    std::string link;
    uid_t owner;
    bool followed;
  };
  const Case cases[] = {
      {"another user's link in a sticky folder", sticky + "/dial.dxf", kNobody, false},
      {"one's own link there", sticky + "/own.dxf", 0, true},
      {"the folder owner's link in the owner's sticky folder", ownedSticky + "/dial.dxf", kNobody,
       true},
      {"another user's link in a folder that is not sticky", open + "/dial.dxf", kNobody, true},
  };
  for (const Case& c : cases) {
    WriteFile(secret, "secret");
    Link(secret, c.link, c.owner);
    const std::string failure = SaveFailure(c.link, "new");
    EXPECT_EQ(failure, c.followed ? "" : std::strerror(EACCES)) << c.what;
    EXPECT_EQ(ReadFile(secret), c.followed ? "new" : "secret") << c.what;
    EXPECT_TRUE(std::filesystem::is_symlink(c.link)) << c.what;
  }
}

TEST_F(SharedFolder, RefusesADanglingLinkAndALaterHopPlantedByAnotherUser) {
  const std::string closed = Folder("private", 0700, 0);
  const std::string sticky = Folder("tmp", 01777, 0);
  const std::string mine = Folder("mine", 0755, 0);
  Link(closed + "/made.dxf", sticky + "/dangling.dxf", kNobody);
  WriteFile(closed + "/secret", "secret");
  Link(closed + "/secret", sticky + "/hop.dxf", kNobody);
  Link(sticky + "/hop.dxf", mine + "/first.dxf", 0);
  for (const std::string& path : {sticky + "/dangling.dxf", mine + "/first.dxf"}) {
    EXPECT_EQ(SaveFailure(path, "new"), std::strerror(EACCES)) << path;
  }
  EXPECT_FALSE(std::filesystem::exists(closed + "/made.dxf"));
  EXPECT_EQ(ReadFile(closed + "/secret"), "secret");
}

// Any user who may open a folder may lock it, as `flock /tmp sleep 30`
// does: a save waits for that lock a bounded time, then says why it failed.
class HeldLock : public ::testing::Test {
 protected:
  void SetUp() override { platform::SetFolderLockWait(std::chrono::milliseconds(50)); }
  void TearDown() override { platform::SetFolderLockWait(std::chrono::seconds(5)); }

  // Holds an exclusive lock on `path` until the returned descriptor closes.
  static int Hold(const std::string& path, int flags) {
    const int fd = ::open(path.c_str(), flags | O_CLOEXEC, 0666);
    EXPECT_GE(fd, 0) << path << ": " << std::strerror(errno);
    EXPECT_EQ(::flock(fd, LOCK_EX), 0);
    return fd;
  }

  TempFolder folder;
};

TEST_F(HeldLock, ASaveIntoAFolderAnotherKeepsLockedFailsAfterAWhile) {
  const std::string path = folder.File("dial.dxf");
  WriteFile(path, "old");
  const int held = Hold(folder.Path(), O_RDONLY | O_DIRECTORY);
  EXPECT_EQ(SaveFailure(path, "new"),
            "another program keeps the folder " + folder.Path() + " locked");
  EXPECT_EQ(ReadFile(path), "old");
  ::close(held);
  EXPECT_EQ(SaveFailure(path, "new"), "");
  EXPECT_EQ(ReadFile(path), "new");
  EXPECT_EQ(folder.EntryCount(), 1u);
}

// A pipe or device takes no file into its folder: a lock on the folder
// does not hold its save up (`-o -` writes to /dev/null through the save).
TEST_F(HeldLock, APipeIsWrittenWhateverLockItsFolderHas) {
  const std::string fifo = folder.File("pipe");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  const int held = Hold(folder.Path(), O_RDONLY | O_DIRECTORY);
  EXPECT_EQ(SaveFailure(fifo, "new"), "");
  char received[8] = {};
  EXPECT_EQ(::read(reader, received, sizeof received), 3);
  EXPECT_EQ(std::string(received), "new");
  ::close(held);
  ::close(reader);
}

// A drop box (0733) cannot be opened, so not locked, by those who write
// into it but may not list it: the save locks a file in it instead, and
// removes that file when it is done.
TEST_F(HeldLock, AFolderThatMayBeWrittenButNotListedIsLockedToo) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to save as another user";
  ASSERT_EQ(::chmod(folder.Path().c_str(), 0755), 0);
  const std::string dropBox = folder.File("drop");
  std::filesystem::create_directory(dropBox);
  ASSERT_EQ(::chmod(dropBox.c_str(), 0733), 0);
  const std::string path = dropBox + "/dial.dxf";
  const auto save = [&] { return SaveFailure(path, "new").empty() ? 0 : 1; };
  const int held = Hold(dropBox + "/.zrd-save-lock", O_RDONLY | O_CREAT);
  EXPECT_EQ(AsNobody(save), 1);
  EXPECT_FALSE(std::filesystem::exists(path));
  ::close(held);
  std::filesystem::remove(dropBox + "/.zrd-save-lock");
  EXPECT_EQ(AsNobody(save), 0);
  EXPECT_EQ(ReadFile(path), "new");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dropBox),
                          std::filesystem::directory_iterator()),
            1);
}

// A file the user may write in a folder the user may not is rewritten in
// place; on a full disk it must keep its old content, as a replaced file
// does.
TEST(FullDisk, AFileRewrittenInPlaceKeepsItsContentWhenTheDiskIsFull) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to mount a small disk and save as another";
  TempFolder folder;
  ASSERT_EQ(::chmod(folder.Path().c_str(), 0755), 0);
  const std::string disk = folder.File("disk");
  std::filesystem::create_directory(disk);
  if (::mount("tmpfs", disk.c_str(), "tmpfs", 0, "size=64k,mode=0755") != 0) {
    GTEST_SKIP() << "cannot mount a small file system here: " << std::strerror(errno);
  }
  const std::string path = disk + "/dial.dxf";
  WriteFile(path, "old");
  ASSERT_EQ(::chmod(path.c_str(), 0602), 0);
  WriteFile(disk + "/filler", std::string(1 << 20, 'f'));
  const int status = AsNobody([&] {
    return SaveFailure(path, std::string(16 * 1024, 'x')) == std::strerror(ENOSPC) ? 0 : 1;
  });
  EXPECT_EQ(status, 0);
  EXPECT_EQ(ReadFile(path), "old");
  ::umount2(disk.c_str(), MNT_DETACH);
}

// A save of several files puts back those it changed when a later one
// fails; a file whose old content cannot be kept for that is refused
// before anything changes.
TEST(RollBack, RefusesAFileWhoseOldContentCannotBeKept) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to save as another user";
  if (ReadFile("/proc/sys/fs/protected_hardlinks") != "1\n") {
    GTEST_SKIP() << "without fs.protected_hardlinks any user may link any file";
  }
  struct Case {
    std::string what;
    mode_t folderMode;
  };
  // In an open folder the drawing, root's, may be renamed over but not
  // linked or read; in a closed one it is rewritten in place, unread.
  const Case cases[] = {{"a file that may not be linked or read", 0777},
                        {"a file rewritten in place that may not be read", 0755}};
  for (const Case& c : cases) {
    TempFolder folder;
    ASSERT_EQ(::chmod(folder.Path().c_str(), c.folderMode), 0);
    const std::string drawing = folder.File("a.dxf");
    const std::string picture = folder.File("b.svg");
    WriteFile(drawing, "old a");
    WriteFile(picture, "old b");
    ASSERT_EQ(::chmod(drawing.c_str(), 0602), 0);
    ASSERT_EQ(::chmod(picture.c_str(), 0666), 0);
    const int status = AsNobody([&] {
      try {
        platform::ReplaceFilesAtomically({{drawing, "new a"}, {picture, "new b"}});
        return 0;
      } catch (const FileError& error) {
        return error.path() == drawing && error.reason().starts_with("cannot keep the old file")
                   ? 1
                   : 2;
      }
    });
    EXPECT_EQ(status, 1) << c.what;
    EXPECT_EQ(ReadFile(drawing), "old a") << c.what;
    EXPECT_EQ(ReadFile(picture), "old b") << c.what;
    EXPECT_EQ(folder.EntryCount(), 2u) << c.what;
  }
}

// Saves a pair of files with tests/save_files_main.cpp under strace, which
// injects the faults `injections` (strace's -e inject= values) into it.
class PairUnderFault : public StraceTest {
 protected:
  void SetUp() override {
    StraceTest::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    if (!ZRD_SAVE_FILES_STATIC) GTEST_SKIP() << "the save helper is linked dynamically here";
    WriteFile(drawing, "old a");
    WriteFile(picture, "old b");
  }

  // The exit status; `output` gets what the save said.
  int Save(const std::vector<std::string>& injections, std::string& output) const {
    std::string command = "strace -qq -o /dev/null";
    for (const std::string& injection : injections) command += " -e inject=" + injection;
    command += " " ZRD_SAVE_FILES_PATH " " + drawing + " 'new a' " + picture + " 'new b' 2>&1";
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr) return -1;
    char chunk[256];
    while (std::fgets(chunk, sizeof chunk, pipe)) output += chunk;
    const int status = ::pclose(pipe);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  TempFolder folder;
  const std::string drawing = folder.File("a.dxf");
  const std::string picture = folder.File("b.svg");
};

// Where the old file may not be linked, a copy keeps it: the second
// rename failing puts the first file back.
TEST_F(PairUnderFault, AFileThatMayNotBeLinkedIsPutBackFromACopy) {
  std::string output;
  EXPECT_EQ(Save({"linkat:error=EPERM:when=1", "renameat:error=EBUSY:when=2"}, output), 1);
  EXPECT_EQ(ReadFile(drawing), "old a");
  EXPECT_EQ(ReadFile(picture), "old b");
  EXPECT_EQ(folder.EntryCount(), 2u);
}

// A save that has been made but cannot remove the old files it kept while
// it ran succeeds, and says where they stay; the next save into the folder
// tidies up and keeps the new files.
TEST_F(PairUnderFault, BackupsThatCannotBeRemovedAreReported) {
  std::string output;
  EXPECT_EQ(Save({"unlinkat:error=EPERM"}, output), 0);
  EXPECT_EQ(ReadFile(drawing), "new a");
  EXPECT_EQ(ReadFile(picture), "new b");
  std::string expected;
  for (const auto& [file, old] : {std::pair(drawing, "old a"), std::pair(picture, "old b")}) {
    const std::string name = std::filesystem::path(file).filename();
    const std::string prefix = std::string(".").append(name).append(".zrd-old-");
    std::string backup;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
      if (entry.path().filename().string().starts_with(prefix)) backup = entry.path();
    }
    ASSERT_FALSE(backup.empty()) << "no backup of " << file << " stayed";
    EXPECT_EQ(ReadFile(backup), old);
    expected += file + ": the old file stays as " + backup + ": " + std::strerror(EPERM) + "\n";
  }
  EXPECT_EQ(output, expected);
  ReplaceFileAtomically(folder.File("other.dxf"), "other");
  EXPECT_EQ(ReadFile(drawing), "new a");
  EXPECT_EQ(ReadFile(picture), "new b");
  EXPECT_EQ(folder.EntryCount(), 3u);
}

// A save of three files, one of them new, killed by strace as it enters a
// system call: the next save into the folder, of any file, makes the set
// whole again, as it was before or as the killed save would have left it.
class InterruptedSave : public StraceTest {};

TEST_F(InterruptedSave, TheNextSaveIntoTheFolderMakesAKilledSetWhole) {
  if (!ZRD_SAVE_FILES_STATIC) GTEST_SKIP() << "the save helper is linked dynamically here";
  struct Case {
    std::string killedAt;
    bool keptNew;
  };
  const Case cases[] = {
      // After the drawing's rename and the new file's link, before the
      // picture's rename.
      {"renameat:signal=KILL:when=2", false},
      // Every file renamed; the journal not yet removed.
      {"unlinkat:signal=KILL:when=1", true},
  };
  for (const Case& c : cases) {
    TempFolder folder;
    const std::string drawing = folder.File("a.dxf");
    const std::string print = folder.File("a.pdf");
    const std::string picture = folder.File("a.svg");
    WriteFile(drawing, "old a");
    WriteFile(picture, "old b");
    const std::string command = "strace -qq -o /dev/null -e inject=" + c.killedAt +
                                " " ZRD_SAVE_FILES_PATH " " + drawing + " 'new a' " + print +
                                " 'new c' " + picture + " 'new b' 2>/dev/null";
    const int status = std::system(command.c_str());
    // strace dies of its save's signal, or the shell reports it.
    const bool killed = (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) ||
                        (WIFEXITED(status) && WEXITSTATUS(status) == 128 + SIGKILL);
    ASSERT_TRUE(killed) << c.killedAt;
    ASSERT_EQ(ReadFile(drawing), "new a") << c.killedAt;
    ASSERT_EQ(ReadFile(picture), c.keptNew ? "new b" : "old b") << c.killedAt;

    ReplaceFileAtomically(folder.File("other.txt"), "other");
    EXPECT_EQ(ReadFile(drawing), c.keptNew ? "new a" : "old a") << c.killedAt;
    EXPECT_EQ(ReadFile(picture), c.keptNew ? "new b" : "old b") << c.killedAt;
    EXPECT_EQ(std::filesystem::exists(print), c.keptNew) << c.killedAt;
    std::size_t hidden = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
      const std::string name = entry.path().filename();
      // A hidden name of a temporary stays for the next save of its file.
      if (name.starts_with(".") && name.find(".zrd-new-") == std::string::npos) ++hidden;
    }
    EXPECT_EQ(hidden, 0u) << c.killedAt << ": a backup or the journal stayed";
  }
}

// Capabilities are privileges like setuid: the kernel drops both when a
// file is written, and a replaced file must not keep them either.
TEST(Privileges, AReplacedFileLosesItsCapabilities) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to give a file capabilities";
  TempFolder folder;
  const std::string path = folder.File("dial.dxf");
  WriteFile(path, "old");
  vfs_cap_data capabilities{};
  capabilities.magic_etc = VFS_CAP_REVISION_2 | VFS_CAP_FLAGS_EFFECTIVE;
  capabilities.data[0].permitted = 1u << CAP_NET_RAW;
  if (::setxattr(path.c_str(), "security.capability", &capabilities, XATTR_CAPS_SZ_2, 0) != 0) {
    GTEST_SKIP() << "this file system keeps no capabilities: " << std::strerror(errno);
  }
  ASSERT_EQ(::chmod(path.c_str(), 04755), 0);
  ReplaceFileAtomically(path, "new");
  EXPECT_EQ(::getxattr(path.c_str(), "security.capability", nullptr, 0), -1);
  EXPECT_EQ(errno, ENODATA);
  struct stat info {};
  ASSERT_EQ(::stat(path.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 0755u);
}

TEST(Pipe, APipeNothingReadsIsReportedSo) {
  TempFolder folder;
  const std::string fifo = folder.File("pipe");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  EXPECT_EQ(SaveFailure(fifo, "new"), "nothing reads this pipe");
  EXPECT_TRUE(std::filesystem::is_fifo(fifo));
}

}  // namespace
