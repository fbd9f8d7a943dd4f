// The tool's standard output as one of its outputs, and the texts it
// echoes into its messages.
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "options/echo_text.h"
#include "run_tool.h"
#include "temp_folder.h"

namespace {

const std::string kPrefix = "ziradadozo-rezudor-dxf: ";
const std::string kTryHelp = "Try 'ziradadozo-rezudor-dxf --help' for more information.\n";

class ToolStdout : public ::testing::Test {
 protected:
  // `args` with every "@" standing for the folder.
  std::vector<std::string> InFolder(std::vector<std::string> args) const {
    for (std::string& arg : args) {
      const std::size_t at = arg.find('@');
      if (at != std::string::npos) arg.replace(at, 1, folder.Path());
    }
    return args;
  }

  TempFolder folder;
};

// Standard output cannot be taken back once written; the files can. So it
// goes first, and a failure there leaves every file as it was.
TEST_F(ToolStdout, ReplacesNoFileWhenStandardOutputFails) {
  if (::access("/dev/full", W_OK) != 0) GTEST_SKIP() << "no /dev/full";
  struct Case {
    std::vector<std::string> args;
    std::string redirection;
    std::string file;
    std::string reason;
  };
  const std::string full = "No space left on device";
  const Case cases[] = {
      {{"-o", "-", "--svg=@/k.svg"}, ">/dev/full", "k.svg", full},
      {{"--svg=-", "--pdf=@/k.pdf", "-o", "@/k.dxf"}, ">/dev/full", "k.pdf", full},
      {{"-o", "@/k.dxf", "--eot-csv"}, ">&-", "k.dxf", "Bad file descriptor"},
      {{"-o", "@/k.dxf", "--eot-csv"}, ">/dev/full", "k.dxf", full},
      {{"--pdf=-", "-o", "@/k.dxf"}, ">&-", "k.dxf", "Bad file descriptor"},
  };
  for (const Case& c : cases) {
    WriteFile(folder.File(c.file), "OLD");
    const ToolRun run = RunToolRedirected(InFolder(c.args), c.redirection);
    EXPECT_EQ(run.exitCode, 1) << c.args[0] << " " << c.redirection;
    EXPECT_EQ(run.err, kPrefix + "write error: " + c.reason + "\n");
    EXPECT_EQ(ReadFile(folder.File(c.file)), "OLD") << c.args[0] << " " << c.redirection;
    EXPECT_EQ(folder.EntryCount(), 1u) << c.args[0] << " " << c.redirection;
    std::filesystem::remove(folder.File(c.file));
  }
}

// A pipe whose reader has gone ends the tool by SIGPIPE, as it ends other
// tools, and before any file is replaced.
TEST_F(ToolStdout, DiesOfABrokenPipeWithTheFilesAsTheyWere) {
  const std::string picture = folder.File("k.svg");
  WriteFile(picture, "OLD");
  int ends[2];
  ASSERT_EQ(::pipe(ends), 0);
  ::close(ends[0]);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
  // As a shell starts it, whatever this test's runner does with SIGPIPE.
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  sigset_t pipeSignal;
  sigemptyset(&pipeSignal);
  sigaddset(&pipeSignal, SIGPIPE);
  posix_spawnattr_setsigdefault(&attributes, &pipeSignal);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
  const std::string tool = ToolPath();
  const std::string svg = "--svg=" + picture;
  char* argv[] = {const_cast<char*>(tool.c_str()), const_cast<char*>("-o"),
                  const_cast<char*>("-"), const_cast<char*>(svg.c_str()), nullptr};
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, argv[0], &actions, &attributes, argv, environ);
  ::close(ends[1]);
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attributes);
  ASSERT_EQ(spawned, 0);
  int status = 0;
  ASSERT_EQ(::waitpid(pid, &status, 0), pid);
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGPIPE) << status;
  EXPECT_EQ(ReadFile(picture), "OLD");
  EXPECT_EQ(folder.EntryCount(), 1u);
}

TEST_F(ToolStdout, WritesStandardOutputAndTheFilesWhenBothCan) {
  const std::string table = RunTool({"--eot-csv"}).out;
  ASSERT_EQ(table.rfind("month,day,add_seconds\n", 0), 0u);
  const ToolRun run = RunTool({"-o", folder.File("k.dxf"), "--eot-csv"});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.out, table);
  EXPECT_EQ(ReadFile(folder.File("k.dxf")), ReadFile(ZRD_TEST_DATA "/default-site.dxf"));
}

// "-" is whatever file standard output is, so another output may name the
// same file; writing both would join them or lose one.
TEST_F(ToolStdout, RefusesAnotherNameOfStandardOutput) {
  const std::string out = folder.File("out");
  WriteFile(folder.File("other"), "");
  std::filesystem::create_hard_link(folder.File("other"), folder.File("hard"));
  struct Case {
    std::vector<std::string> args;
    std::string stdoutFile;
    std::string message;
  };
  const Case cases[] = {
      {{"-o", "/dev/stdout", "--svg=-"}, out, "-o and --svg name the same file"},
      {{"-o", "-", "--svg=/dev/fd/1"}, out, "-o and --svg name the same file"},
      {{"-o", "-", "--svg=@/out"}, out, "-o and --svg name the same file"},
      {{"--pdf=-", "--svg=@/other"}, folder.File("hard"), "--svg and --pdf name the same file"},
      {{"-o", "/dev/stdout", "--eot-csv"}, out, "--eot-csv and -o both write to standard output"},
      {{"--svg=@/out", "--eot-csv"}, out, "--eot-csv and --svg both write to standard output"},
      // Two names of one file, whatever the file: the message names the
      // options, never a file that stands in for "-".
      {{"-o", "/dev/null", "--svg=-"}, "/dev/null", "-o and --svg name the same file"},
  };
  for (const Case& c : cases) {
    const ToolRun run =
        RunToolRedirected(InFolder(c.args), std::string(">").append(ShellQuoted(c.stdoutFile)));
    EXPECT_EQ(run.exitCode, 2) << c.message;
    EXPECT_EQ(run.err, kPrefix + c.message + "\n" + kTryHelp);
    if (c.stdoutFile != "/dev/null") {
      EXPECT_EQ(ReadFile(c.stdoutFile), "") << c.message;
    }
  }
}

TEST_F(ToolStdout, WritesStandardOutputBesideAFileOfAnotherName) {
  const std::string picture = folder.File("dial.svg");
  ASSERT_EQ(RunTool({"--svg", picture}).exitCode, 0);
  const ToolRun run = RunTool({"-o", "/dev/null", "--svg=-"});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.out, ReadFile(picture));
}

// Standard output gets the very bytes a file would: the drawing's header,
// with the units when scaled, every entity and its closing lines.
TEST_F(ToolStdout, WritesToStandardOutputWhatItWritesToAFile) {
  const std::vector<std::string> optionSets[] = {
      {},
      {"--gnomon-length=4in"},
      {"--date-lines=months", "--analemma=hours", "--dual-numerals", "--gnomon-length=150mm"},
  };
  for (const std::vector<std::string>& options : optionSets) {
    std::vector<std::string> toFile = {"-o", folder.File("d.dxf")};
    toFile.insert(toFile.end(), options.begin(), options.end());
    ASSERT_EQ(RunTool(toFile).exitCode, 0);
    std::vector<std::string> toOutput = {"-o", "-"};
    toOutput.insert(toOutput.end(), options.begin(), options.end());
    const ToolRun run = RunTool(toOutput);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, ReadFile(folder.File("d.dxf"))) << options.size() << " options";
  }
}

// The status before the save names what is saved; the window's one
// drawing keeps its "Saving DXF File".
TEST_F(ToolStdout, NamesTheFormatsItSaves) {
  struct Case {
    std::vector<std::string> args;
    std::string saving;
  };
  const Case cases[] = {
      {{"-o", "-"}, "Saving DXF File"},
      {{"--svg=@/d.svg"}, "Saving SVG File"},
      {{"--pdf=-"}, "Saving PDF File"},
      {{"--svg=@/d.svg", "-o", "@/d.dxf"}, "Saving DXF and SVG Files"},
      {{"--pdf=@/d.pdf", "--svg=@/d.svg", "-o", "-"}, "Saving DXF, SVG and PDF Files"},
      {{"-o", "@/d.dxf", "--eot-csv"}, "Saving DXF and CSV Files"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args = InFolder(c.args);
    args.push_back("-v");
    const ToolRun run = RunTool(args);
    EXPECT_EQ(run.exitCode, 0) << c.saving << run.err;
    EXPECT_EQ(run.err, kPrefix + "Starting Calculations\n" + kPrefix + c.saving + "\n" + kPrefix +
                           "Finished\n");
  }
}

// A message echoes what the user typed. Control characters, the C1
// controls as UTF-8 writes them and the single C1 bytes an 8-bit terminal
// obeys are escaped; well-formed UTF-8 passes whole, even where its
// continuation bytes fall in the C1 range.
TEST(EchoText, EscapesWhatATerminalWouldObey) {
  struct Case {
    std::string text;
    std::string echoed;
  };
  const Case cases[] = {
      {"plain 51.5", "plain 51.5"},
      {"back\\slash", "back\\\\slash"},
      {"a\nb\tc", "a\\nb\\tc"},
      {"\x1b[2J\x7f", "\\x1b[2J\\x7f"},
      {"\x9b"
       "2J",
       "\\x9b2J"},
      {"\x80\x9f", "\\x80\\x9f"},
      {"\xc2\x9b"
       "2J",
       "\\xc2\\x9b2J"},
      {"\xc2\x85", "\\xc2\\x85"},
      // Well-formed characters whose last byte is 0x82, 0x9b, 0x80.
      {"\xe2\x82\xac", "\xe2\x82\xac"},
      {"\xc5\x9b", "\xc5\x9b"},
      {"\xf0\x9f\x98\x80", "\xf0\x9f\x98\x80"},
      {"\xc2\xa0\xef\xbf\xbd", "\xc2\xa0\xef\xbf\xbd"},
      // Latin-1 and other bytes outside the C1 range pass as they are.
      {"caf\xe9 \xa0\xff", "caf\xe9 \xa0\xff"},
      // A sequence cut short, or not well-formed, leaves its bytes single.
      {"\xe2\x82", "\xe2\\x82"},
      {"\xe2\x9b"
       "2J",
       "\xe2\\x9b2J"},
      {"\xc0\x9b", "\xc0\\x9b"},
      {"\xe0\x9b\x80", "\xe0\\x9b\\x80"},
      {"\xed\xa0\x80", "\xed\xa0\\x80"},
      {"\xf4\x90\x80\x80", "\xf4\\x90\\x80\\x80"},
      {"\xf0\x9f\x98", "\xf0\\x9f\\x98"},
  };
  for (const Case& c : cases) EXPECT_EQ(options::EchoText(c.text), c.echoed) << c.echoed;
}

TEST_F(ToolStdout, EscapesASingleC1ByteInAMessage) {
  const ToolRun run =
      RunTool({"--zone=\x9b"
               "2J",
               "-o", "-"});
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_EQ(run.err, kPrefix +
                         "--zone takes an offset from -12:00 to +14:00 (such as +5:30), a zone "
                         "name (such as Europe/Paris), LAT or none, not '\\x9b2J'\n" +
                         kTryHelp);
}

}  // namespace
