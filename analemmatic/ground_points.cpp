/*
 * Builds the CSV text that Bytes() returns from a dial's geometry. TakeDial writes the header,
 * then adds rows through two lambdas: row writes one line, and placed first maps a dial point into
 * the drawing's frame with InDrawing and then scales it by k. Each call replaces the stored text
 * as a whole.
 */
#include "analemmatic/ground_points.h"

#include "design/dials/analemmatic_drawing.h"
#include "points/points_table.h"

namespace analemmatic {
namespace {

std::string TwoDigits(int value) {
  return std::string(1, static_cast<char>('0' + value / 10)) + static_cast<char>('0' + value % 10);
}

}  // namespace

std::string ClockText(int clockMinutes) {
  // Hours and minutes, each as two digits: 375 gives "06:15".
  return TwoDigits(clockMinutes / 60) + ":" + TwoDigits(clockMinutes % 60);
}

void GroundPoints::TakeDial(const AnalemmaticDial& dial, const std::optional<DialScale>& scale) {
  // Without a size the points stay in M, with factor 1.
  const double k = scale ? scale->units : 1;
  std::string suffix;
  if (scale) suffix.append("_").append(GroundUnitSymbol(scale->unit));
  std::string csv = "element,name,part";
  for (const char* axis : {",x", ",y", ",z"}) csv.append(axis).append(suffix);
  csv += "\n";
  const auto row = [&csv](std::string_view element, std::string_view name, double x, double y) {
    csv.append(element).append(",").append(name).append(",0,");
    // The trailing comma leaves z empty.
    csv += points::ShortestNumber(x) + "," + points::ShortestNumber(y) + ",\n";
  };
  const auto placed = [&](std::string_view element, std::string_view name, drawing::Point p) {
    const drawing::Point at = InDrawing(dial, p);
    row(element, name, k * at.x, k * at.y);
  };
  for (const drawing::Point& vertex : dial.ellipse) placed("ellipse", "", vertex);
  row("center", "", 0, 0);
  // One of the size's unit north, whatever M is.
  placed("north", "", {0, 1 / k});
  for (const HourMark& mark : dial.hours) placed("hour", ClockText(mark.clockMinutes), mark.at);
  for (const DateMark& date : dial.dates) placed("date", date.label, {0, date.north});
  bytes_ = std::move(csv);
}

}  // namespace analemmatic
