// The save rule against what another user of the machine can do: plant
// links, hold locks, fill the disk. Most cases need root, to act as that
// other user.
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>

#include "platform/atomic_file.h"
#include "platform/errors.h"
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

}  // namespace
