/*
 * Draws a line for each `minuteStep` past each hour: its clock time becomes a direction, is
 * skipped in the night window, then becomes an angle on the plate, and a line runs from each style
 * foot toward the plate's edge, starting a share of the way out.
 */
#include "design/marks/sub_hour_lines.h"

#include "design/marks/clock_direction.h"
#include "design/faces/plate_edge.h"
#include "design/faces/style_feet.h"

namespace design {

double SubHourLineStart(int minute) {
  if (minute == 30) return 0.5;
  if (minute % 15 == 0) return 0.65;
  return 0.8;
}

void DrawSubHourLines(drawing::DrawingSink& sink, double latitude, double correction,
                      int minuteStep, double thickness) {
  const NightWindow night = NightWindowFor(latitude);
  for (int hour = 0; hour < 24; ++hour) {
    for (int minute = minuteStep; minute < 60; minute += minuteStep) {
      const double H = ClockDirection(hour + minute / 60.0, correction, latitude);
      if (!night.Shows(H)) continue;
      const double theta = DialAngle(H, latitude);
      const double start = SubHourLineStart(minute);
      sink.SetLineMeaning(drawing::LineMeaning::ClockTime(hour, minute));
      for (const double footX : StyleFeet(H, thickness)) {
        const drawing::Point end = EndOnPlateEdge(footX, theta);
        // The line begins `start` of the way from the foot to the edge's point, so with 0.5 it
        // begins halfway and runs on to the edge.
        sink.AddSubHourLine(footX + start * (end.x - footX), start * end.y, end.x, end.y);
      }
      sink.SetLineMeaning({});
    }
  }
}

}  // namespace design
