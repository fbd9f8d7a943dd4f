// ziradadozo-rezudor-dxf: the design run without a window, for scripts.
#include <algorithm>
#include <array>
#include <clocale>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "cli/correction_csv_document.h"
#include "cli/run_report.h"
#include "cli/usage_text.h"
#include "design/correction_table.h"
#include "design/design_run.h"
#include "design/dial_marks.h"
#include "design_file/design_document.h"
#include "dxf/dxf_writer.h"
#include "options/dial_maker_options.h"
#include "options/echo_text.h"
#include "options/options.h"
#include "pdf/pdf_document.h"
#include "platform/number_text.h"
#include "platform/standard_output.h"
#include "svg/svg_document.h"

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

// Where the file the user named goes: "-" is standard output.
design::OutputTarget TargetOf(const std::string& fileName) {
  if (fileName == options::kStandardOutput) return design::StandardOutput{};
  return fileName;
}

// The documents the tool can write, each with the file the user named for
// it, if any, and the correction table when it goes with them.
class Documents {
 public:
  Documents(const options::Options& options, bool withCorrectionCsv)
      : withCorrectionCsv_(withCorrectionCsv),
        drawing_(options.gnomonLength ? dxf::DxfWriter(*options.gnomonLength) : dxf::DxfWriter()),
        picture_(options::PrintedGnomon(options)),
        printTemplate_(options::PrintedGnomon(options), options.paper),
        asked_{{{&drawing_, options.dxfFileName},
                {&picture_, options.svgFileName},
                {&printTemplate_, options.pdfFileName}}} {}
  // The list points into the object itself.
  Documents(const Documents&) = delete;
  Documents& operator=(const Documents&) = delete;

  bool AnyAsked() const {
    return std::any_of(asked_.begin(), asked_.end(),
                       [](const Asked& asked) { return asked.fileName.has_value(); });
  }

  std::vector<design::Output> Outputs() {
    std::vector<design::Output> outputs;
    for (const Asked& asked : asked_) {
      if (asked.fileName) outputs.push_back({asked.document, TargetOf(*asked.fileName)});
    }
    if (withCorrectionCsv_) outputs.push_back({&correctionCsv_, design::StandardOutput{}});
    return outputs;
  }

 private:
  struct Asked {
    drawing::DrawingDocument* document;
    std::optional<std::string> fileName;
  };

  bool withCorrectionCsv_;
  dxf::DxfWriter drawing_;
  svg::SvgDocument picture_;
  pdf::PdfDocument printTemplate_;
  cli::CorrectionCsvDocument correctionCsv_;
  std::array<Asked, 3> asked_;
};

// Writes what the tool prints without a design run; a short write (a full
// disk, a closed standard output) fails the tool.
int FinishStandardOutput(const std::string& bytes) {
  const int error = platform::WriteStandardOutput(bytes);
  if (error == 0) return 0;
  Diagnose(cli::WriteErrorText(std::strerror(error)));
  return 1;
}

// The design run into every output asked for; 0 when it finished.
int RunDesign(const options::Options& options, Documents& documents) {
  ConsoleStatus status(options.verbose);
  const std::string separator = options.localeNumbers ? platform::DecimalSeparator() : ".";
  const design::DesignResult result = design::RunDesign(options.inputs, separator, status,
                                                        documents.Outputs(), options.dial);
  for (const std::string& warning : result.warnings) Diagnose(options::EchoText(warning));
  if (result.outcome == design::DesignOutcome::Finished) return 0;
  const std::string failure = cli::FailureText(result, options, status.Last());
  // -v has shown the status already.
  if (!options.verbose || failure != status.Last()) Diagnose(failure);
  return 1;
}

int Run(const options::Options& options) {
  const bool wantsCorrections = options.dial.correctionTable || options.eotCsv;
  const bool correctionsApply = design::CorrectionTableApplies(options.inputs.zone);
  if (wantsCorrections && !correctionsApply) Diagnose(design::kNoCorrectionTableOnLat);
  const bool wantsAnalemma = options.dial.analemma != design::AnalemmaTimes::None;
  if (wantsAnalemma && !design::ClockMarksApply(options.inputs.zone)) {
    Diagnose(design::kNoAnalemmaOnLat);
  }

  const bool withCorrectionCsv = options.eotCsv && correctionsApply;
  Documents documents(options, withCorrectionCsv);
  if (documents.AnyAsked()) return RunDesign(options, documents);
  // Nothing asked for but the table, and no table to give.
  if (!withCorrectionCsv) return 1;
  return FinishStandardOutput(options::CorrectionCsv());
}

}  // namespace

int main(int argc, char** argv) {
  // Only --locale-numbers reads the locale's decimal separator.
  std::setlocale(LC_ALL, "");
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
  }
  if (options.help) return FinishStandardOutput(cli::HelpText());
  if (options.version) return FinishStandardOutput(cli::VersionText());
  return Run(options);
}
