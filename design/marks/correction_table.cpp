/*
 * Decides whether a zone's dial gets the equation-of-time table, and draws that table beside the
 * hour-angle table: a heading, then one date and one signed time per row.
 */
#include "design/marks/correction_table.h"

#include <cstdlib>
#include <vector>

#include "design/sky/declination_sets.h"
#include "design/sky/equation_of_time.h"

namespace design {
namespace {

// Clear of the angle table's texts, which stand at 3.5 and 4.25.
constexpr double kDateX = 5.15;
constexpr double kTimeX = 5.8;
constexpr double kHeadingX = 5.48;
constexpr double kHeadingY = 1.65;
constexpr double kFirstRowY = 1.5;
constexpr double kRowStep = 0.1;

}  // namespace

bool CorrectionTableApplies(const DialZone& zone) {
  return zone.kind != DialZone::Kind::LocalApparentTime;
}

std::string CorrectionText(int addSeconds) {
  // Sign and magnitude are split so that -30 reads "-0 min 30 s" rather than "0 min -30 s".
  const int magnitude = std::abs(addSeconds);
  std::string text = addSeconds < 0 ? "-" : "+";
  text += std::to_string(magnitude / 60) + " min " + std::to_string(magnitude % 60) + " s";
  return text;
}

void DrawCorrectionTable(drawing::DrawingSink& sink, drawing::Point shift) {
  sink.AddText(kCorrectionHeading, 0, kHeadingX + shift.x, kHeadingY + shift.y);
  const std::vector<CorrectionEntry> table = CorrectionTable();
  for (std::size_t row = 0; row < table.size(); ++row) {
    // Rows run downward before the shift: row 0 at 1.5, row 3 at 1.2.
    const double rowY = kFirstRowY - kRowStep * row + shift.y;
    sink.AddText(DateLabel(table[row].month, table[row].day), 0, kDateX + shift.x, rowY);
    sink.AddText(CorrectionText(table[row].addSeconds), 0, kTimeX + shift.x, rowY);
  }
}

}  // namespace design
