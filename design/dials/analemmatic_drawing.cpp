#include "design/dials/analemmatic_drawing.h"

#include <cmath>

#include "design/sky/deg_to_rad.h"
#include "design/dials/level_marks.h"
#include "design/dials/level_hours.h"
#include "design/marks/site_caption.h"
#include "drawing/text_outline.h"
#include "drawing/text_style.h"

namespace analemmatic {
namespace {

using design::DegToRad;
using drawing::MarkKind;
using drawing::Point;

constexpr double kMarkRadius = 0.015;
constexpr double kTickHalf = 0.02;
constexpr double kScaleTickHalf = 0.03;
// Between a mark and its number, a tick and its label.
constexpr double kLabelGap = 0.03;
// The least flattening the numbers are set out by, so that a flat ellipse
// at the equator still has them beside their marks, not on its line.
constexpr double kLeastFlattening = 0.3;
constexpr double kArrowX = 1.4;
constexpr double kArrowHalf = 0.15;
constexpr double kArrowHead = 0.05;
constexpr double kCaptionStep = 0.1;
constexpr double kCaptionGap = 0.35;
constexpr double kShortScale = 0.05;
// Texts may stand anywhere; only their neighbours are in the way.
constexpr design::PlateRect kAnywhere{-1e6, 1e6, -1e6, 1e6};

double Flip(const AnalemmaticDial& dial) { return dial.latitude < 0 ? -1.0 : 1.0; }

// The half-width of a text's box along the unit direction `along`.
double HalfExtent(const std::string& text, double height, Point along) {
  const drawing::OutlineBox box = drawing::BoxOf(drawing::OutlineOfText(text, height, 0, 0, 0));
  return std::fabs(along.x) * (box.right - box.left) / 2 +
         std::fabs(along.y) * (box.top - box.bottom) / 2;
}

// The insertion point of an upright text whose box is centred on `centre`.
Point Inserted(Point centre, double height) {
  return drawing::InsertionForCentre(centre, height, drawing::TextTurn(0));
}

// The direction out of the ellipse at a mark, in the drawing.
Point Outward(const AnalemmaticDial& dial, double hourAngle) {
  const double b = std::max(std::fabs(std::sin(dial.latitude * DegToRad)), kLeastFlattening);
  const Point out{Flip(dial) * b * std::sin(hourAngle * DegToRad), std::cos(hourAngle * DegToRad)};
  const double length = std::hypot(out.x, out.y);
  return {out.x / length, out.y / length};
}

void DrawHourMark(design::PlacedTexts& sink, const AnalemmaticDial& dial, const HourMark& mark,
                  bool dualNumerals) {
  const Point at = InDrawing(dial, mark.at);
  const Point out = Outward(dial, mark.hourAngle);
  if (!mark.WholeHour()) {
    sink.AddSubHourLine(at.x - kTickHalf * out.x, at.y - kTickHalf * out.y,
                        at.x + kTickHalf * out.x, at.y + kTickHalf * out.y);
    return;
  }
  const int hour = mark.clockMinutes / 60;
  sink.AddArc(at.x, at.y, kMarkRadius, 0, 360);
  const std::string number = design::HourNumber(hour);
  const double reach = kLabelGap + HalfExtent(number, drawing::kTextHeight, out);
  const Point centre{at.x + reach * out.x, at.y + reach * out.y};
  const Point text = Inserted(centre, drawing::kTextHeight);
  sink.AddText(number, 0, text.x, text.y);
  if (!dualNumerals) return;
  const std::string other = design::OtherClockNumber(hour, dial.zone);
  const double further = reach + HalfExtent(number, drawing::kTextHeight, out) + kLabelGap +
                         HalfExtent(other, drawing::kMarkTextHeight, out);
  const Point second =
      Inserted({at.x + further * out.x, at.y + further * out.y}, drawing::kMarkTextHeight);
  sink.AddMarkText(MarkKind::DualNumerals, other, 0, second.x, second.y);
}

// Whether a text's box meets one of the ellipse's chords or an hour
// mark's circle.
bool OnTheEllipse(const AnalemmaticDial& dial, const drawing::TextOutline& outline) {
  const drawing::OutlineBox box = drawing::BoxOf(outline);
  const auto inside = [&box](Point p, double margin) {
    return p.x >= box.left - margin && p.x <= box.right + margin && p.y >= box.bottom - margin &&
           p.y <= box.top + margin;
  };
  for (const HourMark& mark : dial.hours) {
    if (inside(InDrawing(dial, mark.at), kMarkRadius)) return true;
  }
  // The chords are short beside a text, so a box that none of their ends
  // nor middles enters keeps clear of them.
  for (std::size_t i = 1; i < dial.ellipse.size(); ++i) {
    const Point a = InDrawing(dial, dial.ellipse[i - 1]);
    const Point b = InDrawing(dial, dial.ellipse[i]);
    if (inside(a, 0) || inside({(a.x + b.x) / 2, (a.y + b.y) / 2}, 0)) return true;
  }
  return false;
}

// A date's label beside its tick, on its half's side of the scale, moved
// out past any text or mark it would cover, and above or below the tick
// where the ellipse runs along it.
void DrawDateLabel(design::PlacedTexts& sink, const AnalemmaticDial& dial, const DateMark& date,
                   double y) {
  const double side = date.half == design::YearHalf::Second ? 1 : -1;
  const double halfWidth = HalfExtent(date.label, drawing::kMarkTextHeight, {1, 0});
  const MarkKind kind =
      date.half == design::YearHalf::Second ? MarkKind::DatesSecondHalf : MarkKind::DatesFirstHalf;
  const double rise = 1.2 * drawing::kMarkTextHeight;
  constexpr int kTries = 100;
  for (int tried = 0; tried < kTries; ++tried) {
    const double reach = kScaleTickHalf + kLabelGap + halfWidth + tried * kLabelGap;
    for (const double shift : {0.0, rise, -rise}) {
      const Point text = Inserted({side * reach, y + shift}, drawing::kMarkTextHeight);
      const drawing::TextOutline outline =
          drawing::OutlineOfText(date.label, drawing::kMarkTextHeight, 0, text.x, text.y);
      if (sink.Fits(outline, kAnywhere) && !OnTheEllipse(dial, outline)) {
        sink.AddMarkText(kind, date.label, 0, text.x, text.y);
        return;
      }
    }
  }
  const Point text =
      Inserted({side * (kScaleTickHalf + kLabelGap + halfWidth), y}, drawing::kMarkTextHeight);
  sink.AddMarkText(kind, date.label, 0, text.x, text.y);
}

void DrawDateScale(design::PlacedTexts& sink, const AnalemmaticDial& dial) {
  const double f = Flip(dial);
  sink.AddLine(0, f * dial.scaleSouth, 0, f * dial.scaleNorth);
  for (const DateMark& date : dial.dates) {
    const MarkKind kind = date.half == design::YearHalf::Second ? MarkKind::DatesSecondHalf
                                                                : MarkKind::DatesFirstHalf;
    const double y = f * date.north;
    sink.AddMarkLine(kind, -kScaleTickHalf, y, kScaleTickHalf, y);
  }
  for (const DateMark& date : dial.dates) DrawDateLabel(sink, dial, date, f * date.north);
}

// An arrow toward true north, "N" beyond its point.
void DrawNorthArrow(design::PlacedTexts& sink, const AnalemmaticDial& dial) {
  const double f = Flip(dial);
  const double tip = f * kArrowHalf;
  sink.AddLine(kArrowX, -tip, kArrowX, tip);
  sink.AddLine(kArrowX, tip, kArrowX - kArrowHead / 2, tip - f * kArrowHead);
  sink.AddLine(kArrowX, tip, kArrowX + kArrowHead / 2, tip - f * kArrowHead);
  const double reach = kLabelGap + HalfExtent("N", drawing::kTextHeight, {0, 1});
  const Point text = Inserted({kArrowX, tip + f * reach}, drawing::kTextHeight);
  sink.AddText("N", 0, text.x, text.y);
}

std::vector<std::string> CaptionLines(const AnalemmaticDial& dial, const DrawingWords& words) {
  std::string site =
      design::SiteCaptionText(dial.latitude, dial.longitude, dial.zone, words.placeLabel);
  if (dial.zone.kind == design::DialZone::Kind::LocalApparentTime) {
    site += "  local apparent time";
  }
  std::vector<std::string> lines{site};
  std::string size = "Analemmatic dial";
  if (words.width) size += ", ellipse " + *words.width + " wide";
  if (words.personHeight) size += ", for a person " + *words.personHeight + " tall";
  lines.push_back(size);
  return lines;
}

double LowestY(const AnalemmaticDial& dial) {
  const double f = Flip(dial);
  return std::min(
      {-std::fabs(std::sin(dial.latitude * DegToRad)), f * dial.scaleSouth, f * dial.scaleNorth});
}

}  // namespace

Point InDrawing(const AnalemmaticDial& dial, Point trueEastNorth) {
  const double f = Flip(dial);
  return {f * trueEastNorth.x, f * trueEastNorth.y};
}

void DrawAnalemmaticDial(design::PlacedTexts& sink, const AnalemmaticDial& dial,
                         const DrawingWords& words) {
  for (std::size_t i = 1; i < dial.ellipse.size(); ++i) {
    const Point a = InDrawing(dial, dial.ellipse[i - 1]);
    const Point b = InDrawing(dial, dial.ellipse[i]);
    sink.AddLine(a.x, a.y, b.x, b.y);
  }
  for (const HourMark& mark : dial.hours) DrawHourMark(sink, dial, mark, words.dualNumerals);
  DrawDateScale(sink, dial);
  DrawNorthArrow(sink, dial);

  std::vector<std::string> lines = CaptionLines(dial, words);
  if (dial.scaleNorth - dial.scaleSouth < kShortScale) {
    lines.push_back(kShortScaleNote);
  }
  double y = LowestY(dial) - kCaptionGap;
  for (const std::string& line : lines) {
    sink.AddText(line, 0, 0, y);
    y -= kCaptionStep;
  }
}

}  // namespace analemmatic
