// The dial maker's preview of the heaviest design (a line every 5 minutes,
// the first of each month's date lines, the analemma at every hour and a
// thick gnomon), as an edit reaches it:
//   MakerPreviewUpdate  the design's words through the tool's parser and a
//                       run that saves nothing, then the preview widget
//                       painted at 1200 x 900: within 16 ms
// The widget needs the application object; no screen is needed: it runs
// on the offscreen platform unless QT_QPA_PLATFORM says otherwise.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>

#include <optional>

#include "maker/dial_preview.h"
#include "maker/drawn_design.h"

namespace {

const design_file::Design kHeaviest = {
    {"lat", "51:32:0"},       {"long", "0"},           {"zone", "0"},
    {"minutes", "5"},         {"date-lines", "months"}, {"analemma", "hours"},
    {"style-thickness", "3mm"}, {"gnomon-length", "100mm"}};

void MakerPreviewUpdate(benchmark::State& state) {
  maker::DialPreview preview;
  preview.resize(1200, 900);
  QImage image(preview.size(), QImage::Format_ARGB32_Premultiplied);
  for (auto _ : state) {
    std::optional<maker::DrawnDesign> drawn = maker::DrawDesign(kHeaviest);
    if (!drawn) {
      state.SkipWithError("the tool refused the design");
      break;
    }
    preview.Show(std::move(*drawn));
    preview.render(&image);
  }
}

}  // namespace

BENCHMARK(MakerPreviewUpdate)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
