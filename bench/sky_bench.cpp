// How long the shadow engine takes to trace a dial's date lines and
// analemma, compared with the design run that draws the rest.
//   MonthLines          the twelve month lines of the default site, default nodus
//   MonthLinesThick     the same under a style 0.04 thick (two faces)
//   ZodiacLines         the seven zodiac lines
//   NoonAnalemma        the analemma at 12:00 on the clock, with its month marks
//   HourAnalemmas       the analemmas of the default site's 17 drawn hours, 4 to 20
#include <benchmark/benchmark.h>

#include <vector>

#include "design/marks/analemma.h"
#include "design/marks/date_lines.h"
#include "design/sky/declination_sets.h"
#include "design/marks/nodus.h"

namespace {

constexpr double kLatitude = 51 + 32.0 / 60;

std::vector<double> DeclinationsOf(design::DateLineSet set) {
  std::vector<double> out;
  for (const design::DateLineEntry& line : design::DateLineEntries(set))
    out.push_back(line.declination);
  return out;
}

void TraceSet(benchmark::State& state, design::DateLineSet set, double thickness) {
  std::size_t vertices = 0;
  for (auto _ : state) {
    const std::vector<double> declinations = DeclinationsOf(set);
    const double nodus = design::DefaultNodus(kLatitude, declinations);
    vertices = 0;
    for (const double declination : declinations) {
      for (const design::Polyline& piece :
           design::DateLine(kLatitude, declination, nodus, thickness)) {
        vertices += piece.size();
      }
    }
    benchmark::DoNotOptimize(vertices);
  }
  state.counters["vertices"] = static_cast<double>(vertices);
}

void MonthLines(benchmark::State& state) { TraceSet(state, design::DateLineSet::Months, 0); }
void MonthLinesThick(benchmark::State& state) {
  TraceSet(state, design::DateLineSet::Months, 0.04);
}
void ZodiacLines(benchmark::State& state) { TraceSet(state, design::DateLineSet::Zodiac, 0); }

void NoonAnalemma(benchmark::State& state) {
  const double nodus =
      design::DefaultNodus(kLatitude, DeclinationsOf(design::DateLineSet::Solstices));
  const design::AnalemmaSite site{kLatitude, 0, design::DialZone::Gmt(0), nodus, 0};
  std::size_t vertices = 0;
  for (auto _ : state) {
    vertices = 0;
    for (const design::Polyline& piece : design::Analemma(site, 12)) vertices += piece.size();
    benchmark::DoNotOptimize(design::AnalemmaMonthMarks(site, 12));
  }
  state.counters["vertices"] = static_cast<double>(vertices);
}

void HourAnalemmas(benchmark::State& state) {
  const double nodus =
      design::DefaultNodus(kLatitude, DeclinationsOf(design::DateLineSet::Solstices));
  const design::AnalemmaSite site{kLatitude, 0, design::DialZone::Gmt(0), nodus, 0};
  std::size_t vertices = 0;
  for (auto _ : state) {
    vertices = 0;
    for (int hour = 4; hour <= 20; ++hour) {
      for (const design::Polyline& piece : design::Analemma(site, hour)) vertices += piece.size();
    }
    benchmark::DoNotOptimize(vertices);
  }
  state.counters["vertices"] = static_cast<double>(vertices);
}

}  // namespace

BENCHMARK(MonthLines)->Unit(benchmark::kMillisecond);
BENCHMARK(MonthLinesThick)->Unit(benchmark::kMillisecond);
BENCHMARK(ZodiacLines)->Unit(benchmark::kMillisecond);
BENCHMARK(NoonAnalemma)->Unit(benchmark::kMillisecond);
BENCHMARK(HourAnalemmas)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
