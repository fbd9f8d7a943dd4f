/*
 * Exercises platform::ReplaceFileAtomically and ReplaceFilesAtomically against real files in a
 * temporary folder. Replaced files must keep their permissions without the set-id and sticky bits,
 * and keep their owner, extended attributes, symbolic links and other hard links. Failures must
 * change nothing and report the path and strerror text through FileError, and a batch of files is
 * saved all or not at all. Pipes, the longest path, and files a killed save left behind are
 * covered too. Most tests end by counting the folder's entries, which shows that no temporary or
 * backup file stays.
 */
#include "platform/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstring>
#include <filesystem>
#include <thread>

#include "platform/errors.h"
#include "temp_folder.h"

namespace {

using platform::FileError;
using platform::ReplaceFileAtomically;

// Each test runs in a fresh folder, so entry counts see only that test's files.
class AtomicFile : public ::testing::Test {
 protected:
  TempFolder folder;
};

TEST_F(AtomicFile, CreatesANewFileWithTheUsualPermissions) {
  const std::string path = folder.File("new.dxf");
  ReplaceFileAtomically(path, "abc\r\n");
  EXPECT_EQ(ReadFile(path), "abc\r\n");
  // umask can be read only by setting it, so it is set to 0 and at once restored. A new file
  // should get 0666 less the mask, for example 0644 under 022.
  mode_t mask = ::umask(0);
  ::umask(mask);
  EXPECT_EQ(std::filesystem::status(path).permissions(),
            static_cast<std::filesystem::perms>(0666 & ~mask));
  EXPECT_EQ(folder.EntryCount(), 1u);
}

// The old file is far longer than the new bytes, so reading back exactly "new" shows that no old
// tail stayed.
TEST_F(AtomicFile, ReplacesALongerFileWholeAndKeepsItsPermissions) {
  const std::string path = folder.File("old.dxf");
  WriteFile(path, std::string(10000, 'x'));
  ::chmod(path.c_str(), 0640);
  ReplaceFileAtomically(path, "new");
  EXPECT_EQ(ReadFile(path), "new");
  EXPECT_EQ(std::filesystem::status(path).permissions(), static_cast<std::filesystem::perms>(0640));
  EXPECT_EQ(folder.EntryCount(), 1u);
}

TEST_F(AtomicFile, WritesThroughASymbolicLinkAndKeepsTheLink) {
  const std::string real = folder.File("real.dxf");
  const std::string link = folder.File("link.dxf");
  WriteFile(real, "old");
  std::filesystem::create_symlink(real, link);
  ReplaceFileAtomically(link, "new");
  // The link stays a link, and its target receives the new bytes.
  EXPECT_TRUE(std::filesystem::is_symlink(link));
  EXPECT_EQ(ReadFile(real), "new");
}

TEST_F(AtomicFile, FailsWithoutTouchingAnythingWhenTheTargetCannotBeMade) {
  const std::string existing = folder.File("keep.dxf");
  WriteFile(existing, "old");
  std::filesystem::create_directory(folder.File("sub"));
  struct Case {
    std::string path;
    int reason;
  };
  // The cases are an empty path, a missing folder, a file used as a folder, a folder written in
  // three spellings, and /dev/full, where writing fails with no space left.
  const Case cases[] = {{"", ENOENT},
                        {folder.File("missing/new.dxf"), ENOENT},
                        {folder.File("keep.dxf/new.dxf"), ENOTDIR},
                        {folder.File("sub"), EISDIR},
                        {folder.File("sub/"), EISDIR},
                        {folder.File("sub/.."), EISDIR},
                        {"/dev/full", ENOSPC}};
  for (const Case& c : cases) {
    try {
      ReplaceFileAtomically(c.path, "bytes");
      ADD_FAILURE() << c.path << " was written";
    } catch (const FileError& error) {
      EXPECT_EQ(error.path(), c.path);
      EXPECT_EQ(error.reason(), std::strerror(c.reason)) << c.path;
      // The error carries the path exactly as given, and what() joins the path and the strerror
      // text with ": ".
      EXPECT_EQ(std::string(error.what()), c.path + ": " + std::strerror(c.reason));
    }
  }
  EXPECT_EQ(ReadFile(existing), "old");
  EXPECT_EQ(folder.EntryCount(), 2u);
  // /dev/full is still a character device, so the failed save did not put a regular file in its
  // place.
  EXPECT_TRUE(std::filesystem::is_character_file("/dev/full"));
}

TEST_F(AtomicFile, ReplacesSeveralFilesOnlyWhenAllCanBeWritten) {
  const std::string first = folder.File("a.dxf");
  const std::string second = folder.File("b.svg");
  WriteFile(first, "old a");
  // The second target cannot be made, so the first, which could, must keep its old bytes.
  EXPECT_THROW(platform::ReplaceFilesAtomically({{first, "new a"}, {folder.File("no/b.svg"), "b"}}),
               FileError);
  EXPECT_EQ(ReadFile(first), "old a");
  EXPECT_EQ(folder.EntryCount(), 1u);

  EXPECT_THROW(platform::ReplaceFilesAtomically({{first, "new a"}, {"/dev/full", "b"}}), FileError);
  EXPECT_EQ(ReadFile(first), "old a");
  EXPECT_EQ(folder.EntryCount(), 1u);

  // When every target can be written, all are replaced.
  platform::ReplaceFilesAtomically({{first, "new a"}, {second, "new b"}});
  EXPECT_EQ(ReadFile(first), "new a");
  EXPECT_EQ(ReadFile(second), "new b");
  // No temporary file and no backup of the replaced one stays behind.
  EXPECT_EQ(folder.EntryCount(), 2u);
}

// The result of stat is not checked; a failed call leaves info zeroed.
struct stat StatOf(const std::string& path) {
  struct stat info {};
  ::stat(path.c_str(), &info);
  return info;
}

TEST_F(AtomicFile, AReplacedFileKeepsItsPermissionsButNeverGainsPrivileges) {
  struct Case {
    mode_t before;
    mode_t after;
  };
  // Permission bits carry over, but set-user-id, set-group-id and sticky are dropped, so 04755
  // becomes 0755 and 06777 becomes 0777.
  const Case cases[] = {{0640, 0640}, {0600, 0600}, {0777, 0777},
                        {04755, 0755}, {02775, 0775}, {01666, 0666}, {06777, 0777}};
  const std::string path = folder.File("dial.dxf");
  for (const Case& c : cases) {
    WriteFile(path, "old");
    ASSERT_EQ(::chmod(path.c_str(), c.before), 0);
    ReplaceFileAtomically(path, "new");
    // Masking with 07777 drops the file-type bits from st_mode.
    EXPECT_EQ(StatOf(path).st_mode & 07777, c.after) << std::oct << c.before;
  }
  EXPECT_EQ(folder.EntryCount(), 1u);
}

// Root saving a user's file must leave it the user's, or the user could not
// save it again.
TEST_F(AtomicFile, AReplacedFileKeepsItsOwnerAndGroup) {
  // Only root can hand a file to another user, so other runs skip this test.
  if (::geteuid() != 0) GTEST_SKIP() << "only root may give a file to another user";
  const std::string path = folder.File("dial.dxf");
  WriteFile(path, "old");
  ASSERT_EQ(::chown(path.c_str(), 65534, 65534), 0);
  ReplaceFileAtomically(path, "new");
  EXPECT_EQ(StatOf(path).st_uid, 65534u);
  EXPECT_EQ(StatOf(path).st_gid, 65534u);
}

TEST_F(AtomicFile, AReplacedFileKeepsItsExtendedAttributes) {
  const std::string path = folder.File("dial.dxf");
  WriteFile(path, "old");
  const std::string value = "sundial";
  // The test is skipped where the file system refuses user attributes.
  if (::setxattr(path.c_str(), "user.zrd.test", value.data(), value.size(), 0) != 0) {
    GTEST_SKIP() << "this file system keeps no user attributes: " << std::strerror(errno);
  }
  ReplaceFileAtomically(path, "new");
  char copy[32] = {};
  // getxattr returns the value's length, here 7 bytes.
  EXPECT_EQ(::getxattr(path.c_str(), "user.zrd.test", copy, sizeof copy),
            static_cast<ssize_t>(value.size()));
  EXPECT_EQ(std::string(copy), value);
}

// The other names of a file keep the old drawing: a save replaces the name
// it was given, as every replacement by rename does.
TEST_F(AtomicFile, ReplacesTheNameGivenAndLeavesOtherHardLinksAsTheyWere) {
  const std::string path = folder.File("dial.dxf");
  const std::string other = folder.File("copy.dxf");
  WriteFile(path, "old");
  std::filesystem::create_hard_link(path, other);
  ReplaceFileAtomically(path, "new");
  EXPECT_EQ(ReadFile(path), "new");
  EXPECT_EQ(ReadFile(other), "old");
  // A link count of 1 shows that path now names a new file, leaving the old one only its other
  // name.
  EXPECT_EQ(StatOf(other).st_nlink, 1u);
  EXPECT_EQ(folder.EntryCount(), 2u);
}

TEST_F(AtomicFile, SavesATargetWhosePathIsAsLongAsTheSystemAllows) {
  // PATH_MAX counts the terminating NUL, so the longest usable path is one character shorter, and
  // no single name may pass kLongestName.
  constexpr std::size_t kLongest = PATH_MAX - 1;
  constexpr std::size_t kLongestName = 255;
  std::string path = folder.Path();
  while (kLongest - path.size() - 1 > kLongestName) {
    // room is what remains beyond a final full-length name and its slash. Each directory takes
    // that room, clamped to between 1 and 200 characters, until the rest fits one name.
    const std::size_t room = kLongest - path.size() - 1 - kLongestName - 1;
    path += "/" + std::string(std::clamp<std::size_t>(room, 1, 200), 'd');
    ASSERT_EQ(::mkdir(path.c_str(), 0700), 0) << std::strerror(errno);
  }
  path += "/" + std::string(kLongest - path.size() - 1, 'n');
  ASSERT_EQ(path.size(), kLongest);
  ReplaceFileAtomically(path, "new");
  // The second save replaces the file the first one created at the full depth.
  ReplaceFileAtomically(path, "newer");
  EXPECT_EQ(ReadFile(path), "newer");
  const auto entries = std::filesystem::directory_iterator(std::filesystem::path(path).parent_path());
  // The parent holds only the file, so nothing temporary stayed there.
  EXPECT_EQ(std::distance(begin(entries), end(entries)), 1);
}

// A pipe's reader may be slower than the writer: a full pipe must wait, not
// fail.
TEST_F(AtomicFile, WritesAPipeWholeHoweverSlowItsReader) {
  const std::string fifo = folder.File("pipe");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  // Opening the reader non-blocking keeps open from waiting for a writer; the thread then clears
  // O_NONBLOCK so its reads block.
  const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  // A mebibyte is more than a pipe's buffer usually holds, so the save must wait for the slow
  // reader.
  const std::string bytes(1 << 20, 'x');
  std::string received;
  // Until the save has opened the pipe, a read finds no writer and ends.
  std::atomic<bool> saved = false;
  std::thread draining([&] {
    ::fcntl(reader, F_SETFL, 0);
    char chunk[4096];
    for (;;) {
      std::this_thread::sleep_for(std::chrono::microseconds(50));
      const ssize_t count = ::read(reader, chunk, sizeof chunk);
      if (count > 0) received.append(chunk, static_cast<std::size_t>(count));
      // The loop stops on an error, or at end of data once the save has finished.
      if (count < 0 || (count == 0 && saved)) break;
    }
  });
  EXPECT_NO_THROW(ReplaceFileAtomically(fifo, bytes));
  saved = true;
  draining.join();
  ::close(reader);
  EXPECT_EQ(received.size(), bytes.size());
  // The pipe is still a pipe, not replaced by a regular file.
  EXPECT_TRUE(std::filesystem::is_fifo(fifo));
}

TEST_F(AtomicFile, RefusesToSaveOneFileUnderTwoNames) {
  const std::string path = folder.File("dial");
  WriteFile(path, "old");
  // The second path names the same file through "./", and the whole batch is refused.
  EXPECT_THROW(platform::ReplaceFilesAtomically({{path, "a"}, {folder.Path() + "/./dial", "b"}}),
               FileError);
  EXPECT_EQ(ReadFile(path), "old");
  EXPECT_EQ(folder.EntryCount(), 1u);
}

// What a save killed between naming its new file and renaming it leaves
// behind, the next save of the same file removes, and nothing else.
TEST_F(AtomicFile, ASaveRemovesWhatAKilledSaveOfTheSameFileLeftBehind) {
  const std::string path = folder.File("dial.dxf");
  WriteFile(path, "old");
  // Only names built from this file's name, with a leading dot, a new or old tag and a
  // six-character suffix, are removed. The kept names each differ in one of these: suffix length,
  // file name, tag, or the leading dot.
  const std::string leftBehind[] = {".dial.dxf.zrd-new-AbC123", ".dial.dxf.zrd-old-xYz789"};
  const std::string kept[] = {".dial.dxf.zrd-new-AbC1234", ".dial.svg.zrd-new-AbC123",
                              ".dial.dxf.zrd-tmp-AbC123", "dial.dxf.zrd-new-AbC123"};
  for (const std::string& name : leftBehind) WriteFile(folder.File(name), "stale");
  for (const std::string& name : kept) WriteFile(folder.File(name), "mine");
  ReplaceFileAtomically(path, "new");
  for (const std::string& name : leftBehind) {
    EXPECT_FALSE(std::filesystem::exists(folder.File(name))) << name;
  }
  for (const std::string& name : kept) EXPECT_EQ(ReadFile(folder.File(name)), "mine") << name;
  EXPECT_EQ(ReadFile(path), "new");
}

// Run as an unprivileged user: root may write anything.
TEST_F(AtomicFile, UnprivilegedRefusesAFileOrFolderClosedToWriting) {
  // Root could write anyway, so this runs only unprivileged.
  if (::geteuid() == 0) GTEST_SKIP() << "runs again as an unprivileged user";
  const std::string readOnly = folder.File("read-only.dxf");
  WriteFile(readOnly, "old");
  ::chmod(readOnly.c_str(), 0444);
  EXPECT_THROW(ReplaceFileAtomically(readOnly, "new"), FileError);
  EXPECT_EQ(ReadFile(readOnly), "old");

  const std::string closed = folder.File("closed");
  std::filesystem::create_directory(closed);
  ::chmod(closed.c_str(), 0555);
  // The folder refuses new entries, so nothing may appear inside it.
  EXPECT_THROW(ReplaceFileAtomically(closed + "/new.dxf", "new"), FileError);
  // The folder holds just the read-only file and the closed folder.
  EXPECT_EQ(folder.EntryCount(), 2u);
  ::chmod(closed.c_str(), 0755);
  EXPECT_TRUE(std::filesystem::is_empty(closed));
}

// A folder the user may not write, holding a file the user may: the file is
// rewritten in place, the one save that is not atomic.
TEST_F(AtomicFile, UnprivilegedRewritesAWritableFileInAFolderClosedToWriting) {
  if (::geteuid() == 0) GTEST_SKIP() << "runs again as an unprivileged user";
  const std::string closed = folder.File("closed");
  std::filesystem::create_directory(closed);
  const std::string shared = closed + "/shared.dxf";
  WriteFile(shared, std::string(5000, 'x'));
  ::chmod(shared.c_str(), 0666);
  // The inode is recorded before the folder is closed, to show later that the same file was
  // rewritten.
  const ino_t inode = StatOf(shared).st_ino;
  ::chmod(closed.c_str(), 0555);
  ReplaceFileAtomically(shared, "new");
  // The 5000-byte old content is gone, so the rewrite also cut the file to its new length.
  EXPECT_EQ(ReadFile(shared), "new");
  EXPECT_EQ(StatOf(shared).st_ino, inode);
  EXPECT_EQ(StatOf(shared).st_mode & 07777, 0666u);
  ::chmod(closed.c_str(), 0755);
}

}  // namespace
