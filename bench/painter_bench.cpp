// The preview of the heaviest dial: a line every 5 minutes, the first of
// each month's date lines, the analemma at every hour and a thick gnomon.
//   PreviewPaint   the kept drawing painted into a 1200 x 900 image
//   PreviewUpdate  the design run into a fresh drawing (and a DXF document
//                  written to /dev/null) and then painted: what an edit in
//                  a window costs before the preview shows it, within 16 ms
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include "dxf/dxf_writer.h"
#include "painted_design.h"
#include "painter/painted_drawing.h"

namespace {

bool Draw(painter::PaintedDrawing& painted) {
  dxf::DxfWriter saved;
  return PaintDesign(painted, saved, "/dev/null", HeaviestDial()).outcome ==
         design::DesignOutcome::Finished;
}

void Paint(const painter::PaintedDrawing& painted, QImage& image) {
  image.fill(Qt::white);
  QPainter painter(&image);
  painted.PaintPreview(painter, QRectF(0, 0, image.width(), image.height()));
}

void PreviewPaint(benchmark::State& state) {
  painter::PaintedDrawing painted;
  if (!Draw(painted)) state.SkipWithError("design run failed");
  QImage image(1200, 900, QImage::Format_ARGB32_Premultiplied);
  for (auto _ : state) Paint(painted, image);
}

void PreviewUpdate(benchmark::State& state) {
  QImage image(1200, 900, QImage::Format_ARGB32_Premultiplied);
  for (auto _ : state) {
    painter::PaintedDrawing painted;
    if (!Draw(painted)) state.SkipWithError("design run failed");
    Paint(painted, image);
  }
}

}  // namespace

BENCHMARK(PreviewPaint)->Unit(benchmark::kMillisecond);
BENCHMARK(PreviewUpdate)->Unit(benchmark::kMillisecond);

// Fonts need the application object; no screen is needed.
int main(int argc, char** argv) {
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
