// ziradadozo-rezudor-dxf: the design run without a window, for scripts.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "cli/usage_text.h"
#include "design/marks/correction_table.h"
#include "design/run/design_run.h"
#include "design_file/design_document.h"
#include "options/dial_maker_options.h"
#include "options/echo_text.h"
#include "options/options.h"
#include "options/place_options.h"
#include "options/run_report.h"
#include "options/tool_outputs.h"
#include "options/wall_bearing.h"
#include "platform/standard_output.h"

namespace {

constexpr const char* kProgram = "ziradadozo-rezudor-dxf";

void Diagnose(const std::string& text) { std::fprintf(stderr, "%s: %s\n", kProgram, text.c_str()); }

// Echoes the status texts on standard error when asked to and keeps the
// last one.
class ConsoleStatus : public design::StatusLine {
 public:
  explicit ConsoleStatus(bool echo) : echo_(echo) {}
  void ShowStatus(const std::string& text, bool) override {
    last_ = text;
    if (echo_) Diagnose(text);
  }
  const std::string& Last() const { return last_; }

 private:
  bool echo_;
  std::string last_;
};

// Writes what the tool prints without a design run; a short write (a full
// disk, a closed standard output) fails the tool.
int FinishStandardOutput(const std::string& bytes) {
  const int error = platform::WriteStandardOutput(bytes);
  if (error == 0) return 0;
  Diagnose(options::WriteErrorText(std::strerror(error)));
  return 1;
}

// The design run into every output asked for; 0 when it finished.
int RunDesign(const options::Options& options, options::ToolDocuments& documents) {
  ConsoleStatus status(options.verbose);
  const design::DesignResult result = options::RunToolDesign(options, documents, status);
  for (const std::string& warning : result.warnings) Diagnose(options::EchoText(warning));
  if (result.outcome == design::DesignOutcome::Finished) return 0;
  const std::string failure = options::FailureText(result, options, status.Last());
  // -v has shown the status already.
  if (!options.verbose || failure != status.Last()) Diagnose(failure);
  return 1;
}

// The wall's bearing on standard output; a shadow that gives none, the
// reason on standard error and status 1.
int PrintWallBearing(const options::Options& options) {
  const options::WallBearingReport report = options::ReportWallBearing(options);
  if (report.found) return FinishStandardOutput(report.text);
  Diagnose(report.text);
  return 1;
}

int Run(const options::Options& options) {
  if (options.shadowAngle) return PrintWallBearing(options);
  for (const std::string& note : options::NothingToDraw(options)) Diagnose(note);
  const bool withCorrectionCsv =
      options.eotCsv && design::CorrectionTableApplies(options.inputs.zone);
  options::ToolDocuments documents(options, withCorrectionCsv);
  if (documents.AnyAsked()) return RunDesign(options, documents);
  // Nothing asked for but the table, and no table to give.
  if (!withCorrectionCsv) return 1;
  return FinishStandardOutput(options::CorrectionCsv());
}

// --places: the towns on standard output, or why there are none.
int ListPlaces(const std::string& query) {
  std::string listing;
  try {
    listing = options::PlacesListing(query);
  } catch (const places::PlaceSearchFailure& failure) {
    Diagnose(failure.what());
    return 1;
  }
  return FinishStandardOutput(listing);
}

}  // namespace

int main(int argc, char** argv) {
  options::Options options;
  try {
    options = options::ParseOptions(std::vector<std::string>(argv + 1, argv + argc));
  } catch (const options::UsageError& error) {
    Diagnose(error.what());
    std::fputs(cli::TryHelpText().c_str(), stderr);
    return 2;
  } catch (const design_file::DesignFileError& error) {
    Diagnose(error.what());
    return 1;
  } catch (const places::PlaceSearchFailure& failure) {
    Diagnose(failure.what());
    return 1;
  } catch (const options::SystemFailure& failure) {
    Diagnose(failure.what());
    return 1;
  }
  if (options.help) return FinishStandardOutput(cli::HelpText());
  if (options.version) return FinishStandardOutput(cli::VersionText());
  if (options.placesQuery) return ListPlaces(*options.placesQuery);
  // A town taken silently could be the wrong one: a wrong dial.
  if (options.place) Diagnose(options::PlaceTakenText(*options.place, options.inputs.zone));
  return Run(options);
}
