// The place search: reading the gazetteer and building the index once, a
// query as the dial maker's completion makes one for each key typed (1, 2
// and 5 letters), and the tool started with --place beside the tool
// without it.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <string>
#include <vector>

#include "places/gazetteer.h"
#include "places/place_index.h"

extern char** environ;

namespace {

// The rows a completion list shows.
constexpr std::size_t kCompletionRows = 50;

void ReadGazetteer(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(places::ReadGazetteer());
}

void BuildIndex(benchmark::State& state) {
  const std::vector<places::Place> towns = places::ReadGazetteer();
  for (auto _ : state) benchmark::DoNotOptimize(places::PlaceIndex(towns));
}

// "s", "po", "portl": the letters typed so far.
void CompletionQuery(benchmark::State& state, const char* typed) {
  const places::PlaceIndex& index = places::GazetteerIndex();
  for (auto _ : state) benchmark::DoNotOptimize(index.Matches(typed, kCompletionRows));
  state.counters["matches"] = static_cast<double>(index.Matches(typed).size());
}

// Every match, as --places lists them.
void ListingQuery(benchmark::State& state, const char* typed) {
  const places::PlaceIndex& index = places::GazetteerIndex();
  for (auto _ : state) benchmark::DoNotOptimize(index.Matches(typed));
}

void ExactPlace(benchmark::State& state) {
  const places::PlaceIndex& index = places::GazetteerIndex();
  for (auto _ : state) benchmark::DoNotOptimize(index.Best("Portland, Maine"));
}

void RunTool(benchmark::State& state, std::vector<std::string> args) {
  args.insert(args.begin(), ZRD_CLI_PATH);
  std::vector<char*> argv;
  for (std::string& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  for (auto _ : state) {
    pid_t pid = 0;
    int status = 0;
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0 ||
        ::waitpid(pid, &status, 0) != pid || status != 0) {
      state.SkipWithError("the tool failed");
    }
  }
  posix_spawn_file_actions_destroy(&actions);
}

}  // namespace

BENCHMARK(ReadGazetteer)->Unit(benchmark::kMillisecond);
BENCHMARK(BuildIndex)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CompletionQuery, one_letter, "s")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(CompletionQuery, two_letters, "po")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(CompletionQuery, five_letters, "portl")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ListingQuery, one_letter, "s")->Unit(benchmark::kMicrosecond);
BENCHMARK(ExactPlace)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(RunTool, without_place, std::vector<std::string>{"-o", "-"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(RunTool, with_place, std::vector<std::string>{"--place=Adelaide", "-o", "-"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_MAIN();
