/*
 * Builds the documents a design is written to and runs the design into them. For an analemmatic
 * dial it uses the ground points and layout plan in place of the points table and print template.
 * ToolDocuments owns every document and an array pairing four of them with the file names asked
 * for; Outputs turns that array into the run's targets. RunToolDesign hands those targets to
 * design::RunDesign, while DrawToolDesign draws into one sink only. Both read coordinates with the
 * separator SeparatorOf picks.
 */
#include "options/tool_outputs.h"

#include <algorithm>

#include "design/marks/correction_table.h"
#include "design/dials/level_marks.h"
#include "design/run/read_angle.h"
#include "options/analemmatic_options.h"
#include "platform/number_text.h"

namespace options {
namespace {

// Where the file the user named goes: "-" is standard output.
design::OutputTarget TargetOf(const std::string& fileName) {
  if (fileName == kStandardOutput) return design::StandardOutput{};
  return fileName;
}

std::string SeparatorOf(const Options& options) {
  return options.localeNumbers ? platform::EnvironmentDecimalSeparator() : ".";
}

bool Analemmatic(const Options& options) { return options.dialKind == DialKind::Analemmatic; }

// The printed length of the drawing's unit: the gnomon's, or an
// analemmatic dial's half-width on the ground, which a person's height
// gives only at a latitude. A latitude the run will refuse gives any.
std::optional<drawing::PrintLength> PrintedUnitOf(const Options& options) {
  if (!Analemmatic(options)) return options.gnomonLength;
  double latitude = 0;
  try {
    // Any exception while reading leaves the latitude at 0, and the scale is taken there.
    latitude = design::ReadAngle(options.inputs.latitude, SeparatorOf(options));
  } catch (const std::exception&) {
  }
  const std::optional<analemmatic::DialScale> scale =
      analemmatic::ScaleOf(AnalemmaticRequestOf(options), latitude);
  if (!scale) return std::nullopt;
  return analemmatic::PrintedUnit(scale->units, scale->unit);
}

}  // namespace

// PrintedUnitOf runs again for each use. When it gives no unit, the DXF writer is made without one
// and the SVG falls back to PrintedGnomon. asked_ is initialized last by its declaration; for an
// analemmatic dial, its PDF slot holds layoutPlan_ and its points CSV slot holds groundPoints_.
ToolDocuments::ToolDocuments(const Options& options, bool withCorrectionCsv)
    : withCorrectionCsv_(withCorrectionCsv),
      drawing_(PrintedUnitOf(options) ? dxf::DxfWriter(*PrintedUnitOf(options)) : dxf::DxfWriter()),
      picture_(PrintedUnitOf(options).value_or(PrintedGnomon(options))),
      printTemplate_(PrintedGnomon(options), options.paper),
      pointsTable_(options.gnomonLength),
      layoutPlan_(options.paper),
      asked_{{{&drawing_, options.dxfFileName},
              {&picture_, options.svgFileName},
              {Analemmatic(options) ? static_cast<drawing::DrawingDocument*>(&layoutPlan_)
                                    : &printTemplate_,
               options.pdfFileName},
              {Analemmatic(options) ? static_cast<drawing::DrawingDocument*>(&groundPoints_)
                                    : &pointsTable_,
               options.pointsCsvFileName}}} {}

// Both analemmatic documents are returned whether or not a file was asked for them, and
// RunToolDesign passes them to the layout either way.
std::vector<analemmatic::DialReader*> ToolDocuments::DialReaders() {
  return {&groundPoints_, &layoutPlan_};
}

bool ToolDocuments::AnyAsked() const {
  return std::any_of(asked_.begin(), asked_.end(),
                     [](const Asked& asked) { return asked.fileName.has_value(); });
}

std::vector<design::Output> ToolDocuments::Outputs() {
  std::vector<design::Output> outputs;
  for (const Asked& asked : asked_) {
    // Only slots with a file name become outputs, in the array's order: DXF, SVG, PDF, points CSV.
    // The correction table always goes to standard output, last.
    if (asked.fileName) outputs.push_back({asked.document, TargetOf(*asked.fileName)});
  }
  if (withCorrectionCsv_) outputs.push_back({&correctionCsv_, design::StandardOutput{}});
  return outputs;
}

std::vector<std::string> NothingToDraw(const Options& options) {
  std::vector<std::string> notes;
  // Gives at most two notes, the correction table's before the analemma's; either the dial's
  // correction-table option or eotCsv asks for the table.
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
  const std::string separator = SeparatorOf(options);
  if (Analemmatic(options)) {
    const analemmatic::AnalemmaticRequest request = AnalemmaticRequestOf(options);
    const std::vector<analemmatic::DialReader*> readers = documents.DialReaders();
    // The analemmatic design goes through a lambda that adds the request and the readers, so the
    // ground points and layout plan receive the layout as it is drawn.
    return design::RunDesign(options.inputs, separator, status, documents.Outputs(),
                             [&](drawing::DrawingSink& sink, double latitude, double longitude,
                                 const design::DesignInputs& inputs) {
                               return analemmatic::DrawAnalemmaticDesign(sink, latitude, longitude,
                                                                         inputs, request, readers);
                             });
  }
  return design::RunDesign(options.inputs, separator, status, documents.Outputs(), options.dial);
}

design::DesignResult DrawToolDesign(const Options& options, drawing::DrawingSink& sink) {
  const std::string separator = SeparatorOf(options);
  if (Analemmatic(options)) {
    const analemmatic::AnalemmaticRequest request = AnalemmaticRequestOf(options);
    return design::DrawDesign(options.inputs, separator, sink,
                              [&request](drawing::DrawingSink& into, double latitude,
                                         double longitude, const design::DesignInputs& inputs) {
                                // No readers here: nothing is saved, so the ground points and
                                // layout plan are left out.
                                return analemmatic::DrawAnalemmaticDesign(into, latitude, longitude,
                                                                          inputs, request, {});
                              });
  }
  return design::DrawDesign(options.inputs, separator, sink, options.dial);
}

}  // namespace options
