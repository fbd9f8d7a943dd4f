/*
 * Runs the tool as a child process through RunTool and checks its exit code, its standard output
 * and error, and the files it leaves. Where a drawing is expected, the tool's file is compared
 * byte for byte with the one the core writes when RunDesign is called directly on the same inputs.
 * The Tool fixture gives each test a fresh folder, an output path inside it and the default-site
 * reference drawing. Usage errors must exit 2 with one message line and the pointer to help. Run
 * failures must exit 1 and leave the earlier output file as it was.
 */
#include <gtest/gtest.h>
#include <locale.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "cli/version.h"
#include "design/run/design_run.h"
#include "dxf/dxf_writer.h"
#include "run_tool.h"
#include "strace_fixture.h"
#include "temp_folder.h"

namespace {

using design::DialZone;

// Every line the tool writes to standard error starts with this; usage errors also end with
// kTryHelp.
const std::string kPrefix = "ziradadozo-rezudor-dxf: ";
const std::string kTryHelp = "Try 'ziradadozo-rezudor-dxf --help' for more information.\n";

// A status sink that drops every message, so CoreDrawing runs the core without printing anything.
class NoStatus : public design::StatusLine {
 public:
  void ShowStatus(const std::string&, bool) override {}
};

// Tells whether the C library can build the named locale; newlocale gives null when it cannot.
// Only that answer is kept, so the locale is freed at once.
bool HaveLocale(const char* name) {
  locale_t locale = ::newlocale(LC_ALL_MASK, name, nullptr);
  if (locale == nullptr) return false;
  ::freelocale(locale);
  return true;
}

class Tool : public ::testing::Test {
 protected:
  // The drawing that the core writes for these inputs, to compare with.
  std::string CoreDrawing(const design::DesignInputs& inputs, std::string_view separator = ".") {
    // The core drawing always goes to core.dxf in the folder, so each call overwrites the last
    // one. The default "." separator matches how the tool reads numbers unless --locale-numbers is
    // given.
    NoStatus status;
    dxf::DxfWriter drawing;
    design::RunDesign(inputs, separator, status, {{&drawing, folder.File("core.dxf")}});
    return ReadFile(folder.File("core.dxf"));
  }

  // `args` with every "@" standing for the output file.
  std::vector<std::string> WithOutput(std::vector<std::string> args) const {
    // Only the first "@" in each argument is replaced, so "-o@" becomes "-o" followed directly by
    // the output path.
    for (std::string& arg : args) {
      const std::size_t at = arg.find('@');
      if (at != std::string::npos) arg.replace(at, 1, output);
    }
    return args;
  }

  TempFolder folder;
  // This depends on member order: folder is declared above, so it is built before this initializer
  // uses it.
  std::string output = folder.File("tool.dxf");
  // Read again for each test, because every test builds a new fixture.
  std::string defaultSite = ReadFile(ZRD_TEST_DATA "/default-site.dxf");
};

TEST_F(Tool, WritesTheDefaultSiteSilently) {
  // With no option but -o, the default site is drawn and nothing is printed on either stream.
  const ToolRun run = RunTool({"-o", output});
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(ReadFile(output), defaultSite);
}

// Every spelling of an option, and the coordinate defaults: a coordinate
// not given is the window's first one, the parts left out of a given one
// are 0.
TEST_F(Tool, MapsEveryOptionOntoTheWindowsInputs) {
  struct Case {
    std::vector<std::string> args;
    design::DesignInputs inputs;
  };
  // Inputs are given as longitude, latitude, zone, each coordinate as degree, minute and second
  // strings. For example "--lat", "38:53" becomes {"38", "53", "0"}.
  const design::DesignInputs washington{
      {"77", "2", "0"}, {"38", "53", "0"}, DialZone::Gmt(-5, true)};
  // Cases that leave a coordinate out expect the window's defaults, such as latitude {"51", "32",
  // "0"}. Decimal degrees stay whole in the degree field, and "-0" keeps its sign.
  const Case cases[] = {
      {{"--zone=-5", "--dst", "--long-deg=77", "--long-min=2", "--lat-deg=38", "--lat-min=53", "-o",
        "@"},
       washington},
      {{"--zone", "-5", "--dst", "--long", "77:2:0", "--lat", "38:53", "-o@"}, washington},
      {{"--lat=38.883333333333333", "--long=77.033333333333333", "--zone=-5", "--dst", "-o", "@",
        "--"},
       {{"77.033333333333333", "0", "0"},
        {"38.883333333333333", "0", "0"},
        DialZone::Gmt(-5, true)}},
      {{"--zone=LAT", "--long=-151:12", "--lat=-33:52", "-o", "@"},
       {{"-151", "12", "0"}, {"-33", "52", "0"}, DialZone::LocalApparentTime()}},
      {{"--zone=none", "--dst", "--verbose", "-o", "@"},
       {{"0", "0", "0"}, {"51", "32", "0"}, DialZone::NotChosen(true)}},
      {{"--zone=-12", "-o", "@"}, {{"0", "0", "0"}, {"51", "32", "0"}, DialZone::Gmt(-12)}},
      {{"--zone=+13", "--long-sec=30", "--lat-sec=15.5", "-o", "@"},
       {{"0", "0", "30"}, {"0", "0", "15.5"}, DialZone::Gmt(13)}},
      {{"--lat-deg=23", "-o", "@"}, {{"0", "0", "0"}, {"23", "0", "0"}, DialZone::Gmt(0)}},
      {{"--long-min=-30", "-o", "@"}, {{"0", "-30", "0"}, {"51", "32", "0"}, DialZone::Gmt(0)}},
      {{"--lat=-0:30", "-o", "@"}, {{"0", "0", "0"}, {"-0", "30", "0"}, DialZone::Gmt(0)}},
  };
  for (const Case& c : cases) {
    const ToolRun run = RunTool(WithOutput(c.args));
    // ASSERT stops at the first failed run, because the comparison below would otherwise read a
    // stale output file.
    ASSERT_EQ(run.exitCode, 0) << c.args[0] << run.err;
    EXPECT_EQ(ReadFile(output), CoreDrawing(c.inputs)) << c.args[0];
  }
}

TEST_F(Tool, ExplainsAUsageErrorInOneLineAndAPointerToHelp) {
  struct Case {
    std::vector<std::string> args;
    std::string message;
  };
  // Each zone case appends the rejected text, quoted and escaped, to this shared stem.
  const std::string badZone =
      "--zone takes an offset from -12:00 to +14:00 (such as +5:30), a zone name (such as "
      "Europe/Paris), LAT or none, not ";
  // The C1 control that starts a terminal sequence, as UTF-8 writes it.
  const std::string csi = "\xc2\x9b";
  // The echoed texts show the escaping: ESC becomes \x1b, newline becomes \n, a backslash is
  // doubled, and the UTF-8 C1 pair becomes \xc2\x9b.
  const Case cases[] = {
      {{"--bogus", "-o", "@"}, "unrecognized option '--bogus'"},
      {{"--bogus=x", "-o", "@"}, "unrecognized option '--bogus=x'"},
      {{"--lo=1", "-o", "@"}, "option '--lo' is ambiguous"},
      {{"-x", "-o", "@"}, "invalid option -- 'x'"},
      {{"--dst=yes", "-o", "@"}, "option '--dst' doesn't allow an argument"},
      {{"-o", "@", "--lat-deg"}, "option '--lat-deg' requires an argument"},
      {{"-o"}, "option requires an argument -- 'o'"},
      {{"-o", "@", "extra"}, "unexpected argument 'extra'"},
      {{"-o", "@", "--", "-v"}, "unexpected argument '-v'"},
      {{}, "missing -o FILE, --svg=FILE, --pdf=FILE or --points-csv=FILE"},
      {{"-v"}, "missing -o FILE, --svg=FILE, --pdf=FILE or --points-csv=FILE"},
      {{"-o", ""}, "-o needs a file name"},
      {{"-o", "-", "--svg=-"}, "-o and --svg cannot both be standard output"},
      {{"--zone=15", "-o", "@"}, badZone + "'15'"},
      {{"--zone=-13", "-o", "@"}, badZone + "'-13'"},
      {{"--zone=1.5", "-o", "@"}, badZone + "'1.5'"},
      {{"--zone=", "-o", "@"}, badZone + "''"},
      {{"--zone=lat", "-o", "@"}, "--zone: no time zone is named 'lat'"},
      {{"--zone=+-5", "-o", "@"}, badZone + "'+-5'"},
      {{"--zone=--5", "-o", "@"}, badZone + "'--5'"},
      {{"--zone= 5", "-o", "@"}, badZone + "' 5'"},
      {{"--zone=5\x1b[2J\n", "-o", "@"}, badZone + "'5\\x1b[2J\\n'"},
      {{"--zone=" + csi + "2J\\", "-o", "@"}, badZone + "'\\xc2\\x9b2J\\\\'"},
      {{"--lat=51:32:0:0", "-o", "@"},
       "--lat takes decimal degrees or DEG:MIN:SEC, not '51:32:0:0'"},
      {{"--long=1", "--long-sec=3", "-o", "@"}, "--long cannot be given with --long-sec"},
      {{"--lat-deg=1", "--lat=3", "-o", "@"}, "--lat cannot be given with --lat-deg"},
  };
  for (const Case& c : cases) {
    const ToolRun run = RunTool(WithOutput(c.args));
    EXPECT_EQ(run.exitCode, 2) << c.message;
    EXPECT_EQ(run.err, kPrefix + c.message + "\n" + kTryHelp);
    EXPECT_EQ(run.out, "");
  }
  // No rejected run creates any file, not even a partial output.
  EXPECT_EQ(folder.EntryCount(), 0u);
}

TEST_F(Tool, PrintsHelpAndVersionOnStandardOutput) {
  for (const char* help : {"--help", "-h"}) {
    // The bad zone given after help is never checked: help wins, and the run exits 0.
    const ToolRun run = RunTool({help, "--zone=99"});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out.rfind("Usage: ziradadozo-rezudor-dxf [OPTION]...", 0), 0u);
    EXPECT_EQ(run.err, "");
  }
  const ToolRun run = RunTool({"--version"});
  EXPECT_EQ(run.exitCode, 0);
  // Only the first line of the version text is compared.
  EXPECT_EQ(run.out.substr(0, run.out.find('\n')), "ziradadozo-rezudor-dxf " ZRD_VERSION);
  EXPECT_EQ(run.err, "");
}

TEST_F(Tool, IsDescribedInItsPageAsItPrintsItsHelp) {
  const std::string page = ReadFile(ZRD_TEST_DATA "/../../docs/tool.md");
  const ToolRun run = RunTool({"--help"});
  // The page must hold the help text exactly as printed, inside a fenced block.
  EXPECT_NE(page.find("```\n" + run.out + "```\n"), std::string::npos)
      << "docs/tool.md should show the usage as --help prints it:\n"
      << run.out;
}

TEST_F(Tool, ReportsWhyARunWasRejectedOrFailed) {
  // Each failing run below must leave this content in place.
  WriteFile(output, "old");
  struct Case {
    std::vector<std::string> args;
    std::string message;
  };
  const Case cases[] = {
      {{"--lat-deg=90", "--long-deg=181"}, "Latitude must be +89.999 to -89.999 degrees"},
      {{"--long-deg=-180", "--long-sec=1"}, "Longitude must be +180 to -180 degrees"},
      {{"--lat-min="}, "--lat-min: \"\" is not a number"},
      {{"--long-sec=1,5"}, "--long-sec: \"1,5\" is not a number"},
      {{"--lat=51:x:0"}, "--lat: \"51:x:0\" is not a number"},
      {{"--long=\x1b]0;owned\a"}, "--long: \"\\x1b]0;owned\\x07\" is not a number"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args = c.args;
    args.insert(args.end(), {"-o", output});
    const ToolRun run = RunTool(args);
    EXPECT_EQ(run.exitCode, 1) << c.message;
    EXPECT_EQ(run.err, kPrefix + c.message + "\n");
    EXPECT_EQ(ReadFile(output), "old");
  }
  const std::string missing = folder.File("missing/dial.dxf");
  // When a folder is missing, the message is the file's path followed by the system's reason.
  EXPECT_EQ(RunTool({"-o", missing}).err, kPrefix + missing + ": No such file or directory\n");
}

TEST_F(Tool, UnprivilegedNamesTheFileAndTheSystemsReason) {
  // Root ignores directory permissions, so the write would succeed there.
  if (::geteuid() == 0) GTEST_SKIP() << "runs again as an unprivileged user";
  const std::string closed = folder.File("closed");
  std::filesystem::create_directory(closed);
  // Read and search permission without write, so creating dial.dxf inside must fail.
  std::filesystem::permissions(
      closed, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
  const ToolRun run = RunTool({"-o", closed + "/dial.dxf"});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.err, kPrefix + closed + "/dial.dxf: Permission denied\n");
}

TEST_F(Tool, EchoesEachStatusOnStandardErrorWhenVerbose) {
  ToolRun run = RunTool({"-v", "-o", output});
  EXPECT_EQ(run.err, kPrefix + "Starting Calculations\n" + kPrefix + "Saving DXF File\n" + kPrefix +
                         "Finished\n");
  EXPECT_EQ(run.out, "");
  // The range error follows "Starting Calculations", with no saving line.
  run = RunTool({"-v", "--lat-deg=-90", "-o", "-"});
  EXPECT_EQ(run.err, kPrefix + "Starting Calculations\n" + kPrefix +
                         "Latitude must be +89.999 to -89.999 degrees\n");
  run = RunTool({"-v", "--lat-deg=x", "-o", output});
  // A number that cannot be read is preceded by the generic error status when verbose.
  EXPECT_EQ(run.err, kPrefix + "Starting Calculations\n" + kPrefix + "An error ocurred - sorry!\n" +
                         kPrefix + "--lat-deg: \"x\" is not a number\n");
  EXPECT_EQ(run.out, "");
}

TEST_F(Tool, WritesADashToStandardOutputOnlyWhenTheRunFinishes) {
  ToolRun run = RunTool({"-v", "-o", "-"});
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.out, defaultSite);
  // "-" stands for standard output, so no file of that name may appear in the working folder.
  EXPECT_FALSE(std::filesystem::exists("-"));

  const std::string picture = folder.File("dial.svg");
  ASSERT_EQ(RunTool({"--svg", picture}).exitCode, 0);
  run = RunTool({"--svg=-", "-o", output});
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.out, ReadFile(picture));
  EXPECT_EQ(ReadFile(output), defaultSite);

  // A failed run prints nothing to standard output.
  run = RunTool({"--lat-deg=x", "-o", "-"});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.out, "");
}

TEST_F(Tool, FailsWhenStandardOutputCannotBeWritten) {
  if (::access("/dev/full", W_OK) != 0) GTEST_SKIP() << "no /dev/full";
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"-o", "-"}, {"--svg=-"}, {"--help"}, {"--version"}}) {
    // Runs in the C locale with /dev/full as standard output, so every write fails with ENOSPC,
    // even for help and version.
    const ToolRun run = RunTool(args, "C", "/dev/full");
    EXPECT_EQ(run.exitCode, 1) << args[0];
    EXPECT_EQ(run.err, kPrefix + "write error: No space left on device\n") << args[0];
  }
}

TEST_F(Tool, RefusesTheSameFileUnderTwoNames) {
  WriteFile(folder.File("dial"), "old");
  std::filesystem::create_symlink("dial", folder.File("link"));
  std::filesystem::create_hard_link(folder.File("dial"), folder.File("hard"));
  // A symbolic link, a hard link and a "./" path all reach the same file, so the check has to
  // compare files, not names.
  for (const char* other : {"link", "hard", "./dial"}) {
    const ToolRun run = RunTool({"-o", folder.File("dial"), "--svg=" + folder.File(other)});
    EXPECT_EQ(run.exitCode, 2) << other;
    EXPECT_EQ(run.err, kPrefix + "-o and --svg name the same file\n" + kTryHelp);
  }
  // Because the refusals happen before any save, the original content survives.
  EXPECT_EQ(ReadFile(folder.File("dial")), "old");
}

// Scripts get the same drawing in every locale: numbers take "." unless
// --locale-numbers asks for the window's reading.
TEST_F(Tool, ReadsNumbersWithAPointInEveryLocale) {
  for (const char* locale : {"C.UTF-8", "de_DE.UTF-8"}) {
    // A missing locale counts as a failure rather than a skip, so the check cannot be silently
    // lost.
    if (!HaveLocale(locale)) {
      ADD_FAILURE() << locale << " missing; scripts/install-deps.sh makes it";
      continue;
    }
    ToolRun run = RunTool({"--lat-deg=51", "--lat-min=32", "--lat-sec=0.0", "-o", output}, locale);
    EXPECT_EQ(run.exitCode, 0) << locale << run.err;
    EXPECT_EQ(ReadFile(output), defaultSite) << locale;
    run = RunTool({"--lat=38.5", "--long=-1.25", "-o", output}, locale);
    // Decimal degrees with a point give the same drawing in either locale.
    EXPECT_EQ(ReadFile(output), CoreDrawing({{"-1.25", "0", "0"}, {"38.5", "0", "0"}, {}}));
    run = RunTool({"--gnomon-length=1.5in", "--svg=" + folder.File("dial.svg")}, locale);
    EXPECT_EQ(run.exitCode, 0) << locale << run.err;
    // Without --locale-numbers, a comma is rejected even in a locale whose own separator is a
    // comma.
    run = RunTool({"--lat-sec=0,0", "-o", output}, locale);
    EXPECT_EQ(run.exitCode, 1) << locale;
    EXPECT_EQ(run.err, kPrefix + "--lat-sec: \"0,0\" is not a number\n") << locale;
  }
}

TEST_F(Tool, ReadsTheLocalesSeparatorAsTheWindowDoesWhenAsked) {
  if (!HaveLocale("de_DE.UTF-8")) GTEST_SKIP() << "de_DE.UTF-8 missing";
  const std::string pointDrawing = CoreDrawing({{"-1.25", "0", "0"}, {"38.5", "0", "0"}, {}});
  ToolRun run =
      RunTool({"--locale-numbers", "--lat=38,5", "--long-deg=-1,25", "-o", output}, "de_DE.UTF-8");
  EXPECT_EQ(run.exitCode, 0) << run.err;
  // The comma reading in de_DE must equal both the core's comma reading and the point drawing.
  EXPECT_EQ(ReadFile(output), CoreDrawing({{"-1,25", "0", "0"}, {"38,5", "0", "0"}, {}}, ","));
  EXPECT_EQ(ReadFile(output), pointDrawing);
  // The window's settings default "0.0" fails in a comma locale, as it does
  // there.
  run = RunTool({"--locale-numbers", "--lat-sec=0.0", "-o", output}, "de_DE.UTF-8");
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.err, kPrefix + "--lat-sec: \"0.0\" is not a number\n");
  // In C.UTF-8 the locale's own separator is ".", so --locale-numbers reads points.
  run = RunTool({"--locale-numbers", "--lat=38.5", "--long=-1.25", "-o", output}, "C.UTF-8");
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(ReadFile(output), pointDrawing);
}

}  // namespace

// Uses the StraceTest fixture, with a temporary folder of its own for the files.
class ToolUnderStrace : public StraceTest {
 protected:
  TempFolder folder;
};

// A save that finished but could not remove the old files it kept still
// succeeds, and says on standard error where each stays.
TEST_F(ToolUnderStrace, SaysWhereAnOldFileStaysWhenItCannotBeRemoved) {
  const std::string drawing = folder.File("a.dxf");
  const std::string picture = folder.File("a.svg");
  WriteFile(drawing, "old");
  WriteFile(picture, "old");
  // strace fails every unlinkat with EPERM, so the old files the save kept cannot be removed.
  // Standard output is discarded.
  const ToolRun run = RunToolRedirected(
      {"-o", drawing, "--svg=" + picture}, ">/dev/null", "C",
      // LeakSanitizer cannot work under a tracer.
      "ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0 "
      "strace -qq -o /dev/null -e inject=unlinkat:error=EPERM");
  EXPECT_EQ(run.exitCode, 0) << run.err;
  for (const std::string& file : {drawing, picture}) {
    // Each message must name the file and say that its old copy stays in the folder.
    EXPECT_NE(run.err.find(kPrefix + file + ": the old file stays as " + folder.Path()), std::string::npos)
        << run.err;
  }
  // The new drawing still replaces the old content, even though the cleanup failed.
  EXPECT_NE(ReadFile(drawing), "old");
}
