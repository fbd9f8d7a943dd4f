#include "options/tool_outputs.h"

#include <algorithm>

#include "design/marks/correction_table.h"
#include "design/dials/level_marks.h"
#include "platform/number_text.h"

namespace options {
namespace {

// Where the file the user named goes: "-" is standard output.
design::OutputTarget TargetOf(const std::string& fileName) {
  if (fileName == kStandardOutput) return design::StandardOutput{};
  return fileName;
}

}  // namespace

ToolDocuments::ToolDocuments(const Options& options, bool withCorrectionCsv)
    : withCorrectionCsv_(withCorrectionCsv),
      drawing_(options.gnomonLength ? dxf::DxfWriter(*options.gnomonLength) : dxf::DxfWriter()),
      picture_(PrintedGnomon(options)),
      printTemplate_(PrintedGnomon(options), options.paper),
      pointsTable_(options.gnomonLength),
      asked_{{{&drawing_, options.dxfFileName},
              {&picture_, options.svgFileName},
              {&printTemplate_, options.pdfFileName},
              {&pointsTable_, options.pointsCsvFileName}}} {}

bool ToolDocuments::AnyAsked() const {
  return std::any_of(asked_.begin(), asked_.end(),
                     [](const Asked& asked) { return asked.fileName.has_value(); });
}

std::vector<design::Output> ToolDocuments::Outputs() {
  std::vector<design::Output> outputs;
  for (const Asked& asked : asked_) {
    if (asked.fileName) outputs.push_back({asked.document, TargetOf(*asked.fileName)});
  }
  if (withCorrectionCsv_) outputs.push_back({&correctionCsv_, design::StandardOutput{}});
  return outputs;
}

std::vector<std::string> NothingToDraw(const Options& options) {
  std::vector<std::string> notes;
  const bool wantsCorrections = options.dial.correctionTable || options.eotCsv;
  if (wantsCorrections && !design::CorrectionTableApplies(options.inputs.zone)) {
    notes.push_back(design::kNoCorrectionTableOnLat);
  }
  const bool wantsAnalemma = options.dial.analemma != design::AnalemmaTimes::None;
  if (wantsAnalemma && !design::ClockMarksApply(options.inputs.zone)) {
    notes.push_back(design::kNoAnalemmaOnLat);
  }
  return notes;
}

design::DesignResult RunToolDesign(const Options& options, ToolDocuments& documents,
                                   design::StatusLine& status) {
  const std::string separator =
      options.localeNumbers ? platform::EnvironmentDecimalSeparator() : ".";
  return design::RunDesign(options.inputs, separator, status, documents.Outputs(), options.dial);
}

design::DesignResult DrawToolDesign(const Options& options, drawing::DrawingSink& sink) {
  const std::string separator =
      options.localeNumbers ? platform::EnvironmentDecimalSeparator() : ".";
  return design::DrawDesign(options.inputs, separator, sink, options.dial);
}

}  // namespace options
