#include "design/dials/plane_drawing.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "design/sky/deg_to_rad.h"
#include "design/dials/level_hours.h"
#include "design/faces/plate_edge.h"
#include "design/faces/shadow_bearing.h"
#include "design/marks/sub_hour_lines.h"
#include "drawing/angle_text.h"
#include "drawing/decimal_digits.h"
#include "drawing/text_style.h"

namespace design {
namespace {

using drawing::Point;

// Hour numbers stand this far outside the plate's edge, as on the level
// dial.
constexpr double kNumberGap = 0.09;
// The gnomon's template stands this far below the plate, its captions
// under it a line apart; the angle table this far right of the plate.
constexpr double kTemplateBelow = 1.4;
constexpr double kCaptionStep = 0.2;
constexpr double kTableRight = 0.6;
constexpr double kTableValueX = 0.75;
constexpr double kRowStep = 0.1;
constexpr double kArcRadius = 0.15;
constexpr double kNodusRadius = 0.02;
constexpr double kNodusLineStep = 0.07;
// The substyle's label stands this far along it and beside it.
constexpr double kLabelAlong = 0.7;
constexpr double kLabelBeside = 0.06;
// The least length of a cut template along the substyle, gnomon heights.
constexpr double kShortestTemplate = 1;
// Lines closer than this, degrees, are one line.
constexpr double kSameLine = 1e-9;

void DrawPlate(drawing::DrawingSink& sink, const PlateRect& r) {
  sink.AddLine(r.left, r.bottom, r.right, r.bottom);
  sink.AddLine(r.right, r.bottom, r.right, r.top);
  sink.AddLine(r.right, r.top, r.left, r.top);
  sink.AddLine(r.left, r.top, r.left, r.bottom);
}

void DrawHours(drawing::DrawingSink& sink, const PlaneDial& dial) {
  for (const PlaneHour& hour : dial.hours) {
    if (hour.parts.empty()) continue;
    sink.SetLineMeaning(drawing::LineMeaning::ClockTime(hour.hour, 0));
    for (const PlateSegment& s : hour.parts) sink.AddLine(s.from.x, s.from.y, s.to.x, s.to.y);
    sink.SetLineMeaning({});
    const HourNumberPlace number = PlaceNumberOutside(hour);
    sink.AddText(HourNumber(hour.hour), number.rotation, number.point.x, number.point.y);
  }
  for (const PlaneHour& hour : dial.subHours) {
    // A ray from the centre starts part of the way out, as on the level
    // dial; parallel lines run the whole plate.
    const double start = hour.line->whole ? 0 : SubHourLineStart(hour.minute);
    sink.SetLineMeaning(drawing::LineMeaning::ClockTime(hour.hour, hour.minute));
    for (const PlateSegment& s : hour.parts) {
      sink.AddSubHourLine(s.from.x + start * (s.to.x - s.from.x),
                          s.from.y + start * (s.to.y - s.from.y), s.to.x, s.to.y);
    }
    sink.SetLineMeaning({});
  }
}

// The substyle, named where it is not the noon line.
void DrawSubstyle(drawing::DrawingSink& sink, const PlaneDial& dial) {
  if (!dial.substyle) return;
  const PlateSegment& s = *dial.substyle;
  sink.AddLine(s.from.x, s.from.y, s.to.x, s.to.y);
  if (AngleBetweenLines(dial.style.substyle, dial.noon) < kSameLine) return;
  const Point u = dial.style.substyle;
  double rotation = FaceAngle(u);
  if (rotation > 90 && rotation <= 270) rotation -= 180;
  const Point at{s.from.x + kLabelAlong * (s.to.x - s.from.x) - kLabelBeside * u.y,
                 s.from.y + kLabelAlong * (s.to.y - s.from.y) + kLabelBeside * u.x};
  sink.AddText("Substyle", rotation, at.x, at.y);
}

// Where along the substyle the template starts: where the substyle enters
// the plate, but at least kShortestTemplate before the far end's foot (a
// plate that lies beyond the far end still needs a gnomon to hold it up
// over the shadows).
double TemplateFrom(const PlaneDial& dial) {
  const double reach = std::hypot(dial.style.end.x, dial.style.end.y);
  return std::clamp(dial.gnomonFrom, 0.0, std::max(0.0, reach - kShortestTemplate));
}

// The template's base starts at the plate's left edge, this far below it.
Point TemplateOrigin(const PlaneDial& dial) {
  return {dial.plate.rect.left, dial.plate.rect.bottom - kTemplateBelow};
}

// The gnomon as it is cut out, its base on a level line from (x, y): the
// triangle under the style from the centre to the far end, cut where the
// substyle enters the plate; a fin's rectangle; a rod square to the face.
void DrawTemplate(drawing::DrawingSink& sink, const PlaneDial& dial, double x, double y) {
  const PlaneStyle& style = dial.style;
  if (style.parallel) {
    sink.AddLine(x, y, x + 1, y);
    sink.AddLine(x + 1, y, x + 1, y + 1);
    sink.AddLine(x + 1, y + 1, x, y + 1);
    sink.AddLine(x, y + 1, x, y);
    return;
  }
  if (style.substyle.x == 0 && style.substyle.y == 0) {
    sink.AddLine(x - 0.2, y, x + 0.2, y);
    sink.AddLine(x, y, x, y + 1);
    return;
  }
  const double reach = std::hypot(style.end.x, style.end.y);
  const double from = TemplateFrom(dial);
  const double slope = std::tan(style.height * DegToRad);
  const double length = reach - from;
  sink.AddLine(x, y, x + length, y);
  sink.AddLine(x + length, y, x + length, y + 1);
  sink.AddLine(x, y + from * slope, x + length, y + 1);
  if (from > 0) {
    sink.AddLine(x, y, x, y + from * slope);
  } else {
    sink.AddArc(x, y, kArcRadius, 0, style.height);
  }
}

std::string PlaneCaption(const FaceOrientation& o) {
  return "Facing " + drawing::FormatDegrees(o.facing) + " (" +
         std::string(NearestCompassPoint(o.facing)) + "), tilt " + drawing::FormatDegrees(o.tilt);
}

// Where the centre lies from the plate's nearest corner.
std::string CentreCaption(const PlateRect& r, const std::optional<drawing::PrintLength>& gnomon) {
  const bool right = std::fabs(r.right) < std::fabs(r.left);
  const bool top = std::fabs(r.top) < std::fabs(r.bottom);
  const double dx = -(right ? r.right : r.left);
  const double dy = -(top ? r.top : r.bottom);
  return "Centre off the plate: " + CaptionLength(std::fabs(dx), gnomon) +
         (dx < 0 ? " left" : " right") + ", " + CaptionLength(std::fabs(dy), gnomon) +
         (dy < 0 ? " below" : " above") + " its " + (top ? "top " : "bottom ") +
         (right ? "right" : "left") + " corner";
}

// Returns the height of the last caption's line.
double DrawCaptions(drawing::DrawingSink& sink, const PlaneDial& dial, double x, double y,
                  const std::optional<drawing::PrintLength>& gnomon,
                  const std::optional<double>& nodus) {
  const PlaneStyle& style = dial.style;
  std::vector<std::string> lines;
  lines.push_back(style.parallel ? "Gnomon: a fin, its edge 1 above the face" : "Gnomon");
  lines.push_back("Angle = " + drawing::FormatDegrees(style.height));
  if (style.substyle.x != 0 || style.substyle.y != 0) {
    lines.push_back("Substyle " + drawing::FormatDegrees(AngleBetweenLines(style.substyle, dial.noon)) +
                    " from the noon line, " +
                    drawing::FormatDegrees(AngleBetweenLines(style.substyle, {0, 1})) +
                    " from the vertical");
  }
  lines.push_back(PlaneCaption(dial.orientation));
  if (!style.parallel && !dial.plate.holdsCentre) {
    lines.push_back(CentreCaption(dial.plate.rect, gnomon));
  }
  for (const std::string& line : lines) {
    y -= kCaptionStep;
    sink.AddText(line, 0, x, y);
  }
  if (!nodus) return y;
  const Point on = StyleOnTemplate(dial, *nodus);
  sink.AddMarkCircle(drawing::MarkKind::Nodus, on.x, on.y, kNodusRadius);
  const std::string unit = gnomon ? "" : " (gnomon heights)";
  const FacePoint at = dial.style.InFace(dial.style.PointAt(*nodus));
  const double along = std::hypot(at.x - dial.style.foot.x, at.y - dial.style.foot.y);
  y -= kCaptionStep;
  sink.AddMarkText(drawing::MarkKind::Nodus,
                   "Nodus: " + CaptionLength(*nodus, gnomon) + " above the face" + unit + ",", 0, x,
                   y);
  sink.AddMarkText(drawing::MarkKind::Nodus,
                   "over the substyle " + CaptionLength(along, gnomon) +
                       (dial.style.parallel ? " from the origin" : " from the centre"),
                   0, x, y - kNodusLineStep);
  return y - kNodusLineStep;
}

// As clocks say it: midnight is 12 am, noon 12 pm.
std::string RowLabel(const PlaneHour& hour) {
  const int h = hour.hour;
  const int onTheClock = h % 12 == 0 ? 12 : h % 12;
  return std::to_string(onTheClock) + (h < 12 ? " am" : " pm");
}

void DrawAngleTable(drawing::DrawingSink& sink, const PlaneDial& dial) {
  const Point origin = AngleTableOrigin(dial);
  const double x = origin.x;
  double y = origin.y;
  for (const PlaneHour& hour : dial.hours) {
    sink.AddText(RowLabel(hour), 0, x, y);
    sink.AddText(AngleTableEntry(dial, hour), 0, x + kTableValueX, y);
    y -= kRowStep;
  }
}

}  // namespace

HourNumberPlace PlaceNumberOutside(const PlaneHour& hour) {
  const PlateSegment& first = hour.parts.front();
  const PlateSegment& last = hour.parts.back();
  // A split pair's number stands between its two lines' ends on their edge.
  Point at = first.to;
  if (last.toSide == first.toSide) {
    at = {(first.to.x + last.to.x) / 2, (first.to.y + last.to.y) / 2};
  }
  double rotation = 0;
  switch (first.toSide) {
    case PlateSide::Right:
      at.x += kNumberGap;
      rotation = 90;
      break;
    case PlateSide::Left:
      at.x -= kNumberGap;
      rotation = 270;
      break;
    case PlateSide::Top:
      // Upright, in the box a number turned over would fill.
      at.y += kNumberGap - drawing::kTextHeight;
      break;
    case PlateSide::Bottom:
    case PlateSide::Inside:
      at.y -= kNumberGap;
      break;
  }
  return {at, rotation};
}

Point AngleTableOrigin(const PlaneDial& dial) {
  return {dial.plate.rect.right + kTableRight, dial.plate.rect.top};
}

std::string CaptionLength(double units, const std::optional<drawing::PrintLength>& gnomon) {
  if (!gnomon) return drawing::FormatFixed(units, 4);
  const int decimals = gnomon->unit == drawing::LengthUnit::Inch ? 3 : 2;
  return drawing::FormatFixed(units * gnomon->value, decimals) + " " +
         std::string(drawing::UnitSymbol(gnomon->unit));
}

std::string AngleTableEntry(const PlaneDial& dial, const PlaneHour& hour) {
  if (hour.parts.empty()) return "off the plate";
  const FaceLine& line = *hour.line;
  if (!line.whole) return drawing::FormatDegrees(FaceAngle(line.direction));
  const Point u = dial.style.substyle;
  return drawing::FormatFixed(u.x * line.through.y - u.y * line.through.x, 4);
}

double LowestNodusOnTemplate(const PlaneDial& dial) {
  const PlaneStyle& style = dial.style;
  if (style.parallel || (style.substyle.x == 0 && style.substyle.y == 0)) return 0;
  return TemplateFrom(dial) / std::hypot(style.end.x, style.end.y);
}

Point StyleOnTemplate(const PlaneDial& dial, double share) {
  const Point o = TemplateOrigin(dial);
  const PlaneStyle& style = dial.style;
  if (style.parallel) return {o.x + share, o.y + 1};
  const double reach = std::hypot(style.end.x, style.end.y);
  return {o.x + share * reach - TemplateFrom(dial), o.y + share};
}

double DrawPlaneDial(drawing::DrawingSink& sink, const PlaneDial& dial,
                   const std::optional<drawing::PrintLength>& gnomonLength,
                   const std::optional<double>& nodus) {
  const PlateRect& plate = dial.plate.rect;
  DrawPlate(sink, plate);
  DrawSubstyle(sink, dial);
  DrawHours(sink, dial);
  const Point origin = TemplateOrigin(dial);
  DrawTemplate(sink, dial, origin.x, origin.y);
  const double captionsEnd =
      DrawCaptions(sink, dial, (plate.left + plate.right) / 2, origin.y, gnomonLength, nodus);
  DrawAngleTable(sink, dial);
  return captionsEnd;
}

}  // namespace design
