#include "design/dials/plane_marks.h"

#include <algorithm>
#include <cmath>

#include "design/marks/analemma.h"
#include "design/marks/correction_table.h"
#include "design/marks/date_lines.h"
#include "design/sky/declination_sets.h"
#include "design/sky/deg_to_rad.h"
#include "design/dials/level_marks.h"
#include "design/marks/mark_placing.h"
#include "design/dials/plane_drawing.h"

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
    const Point end{(first.to.x + last.to.x) / 2, (first.to.y + last.to.y) / 2};
    const Point from{(first.from.x + last.from.x) / 2, (first.from.y + last.from.y) / 2};
    const double length = std::hypot(from.x - end.x, from.y - end.y);
    if (length == 0) continue;
    const Point inward{(from.x - end.x) / length, (from.y - end.y) / length};
    const double rotation = PlaceNumberOutside(hour).rotation;
    const std::string text = OtherClockNumber(hour.hour, zone);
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

// Every shadow cast from kPlateSunHeight or more above the face lies
// within the nodus's height over this of its foot.
const double kFarthestUsefulShadow = 1 / std::tan(kPlateSunHeight * DegToRad);

// The points of `pieces` cast by a sun kPlateSunHeight or more above the
// face from the nodus at `nodus` (or beside it, on a thick style: its
// edges stand too close to it to matter here), with the next vertex each
// side of them, so that the chord on which the sun sinks below that height
// is held too.
void TakeHighSunPoints(const std::vector<Polyline>& pieces, const Plane& face, const Vec3& nodus,
                       std::vector<Point>& into) {
  const double least = std::sin(kPlateSunHeight * DegToRad);
  const auto high = [&](const Point& p) {
    const Vec3 ray = nodus - (p.x * face.xAxis + p.y * face.yAxis);
    return Dot(ray, face.normal) >= least * std::sqrt(Dot(ray, ray));
  };
  for (const Polyline& piece : pieces) {
    for (std::size_t i = 0; i < piece.size(); ++i) {
      const bool beside =
          (i > 0 && high(piece[i - 1])) || (i + 1 < piece.size() && high(piece[i + 1]));
      if (beside || high(piece[i])) into.push_back(piece[i]);
    }
  }
}

}  // namespace

std::vector<Point> MarkPointsToHold(const PlaneDial& dial, double latitude, double longitude,
                                    const DialZone& zone, const DialOptions& options) {
  std::vector<Point> points;
  const bool analemma = options.analemma != AnalemmaTimes::None && ClockMarksApply(zone);
  if (!options.dateLines && !analemma) return points;
  const double share = PlaneNodusOf(dial, options);
  CastFace face = PlaneCastFace(dial, share);
  const FacePoint foot = dial.style.InFace(face.nodus);
  const double reach = foot.z * kFarthestUsefulShadow;
  face.plate = {foot.x - reach, foot.x + reach, foot.y - reach, foot.y + reach};
  const bool thick = dial.thickness > 0;
  if (options.dateLines) {
    for (const DateLineEntry& entry : DateLineEntries(*options.dateLines)) {
      TakeHighSunPoints(DateLineOn(face, latitude, entry.declination, thick), face.plane,
                        face.nodus, points);
    }
  }
  if (analemma) {
    for (const PlaneHour& hour : dial.hours) {
      if (options.analemma != AnalemmaTimes::EveryHour && hour.hour != 12) continue;
      TakeHighSunPoints(
          AnalemmaOn({latitude, longitude, zone, share, dial.thickness}, face, hour.hour),
          face.plane, face.nodus, points);
    }
  }
  return points;
}

double PlaneNodusOf(const PlaneDial& dial, const DialOptions& options) {
  return std::max(options.nodus.value_or(1), LowestNodusOnTemplate(dial));
}

CastFace PlaneCastFace(const PlaneDial& dial, double share) {
  const Vec3 nodus = dial.style.PointAt(share);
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
  const double share = PlaneNodusOf(dial, options);
  if (options.nodus && share > *options.nodus) notes.push_back(kNodusRaised);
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
