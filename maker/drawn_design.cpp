#include "maker/drawn_design.h"

#include <string>
#include <vector>

#include "design/run/read_angle.h"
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
  // A design's words never take the locale's decimal separator.
  drawn.latitude = design::ReadAngle(parsed.inputs.latitude, ".");
  drawn.thickStyle = parsed.dial.styleThickness > 0;
  drawn.analemmatic = parsed.dialKind == options::DialKind::Analemmatic;
  const std::optional<design::DialPlane>& plane = parsed.dial.plane;
  if (plane && !design::TakesLevelPath(*plane, drawn.latitude)) {
    drawn.face = design::ResolvePlane(*plane, drawn.latitude);
  }
  return drawn;
}

}  // namespace maker
