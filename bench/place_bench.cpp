// The place search: reading the gazetteer and building the index once, the
// index read back from its cache, a query as the dial maker's completion
// makes one for each key typed (1, 2 and 5 letters), and the tool started
// with --place, its cache made, beside the tool given the coordinates.
// The cache lies in a folder of the benchmark's own, never the user's.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <filesystem>
#include <string>
#include <vector>

#include "places/gazetteer.h"
#include "places/index_cache.h"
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

// The benchmark's cache folder, removed at its end.
class CacheHome {
 public:
  CacheHome() {
    std::string pattern = "/tmp/zrd-place-bench-XXXXXX";
    path_ = ::mkdtemp(pattern.data()) ? pattern : "/nonexistent";
    ::setenv("XDG_CACHE_HOME", path_.c_str(), 1);
  }
  ~CacheHome() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  std::string IndexFile() const { return places::IndexCacheFile(path_.c_str(), nullptr); }

 private:
  std::string path_;
};

const CacheHome& Cache() {
  static const CacheHome home;
  return home;
}

void ReadCachedIndex(benchmark::State& state) {
  const std::string file = Cache().IndexFile();
  places::WriteIndexCache(file, places::PlaceIndex(places::ReadGazetteer()),
                          places::GazetteerFile());
  for (auto _ : state) {
    if (!places::ReadIndexCache(file)) state.SkipWithError("the cache was not read back");
  }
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

bool Spawned(char** argv, const posix_spawn_file_actions_t& actions) {
  pid_t pid = 0;
  int status = 0;
  return posix_spawn(&pid, argv[0], &actions, nullptr, argv, environ) == 0 &&
         ::waitpid(pid, &status, 0) == pid && status == 0;
}

// The tool run once before it is timed: the run with --place makes the
// cache that the timed runs read.
void RunTool(benchmark::State& state, std::vector<std::string> args) {
  Cache();
  args.insert(args.begin(), ZRD_CLI_PATH);
  std::vector<char*> argv;
  for (std::string& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  bool ran = Spawned(argv.data(), actions);
  for (auto _ : state) ran = ran && Spawned(argv.data(), actions);
  if (!ran) state.SkipWithError("the tool failed");
  posix_spawn_file_actions_destroy(&actions);
}

}  // namespace

BENCHMARK(ReadGazetteer)->Unit(benchmark::kMillisecond);
BENCHMARK(BuildIndex)->Unit(benchmark::kMillisecond);
BENCHMARK(ReadCachedIndex)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CompletionQuery, one_letter, "s")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(CompletionQuery, two_letters, "po")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(CompletionQuery, five_letters, "portl")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ListingQuery, one_letter, "s")->Unit(benchmark::kMicrosecond);
BENCHMARK(ExactPlace)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(RunTool, without_place,
                  std::vector<std::string>{"--lat=-34.93", "--long=-138.6", "-o", "-"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
// The zone by its name, as --place gives it: what the town costs beyond
// its clock.
BENCHMARK_CAPTURE(RunTool, zone_by_name,
                  std::vector<std::string>{"--lat=-34.93", "--long=-138.6",
                                           "--zone=Australia/Adelaide", "-o", "-"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(RunTool, with_place, std::vector<std::string>{"--place=Adelaide", "-o", "-"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_MAIN();
