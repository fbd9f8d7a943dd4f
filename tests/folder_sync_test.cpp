// A replacing save flushes the folder after the rename that put the new file
// in place: until the folder reaches the disk, a crash can bring the old file
// back, though the save has been reported as made.
#include <sys/wait.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "run_tool.h"
#include "strace_fixture.h"
#include "temp_folder.h"

namespace {

class FolderSync : public StraceTest {
 protected:
  // Runs tests/save_files_main.cpp under strace; returns the renames and
  // flushes it made, one call a line, descriptors shown with their paths.
  std::vector<std::string> TracedSave(const std::vector<std::string>& arguments) {
    const std::string log = logs.File("trace");
    // LeakSanitizer, in a sanitizer build, cannot stop the threads of a
    // traced process and would fail the run.
    std::string command = "ASAN_OPTIONS=${ASAN_OPTIONS:-}:detect_leaks=0 strace -qq -y -o " +
                          ShellQuoted(log) +
                          " -e trace=fsync,fdatasync,rename,renameat,renameat2 " ZRD_SAVE_FILES_PATH;
    for (const std::string& argument : arguments) command.append(" ").append(ShellQuoted(argument));
    command.append(" 2>").append(ShellQuoted(logs.File("err")));
    const int status = std::system(command.c_str());
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
        << command << "\n" << ReadFile(logs.File("err"));
    std::istringstream lines(ReadFile(log));
    std::vector<std::string> calls;
    for (std::string line; std::getline(lines, line);) calls.push_back(line);
    return calls;
  }

  TempFolder folder;
  TempFolder logs;
};

// Where in `calls` the first call starting with `call` and holding `text`
// stands; calls.size() when none does.
std::size_t Find(const std::vector<std::string>& calls, const std::string& call,
                 const std::string& text, std::size_t from = 0) {
  for (std::size_t i = from; i < calls.size(); ++i) {
    if (calls[i].starts_with(call) && calls[i].find(text) != std::string::npos) return i;
  }
  return calls.size();
}

// A descriptor's path as strace -y shows it.
std::string AsTraced(const std::filesystem::path& path) {
  std::string shown = "<";
  shown += path.string();
  shown += '>';
  return shown;
}

TEST_F(FolderSync, EachReplacedFilesFolderIsFlushedAfterItsRename) {
  struct Case {
    const char* name;
    std::vector<std::string> files;  // relative to the test's folder
  };
  const Case cases[] = {
      {"one file", {"a.dxf"}},
      {"a pair in one folder", {"a.dxf", "b.svg"}},
      {"a pair in two folders", {"x/a.dxf", "y/b.svg"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> arguments;
    for (const std::string& file : c.files) {
      const std::filesystem::path path = folder.File(file);
      std::filesystem::create_directories(path.parent_path());
      WriteFile(path, "old");
      arguments.insert(arguments.end(), {path, "new"});
    }
    const std::vector<std::string> calls = TracedSave(arguments);
    for (const std::string& file : c.files) {
      const std::filesystem::path path = folder.File(file);
      EXPECT_EQ(ReadFile(path), "new") << file;
      const std::string inFolder = AsTraced(path.parent_path());
      const std::size_t rename = Find(calls, "rename", inFolder + ", \"" + path.filename().string() + "\"");
      ASSERT_LT(rename, calls.size()) << file << " was not renamed into place:\n"
                                      << ::testing::PrintToString(calls);
      EXPECT_LT(Find(calls, "fsync(", inFolder + ")", rename + 1), calls.size())
          << "the folder of " << file << " was not flushed after its rename:\n"
          << ::testing::PrintToString(calls);
    }
  }
}

}  // namespace
