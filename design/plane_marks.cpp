/*
 * Adds the dial maker's marks to a plane face after its hours: date lines cast through a CastFace
 * built from the style's nodus, a second set of numerals along each hour line, analemmas for the
 * hours asked for, and the correction table beside the angle table. Numerals are placed only where
 * TryMarkText finds room. A date-line set with no line on the plate becomes a note returned to the
 * caller.
 */
#include "design/plane_marks.h"

#include <cmath>

#include "design/analemma.h"
#include "design/correction_table.h"
#include "design/date_lines.h"
#include "design/dial_marks.h"
#include "design/mark_placing.h"
#include "design/plane_drawing.h"

namespace design {
namespace {

using drawing::Point;

// Labels may stand this far outside the plate, as within the level dial's
// border.
constexpr double kBorderGap = 0.1;
// A second numeral is tried from this far inside the plate's edge inward.
constexpr double kNumeralFirstInset = 0.05;
constexpr double kNumeralLastInset = 0.45;
constexpr double kNumeralInsetStep = 0.005;

// The plate itself and a border kBorderGap wider on every side: on a plate from -1 to 1, labels
// may reach from -1.1 to 1.1.
LabelAreas AreasOf(const PlateRect& plate) {
  return {plate,
          {plate.left - kBorderGap, plate.right + kBorderGap, plate.bottom - kBorderGap,
           plate.top + kBorderGap}};
}

// The other clock's number on each hour line, inside the plate on the
// line itself and turned as the hour's own number, as near the edge as it
// finds room.
void DrawDualNumerals(PlacedTexts& sink, const PlaneDial& dial, const DialZone& zone) {
  for (const PlaneHour& hour : dial.hours) {
    if (hour.parts.empty()) continue;
    const PlateSegment& first = hour.parts.front();
    const PlateSegment& last = hour.parts.back();
    // The midpoints of the first and last parts' `to` ends and of their `from` ends stand for the
    // whole line, whether it has one part or several.
    const Point end{(first.to.x + last.to.x) / 2, (first.to.y + last.to.y) / 2};
    const Point from{(first.from.x + last.from.x) / 2, (first.from.y + last.from.y) / 2};
    const double length = std::hypot(from.x - end.x, from.y - end.y);
    if (length == 0) continue;
    const Point inward{(from.x - end.x) / length, (from.y - end.y) / length};
    const double rotation = PlaceNumberOutside(hour).rotation;
    const std::string text = OtherClockNumber(hour.hour, zone);
    // Steps inward 0.005 at a time from 0.05 to 0.45, never past the line's length, and stops at
    // the first place TryMarkText accepts; with no such place the numeral is left out.
    for (double inset = kNumeralFirstInset; inset <= kNumeralLastInset && inset < length;
         inset += kNumeralInsetStep) {
      const Point centre{end.x + inset * inward.x, end.y + inset * inward.y};
      if (TryMarkText(sink, drawing::MarkKind::DualNumerals, text, rotation, centre,
                      dial.plate.rect)) {
        break;
      }
    }
  }
}

}  // namespace

double PlaneNodusOf(const DialOptions& options) { return options.nodus.value_or(1); }

CastFace PlaneCastFace(const PlaneDial& dial, double share) {
  const Vec3 nodus = dial.style.PointAt(share);
  // The thick style's two edges lie half the thickness to either side of the nodus along `across`;
  // with zero thickness all three points coincide.
  const double half = dial.thickness / 2;
  return {dial.style.face,
          dial.plate.rect,
          nodus,
          nodus + (-half) * dial.across,
          nodus + half * dial.across,
          dial.split};
}

std::vector<std::string> DrawPlaneMarks(PlacedTexts& sink, const PlaneDial& dial, double latitude,
                                        double longitude, const DialZone& zone,
                                        const DialOptions& options) {
  std::vector<std::string> notes;
  const double share = PlaneNodusOf(options);
  const CastFace face = PlaneCastFace(dial, share);
  const bool thick = dial.thickness > 0;
  if (options.dateLines) {
    const DateLineOf lineOf = [&](double declination) {
      return DateLineOn(face, latitude, declination, thick);
    };
    if (!DrawDateLines(sink, *options.dateLines, lineOf, AreasOf(dial.plate.rect))) {
      notes.push_back(kNoDateLineOnThePlate);
    }
  }
  if (options.dualNumerals && ClockMarksApply(zone)) DrawDualNumerals(sink, dial, zone);
  if (options.analemma != AnalemmaTimes::None && ClockMarksApply(zone)) {
    std::vector<int> hours;
    for (const PlaneHour& hour : dial.hours) {
      // EveryHour keeps each hour that has a part on the plate; otherwise only noon is kept, and
      // only if its line is drawn.
      const bool wanted = options.analemma == AnalemmaTimes::EveryHour || hour.hour == 12;
      if (wanted && !hour.parts.empty()) hours.push_back(hour.hour);
    }
    DrawAnalemmasOn(sink, {latitude, longitude, zone, share, dial.thickness}, face, hours);
  }
  if (options.tables && options.correctionTable && CorrectionTableApplies(zone)) {
    const Point table = AngleTableOrigin(dial);
    DrawCorrectionTable(sink, {table.x - kCorrectionBesideX, table.y - kCorrectionFirstRowY});
  }
  return notes;
}

}  // namespace design
