#pragma once

#include <string>
#include <string_view>

#include "drawing/drawing_document.h"
#include "options/dial_maker_options.h"

namespace options {

// --eot-csv beside a drawing: the correction table is one more output of the
// design run, so that it reaches standard output only when the run gets to
// saving, and before any file is replaced. It shows none of the drawing.
class CorrectionCsvDocument : public drawing::DrawingDocument {
 public:
  void AddLine(double, double, double, double) override {}
  void AddSubHourLine(double, double, double, double) override {}
  void AddArc(double, double, double, double, double) override {}
  void AddText(const std::string&, double, double, double) override {}
  void AddMarkLine(drawing::MarkKind, double, double, double, double) override {}
  void AddMarkCircle(drawing::MarkKind, double, double, double) override {}
  void AddMarkText(drawing::MarkKind, const std::string&, double, double, double) override {}

  std::string Bytes() const override { return CorrectionCsv(); }
  std::string_view Format() const override { return "CSV"; }
};

}  // namespace options
