// How long a design takes next to the plain work of writing its bytes.
//   DesignRun        the whole run for the default site: compute, format, save
//   DesignNoSave     the same run with its bytes going to /dev/null
//   PlainWrite       one open-write-close of the same bytes in the same folder
//   PdfTemplate      the run's PDF template on A4, drawn and written out
//   DesignEveryMark  DesignNoSave with month lines, the analemmas of every
//                    drawn hour and the second numerals
//   ToolProcess      ziradadozo-rezudor-dxf -o - from start to exit; with the C
//                    library shared, as a Debian package needs, it is to
//                    stay within 1.5x CatProcess
//   ToolProcessPdf   the same, writing the DXF and the PDF template together
//   CatProcess       cat copying the same drawing, from start to exit
//   ToolProcessEveryMark, CatProcessEveryMark
//                    the same two with --date-lines=months, --analemma=hours
//                    and --dual-numerals: the tool is to stay within 2x cat
//   ToolProcessEveryOption, CatProcessEveryOption
//                    the same two with every option for dial makers
//                    together: quarter-hour lines, a thick style, the
//                    correction table, the month lines, the analemmas of
//                    every drawn hour and the second numerals: the tool is
//                    to stay within 2x cat
//   ToolProcessWall, CatProcessWall
//                    the same two for a wall declining to the SSW, reclining
//                    to 70 degrees, with every option for dial makers: the
//                    tool is to stay within 2x cat
//   ToolProcessAnalemmatic, CatProcessAnalemmatic
//                    the same two for an analemmatic dial sized for a
//                    person, with every option it takes: five-minute marks,
//                    the month scale, the second numerals, the correction
//                    table, summer time: the tool is to stay within 2x cat
// The two process benchmarks also count the child's own CPU time.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "bench_folder.h"
#include "design/run/design_run.h"
#include "dxf/dxf_writer.h"
#include "options/options.h"
#include "options/tool_outputs.h"
#include "pdf/pdf_document.h"

extern char** environ;

namespace {

class QuietStatus : public design::StatusLine {
 public:
  void ShowStatus(const std::string&, bool) override {}
};

const design::DesignInputs kDefaultSite{
    {"0", "0", "0"}, {"51", "32", "0.0"}, design::DialZone::Gmt(0)};

// One design run of the default site into a DXF document saved at `path`.
bool RunInto(dxf::DxfWriter& drawing, const std::string& path,
             const design::DialOptions& options = {}) {
  QuietStatus status;
  return design::RunDesign(kDefaultSite, ".", status, {{&drawing, path}}, options).outcome ==
         design::DesignOutcome::Finished;
}

// What --date-lines=months --analemma=hours --dual-numerals ask for.
design::DialOptions EveryMark() {
  design::DialOptions options;
  options.dateLines = design::DateLineSet::Months;
  options.analemma = design::AnalemmaTimes::EveryHour;
  options.dualNumerals = true;
  return options;
}

// Every option for dial makers on the level dial, as the tool's words and
// as the run's options.
const std::vector<std::string> kEveryOptionWords = {
    "--minutes=15",       "--style-thickness=0.02", "--eot-table",
    "--date-lines=months", "--analemma=hours",      "--dual-numerals"};

design::DialOptions EveryOption() {
  design::DialOptions options = EveryMark();
  options.minuteStep = 15;
  options.styleThickness = 0.02;
  options.correctionTable = true;
  return options;
}

// An analemmatic dial sized for a person, with every option it takes.
const std::vector<std::string> kAnalemmaticWords = {
    "--dial=analemmatic", "--lat=40",        "--long=74",           "--zone=-5",
    "--dst",              "--minutes=5",     "--date-lines=months", "--dual-numerals",
    "--eot-table",        "--person-height=1.70m"};

// The declining-reclining wall with every option for dial makers, as the
// tool's words and as the run's options.
const std::vector<std::string> kWallWords = {
    "--facing=200",          "--tilt=70",          "--minutes=15", "--style-thickness=0.02",
    "--eot-table",           "--date-lines=months", "--nodus=0.8", "--analemma=hours",
    "--dual-numerals"};

design::DialOptions EveryMarkOnAWall() {
  design::DialOptions options = EveryMark();
  options.plane = design::DialPlane{design::PlaneKind::Given, 200, 70};
  options.minuteStep = 15;
  options.styleThickness = 0.02;
  options.correctionTable = true;
  options.nodus = 0.8;
  return options;
}

std::string DefaultSiteBytes() {
  dxf::DxfWriter drawing;
  RunInto(drawing, "/dev/null");
  return drawing.Bytes();
}

void DesignRun(benchmark::State& state) {
  const std::string path = BenchFolder() + "/dial.dxf";
  for (auto _ : state) {
    dxf::DxfWriter drawing;
    if (!RunInto(drawing, path)) state.SkipWithError("design run failed");
  }
}

// The same run with the bytes going to /dev/null: no file to replace.
void DesignNoSave(benchmark::State& state) {
  for (auto _ : state) {
    dxf::DxfWriter drawing;
    if (!RunInto(drawing, "/dev/null")) state.SkipWithError("design run failed");
  }
}

void DesignEveryMark(benchmark::State& state) {
  for (auto _ : state) {
    dxf::DxfWriter drawing;
    if (!RunInto(drawing, "/dev/null", EveryMark())) state.SkipWithError("design run failed");
  }
}

void PlainWrite(benchmark::State& state) {
  const std::string bytes = DefaultSiteBytes();
  const std::string path = BenchFolder() + "/plain.dxf";
  for (auto _ : state) {
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
    if (fd < 0 || ::write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size())) {
      state.SkipWithError("write failed");
    }
    ::close(fd);
  }
}

void PdfTemplate(benchmark::State& state) {
  const std::string path = BenchFolder() + "/dial.pdf";
  for (auto _ : state) {
    QuietStatus status;
    pdf::PdfDocument document({100, drawing::LengthUnit::Millimetre}, drawing::Paper::A4);
    if (design::RunDesign(kDefaultSite, ".", status, {{&document, path}}).outcome !=
        design::DesignOutcome::Finished) {
      state.SkipWithError("design run failed");
    }
  }
}

double Seconds(const timeval& time) { return static_cast<double>(time.tv_sec) + time.tv_usec * 1e-6; }

void RunProcess(benchmark::State& state, std::vector<std::string> args, const char* stdoutPath) {
  std::vector<char*> argv;
  for (std::string& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, stdoutPath, O_WRONLY | O_CREAT | O_TRUNC, 0666);
  double childSeconds = 0;
  for (auto _ : state) {
    pid_t pid = 0;
    int status = 0;
    rusage usage{};
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0 ||
        ::wait4(pid, &status, 0, &usage) != pid || status != 0) {
      state.SkipWithError("process failed");
    }
    childSeconds += Seconds(usage.ru_utime) + Seconds(usage.ru_stime);
  }
  posix_spawn_file_actions_destroy(&actions);
  // The process's own CPU time: on a busy machine the wall clock mostly
  // measures the wait for a core.
  state.counters["child_cpu_s"] = benchmark::Counter(childSeconds, benchmark::Counter::kAvgIterations);
}

// The drawing goes to standard output, opened on a file as cat's copy is,
// so that both write the same bytes the same way; what replacing a file
// safely costs on top is save_bench's to show.
void ToolProcess(benchmark::State& state) {
  const std::string copy = BenchFolder() + "/tool.dxf";
  RunProcess(state, {ZRD_CLI_PATH, "-o", "-"}, copy.c_str());
}

void ToolProcessPdf(benchmark::State& state) {
  RunProcess(
      state,
      {ZRD_CLI_PATH, "-o", BenchFolder() + "/tool.dxf", "--pdf=" + BenchFolder() + "/tool.pdf"},
      "/dev/null");
}

std::string FileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// cat copies what the design run wrote; the pair compares like with like
// only if the tool, timed before it, wrote the same bytes.
void CatProcessAfter(benchmark::State& state, const std::string& toolCopy,
                     const std::string& source) {
  const std::string copy = source + ".copy";
  RunProcess(state, {"/bin/cat", source}, copy.c_str());
  if (std::filesystem::exists(toolCopy) && FileBytes(toolCopy) != FileBytes(source)) {
    state.SkipWithError("the tool wrote other bytes than the run cat copies");
  }
}

void CatProcess(benchmark::State& state) {
  const std::string source = BenchFolder() + "/source.dxf";
  dxf::DxfWriter drawing;
  RunInto(drawing, source);
  CatProcessAfter(state, BenchFolder() + "/tool.dxf", source);
}

void ToolProcessEveryMark(benchmark::State& state) {
  const std::string copy = BenchFolder() + "/tool-marks.dxf";
  RunProcess(state,
             {ZRD_CLI_PATH, "-o", "-", "--date-lines=months", "--analemma=hours",
              "--dual-numerals"},
             copy.c_str());
}

void CatProcessEveryMark(benchmark::State& state) {
  const std::string source = BenchFolder() + "/source-marks.dxf";
  dxf::DxfWriter drawing;
  RunInto(drawing, source, EveryMark());
  CatProcessAfter(state, BenchFolder() + "/tool-marks.dxf", source);
}

void ToolProcessEveryOption(benchmark::State& state) {
  const std::string copy = BenchFolder() + "/tool-options.dxf";
  std::vector<std::string> args = {ZRD_CLI_PATH, "-o", "-"};
  args.insert(args.end(), kEveryOptionWords.begin(), kEveryOptionWords.end());
  RunProcess(state, args, copy.c_str());
}

void CatProcessEveryOption(benchmark::State& state) {
  const std::string source = BenchFolder() + "/source-options.dxf";
  dxf::DxfWriter drawing;
  RunInto(drawing, source, EveryOption());
  CatProcessAfter(state, BenchFolder() + "/tool-options.dxf", source);
}

void ToolProcessWall(benchmark::State& state) {
  const std::string copy = BenchFolder() + "/tool-wall.dxf";
  std::vector<std::string> args = {ZRD_CLI_PATH, "-o", "-"};
  args.insert(args.end(), kWallWords.begin(), kWallWords.end());
  RunProcess(state, args, copy.c_str());
}

void CatProcessWall(benchmark::State& state) {
  const std::string source = BenchFolder() + "/source-wall.dxf";
  dxf::DxfWriter drawing;
  RunInto(drawing, source, EveryMarkOnAWall());
  CatProcessAfter(state, BenchFolder() + "/tool-wall.dxf", source);
}

void ToolProcessAnalemmatic(benchmark::State& state) {
  const std::string copy = BenchFolder() + "/tool-analemmatic.dxf";
  std::vector<std::string> args = {ZRD_CLI_PATH, "-o", "-"};
  args.insert(args.end(), kAnalemmaticWords.begin(), kAnalemmaticWords.end());
  RunProcess(state, args, copy.c_str());
}

// The source is the tool's own run of the same words, made in this
// process through the options' documents.
void CatProcessAnalemmatic(benchmark::State& state) {
  const std::string source = BenchFolder() + "/source-analemmatic.dxf";
  std::vector<std::string> words = kAnalemmaticWords;
  words.insert(words.end(), {"-o", source});
  const options::Options options = options::ParseOptions(words);
  options::ToolDocuments documents(options, false);
  QuietStatus status;
  if (options::RunToolDesign(options, documents, status).outcome !=
      design::DesignOutcome::Finished) {
    state.SkipWithError("design run failed");
    return;
  }
  CatProcessAfter(state, BenchFolder() + "/tool-analemmatic.dxf", source);
}

}  // namespace

BENCHMARK(DesignRun);
BENCHMARK(DesignNoSave);
BENCHMARK(DesignEveryMark)->Unit(benchmark::kMillisecond);
BENCHMARK(PlainWrite);
BENCHMARK(PdfTemplate);
BENCHMARK(ToolProcess)->UseRealTime();
BENCHMARK(ToolProcessPdf)->UseRealTime();
BENCHMARK(CatProcess)->UseRealTime();
BENCHMARK(ToolProcessEveryMark)->UseRealTime();
BENCHMARK(CatProcessEveryMark)->UseRealTime();
BENCHMARK(ToolProcessEveryOption)->UseRealTime();
BENCHMARK(CatProcessEveryOption)->UseRealTime();
BENCHMARK(ToolProcessWall)->UseRealTime();
BENCHMARK(CatProcessWall)->UseRealTime();
BENCHMARK(ToolProcessAnalemmatic)->UseRealTime();
BENCHMARK(CatProcessAnalemmatic)->UseRealTime();

int main(int argc, char** argv) { return RunBenchmarksAndClean(argc, argv); }
