#include "maker/drawn_design.h"

#include <string>
#include <vector>

#include "options/design_options.h"
#include "options/options.h"
#include "options/tool_outputs.h"

namespace maker {

std::optional<DrawnDesign> DrawDesign(const design_file::Design& design, DrawnParts parts) {
  std::vector<std::string> words = options::DesignWords(design);
  // The parser asks for an output, as the tool has nothing to do without
  // one; the drawing is never saved, so none is written.
  words.insert(words.end(), {"-o", "-"});
  options::Options parsed;
  try {
    parsed = options::ParseOptions(words);
  } catch (const options::UsageError&) {
    return std::nullopt;
  }
  parsed.dial.tables = parts == DrawnParts::kAll;
  DrawnDesign drawn;
  drawn.gnomonLength = options::PrintedGnomon(parsed);
  drawn.paper = parsed.paper;
  const design::DesignResult result = options::DrawToolDesign(parsed, drawn.drawing);
  if (result.outcome != design::DesignOutcome::Finished) return std::nullopt;
  return drawn;
}

}  // namespace maker
