/*
 * Reads the command line's paper names and gives each paper's upright sheet size in points and the
 * length of its check bar.
 */
#include "drawing/paper.h"

namespace drawing {

std::optional<Paper> PaperFromName(std::string_view name) {
  if (name == "a4") return Paper::A4;
  if (name == "letter") return Paper::Letter;
  if (name == "a3") return Paper::A3;
  return std::nullopt;
}

SheetSize UprightSize(Paper paper) {
  switch (paper) {
    case Paper::Letter:
      return {8.5 * 72, 11 * 72};
    case Paper::A3:
      return {297 * kPointsPerMm, 420 * kPointsPerMm};
    case Paper::A4:
      break;
  }
  // A4, and any value the switch does not name, falls through to the A4 size.
  return {210 * kPointsPerMm, 297 * kPointsPerMm};
}

PrintLength CheckLength(Paper paper) {
  if (paper == Paper::Letter) return {4, LengthUnit::Inch};
  return {100, LengthUnit::Millimetre};
}

}  // namespace drawing
