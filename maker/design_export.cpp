/*
 * Exports a design through the command-line tool's own path. The design becomes the tool's words,
 * and the option for the file's format and the file name are appended. The words are parsed and
 * run, and the run's result, warnings and any failure text are collected into an ExportOutcome.
 * LastStatus records the run's last status line so that the failure text can be built on it.
 */
#include "maker/design_export.h"

#include <algorithm>
#include <cctype>

#include "design/run/design_run.h"
#include "options/design_options.h"
#include "options/options.h"
#include "options/run_report.h"
#include "options/tool_outputs.h"

namespace maker {
namespace {

struct Format {
  std::string_view extension;
  std::string_view option;
};

// The extensions are lower case: EndsWithFolded lowers only the file name's side before comparing.
constexpr Format kFormats[] = {{".dxf", "-o"}, {".svg", "--svg"}, {".pdf", "--pdf"}};

// Only `text` is folded, so `ending` must already be lower case: "Dial.SVG" ends with ".svg".
bool EndsWithFolded(std::string_view text, std::string_view ending) {
  if (text.size() < ending.size()) return false;
  return std::equal(ending.begin(), ending.end(), text.end() - ending.size(),
                    [](char lower, char c) {
                      return lower == std::tolower(static_cast<unsigned char>(c));
                    });
}

// Keeps the last status text: a failure's message is built on it.
class LastStatus : public design::StatusLine {
 public:
  // Each status replaces the one before; the flag is ignored.
  void ShowStatus(const std::string& text, bool) override { last_ = text; }
  const std::string& Last() const { return last_; }

 private:
  std::string last_;
};

}  // namespace

// The first format whose extension ends the name wins; with none, the view is empty.
std::string_view ExportOption(std::string_view fileName) {
  for (const Format& format : kFormats) {
    if (EndsWithFolded(fileName, format.extension)) return format.option;
  }
  return {};
}

ExportOutcome ExportDesign(const design_file::Design& design, const std::string& fileName) {
  std::vector<std::string> words = options::DesignWords(design);
  // Given as its own word, the name is never read as an option.
  words.push_back(std::string(ExportOption(fileName)));
  words.push_back(fileName);
  const options::Options parsed = options::ParseOptions(words);
  options::ToolDocuments documents(parsed, false);
  LastStatus status;
  const design::DesignResult result = options::RunToolDesign(parsed, documents, status);
  ExportOutcome outcome;
  outcome.finished = result.outcome == design::DesignOutcome::Finished;
  // The parser's nothing-to-draw warnings come first, then the run's own warnings.
  outcome.warnings = options::NothingToDraw(parsed);
  outcome.warnings.insert(outcome.warnings.end(), result.warnings.begin(), result.warnings.end());
  // Failure text is built only for an unfinished run, from the result, the parsed options and the
  // last status line.
  if (!outcome.finished) outcome.failure = options::FailureText(result, parsed, status.Last());
  return outcome;
}

}  // namespace maker
