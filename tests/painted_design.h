#pragma once

// A design run whose entities reach a PaintedDrawing too, beside the
// document the run saves.
#include <string>
#include <string_view>

#include "design/run/design_run.h"
#include "drawing/tee_sink.h"
#include "painter/painted_drawing.h"

// Hands every entity to `saved`, whose bytes the run writes, and to `also`.
class DocumentAndSink : public drawing::DrawingDocument {
 public:
  DocumentAndSink(drawing::DrawingDocument& saved, drawing::DrawingSink& also)
      : saved_(saved), tee_({&saved, &also}) {}

  void AddLine(double x1, double y1, double x2, double y2) override {
    tee_.AddLine(x1, y1, x2, y2);
  }
  void AddSubHourLine(double x1, double y1, double x2, double y2) override {
    tee_.AddSubHourLine(x1, y1, x2, y2);
  }
  void AddArc(double x, double y, double radius, double start, double end) override {
    tee_.AddArc(x, y, radius, start, end);
  }
  void AddText(const std::string& text, double rotation, double x, double y) override {
    tee_.AddText(text, rotation, x, y);
  }
  void AddMarkLine(drawing::MarkKind kind, double x1, double y1, double x2, double y2) override {
    tee_.AddMarkLine(kind, x1, y1, x2, y2);
  }
  void AddMarkCircle(drawing::MarkKind kind, double x, double y, double radius) override {
    tee_.AddMarkCircle(kind, x, y, radius);
  }
  void AddMarkText(drawing::MarkKind kind, const std::string& text, double rotation, double x,
                   double y) override {
    tee_.AddMarkText(kind, text, rotation, x, y);
  }
  void SetLineMeaning(const drawing::LineMeaning& meaning) override {
    tee_.SetLineMeaning(meaning);
  }
  std::string Bytes() const override { return saved_.Bytes(); }
  std::string_view Format() const override { return saved_.Format(); }

 private:
  drawing::DrawingDocument& saved_;
  drawing::TeeSink tee_;
};

class SilentStatus : public design::StatusLine {
 public:
  void ShowStatus(const std::string&, bool) override {}
};

// The heaviest dial a window paints: a line every 5 minutes, the first of
// each month's date lines, the analemma at every hour, a thick gnomon.
inline design::DialOptions HeaviestDial() {
  design::DialOptions options;
  options.minuteStep = 5;
  options.dateLines = design::DateLineSet::Months;
  options.analemma = design::AnalemmaTimes::EveryHour;
  options.styleThickness = 0.03;
  return options;
}

// The default site (51:32:0 N, 0 E, GMT) with `options`, saved from
// `saved` to `path` and painted into `painted`.
inline design::DesignResult PaintDesign(painter::PaintedDrawing& painted,
                                        drawing::DrawingDocument& saved, const std::string& path,
                                        const design::DialOptions& options) {
  const design::DesignInputs site{
      {"0", "0", "0"}, {"51", "32", "0"}, design::DialZone::Gmt(0)};
  DocumentAndSink both(saved, painted);
  SilentStatus status;
  return design::RunDesign(site, ".", status, {{&both, path}}, options);
}
