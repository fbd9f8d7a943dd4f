#include "design/dials/level_marks.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "design/marks/analemma.h"
#include "design/marks/clock_direction.h"
#include "design/marks/date_lines.h"
#include "design/sky/deg_to_rad.h"
#include "design/sky/equation_of_time.h"
#include "design/dials/level_hours.h"
#include "design/marks/nearest_chord.h"
#include "design/marks/nodus.h"
#include "design/marks/mark_placing.h"
#include "design/faces/plate_edge.h"
#include "design/faces/plate_geometry.h"
#include "design/faces/style_feet.h"
#include "drawing/decimal_digits.h"
#include "drawing/text_style.h"

namespace design {
namespace {

using drawing::MarkKind;
using drawing::Point;

// The nodus's circle on the profile, and its caption's two lines under the
// profile's own captions.
constexpr double kNodusRadius = 0.02;
constexpr double kCaptionX = 2.5;
constexpr double kCaptionY = -0.6;
constexpr double kCaptionLineStep = 0.07;
// The analemma's tick reaches this far to each side of the curve.
constexpr double kTickHalf = 0.012;
// A second numeral is tried from this far inside the plate's edge inward.
constexpr double kNumeralFirstInset = 0.05;
constexpr double kNumeralLastInset = 0.45;
constexpr double kNumeralInsetStep = 0.005;


double LengthOf(const std::vector<Polyline>& chains) {
  double length = 0;
  for (const Polyline& chain : chains) {
    for (std::size_t i = 1; i < chain.size(); ++i) {
      length += std::hypot(chain[i].x - chain[i - 1].x, chain[i].y - chain[i - 1].y);
    }
  }
  return length;
}

}  // namespace

// Every line, then the labels, the shortest line's first: it has the
// least room, and a longer line's label can move along it.
bool DrawDateLines(PlacedTexts& sink, DateLineSet set, const DateLineOf& lineOf,
                   const LabelAreas& areas) {
  struct Drawn {
    DateLineEntry date;
    std::vector<Polyline> chains;
    double length;
  };
  std::vector<Drawn> lines;
  for (const DateLineEntry& date : DateLineEntries(set)) {
    std::vector<Polyline> chains = lineOf(date.declination);
    if (chains.empty()) continue;
    const double length = LengthOf(chains);
    lines.push_back({date, std::move(chains), length});
  }
  const auto kindOf = [](const DateLineEntry& date) {
    return date.half == YearHalf::Second ? MarkKind::DatesSecondHalf : MarkKind::DatesFirstHalf;
  };
  for (const Drawn& line : lines) {
    sink.SetLineMeaning(drawing::LineMeaning::Dates(line.date.label));
    DrawChains(sink, kindOf(line.date), line.chains);
  }
  sink.SetLineMeaning({});
  std::stable_sort(lines.begin(), lines.end(),
                   [](const Drawn& a, const Drawn& b) { return a.length < b.length; });
  for (const Drawn& line : lines) {
    LabelAlong(sink, kindOf(line.date), line.date.label, line.chains,
               line.date.half == YearHalf::Second, areas);
  }
  return !lines.empty();
}

namespace {

// A length in the caption: gnomon lengths to four decimals, or at the
// printed gnomon length in its unit.
std::string CaptionLength(double units, const std::optional<drawing::PrintLength>& gnomon) {
  if (!gnomon) return drawing::FormatFixed(units, 4);
  const int decimals = gnomon->unit == drawing::LengthUnit::Inch ? 3 : 2;
  return drawing::FormatFixed(units * gnomon->value, decimals) + " " +
         std::string(drawing::UnitSymbol(gnomon->unit));
}

// The nodus on the profile's hypotenuse, (2 + S, S tan|latitude|), and
// where to put it on the real gnomon.
void DrawNodus(PlacedTexts& sink, double latitude, double nodus,
               const std::optional<drawing::PrintLength>& gnomon) {
  const double height = nodus * std::tan(std::fabs(latitude) * DegToRad);
  sink.AddMarkCircle(MarkKind::Nodus, 2 + nodus, height, kNodusRadius);
  const std::string unit = gnomon ? "" : " (gnomon lengths)";
  sink.AddMarkText(MarkKind::Nodus, "Nodus: " + CaptionLength(nodus, gnomon) + " from the foot,",
                   0, kCaptionX, kCaptionY);
  sink.AddMarkText(MarkKind::Nodus,
                   CaptionLength(height, gnomon) + " above the plate" + unit, 0, kCaptionX,
                   kCaptionY - kCaptionLineStep);
}

// The other clock's number on each hour line, inside the plate on the
// line itself and turned as the hour's own number, as near the edge as
// it finds room.
void DrawDualNumerals(PlacedTexts& sink, double latitude, double longitude, const DialZone& zone,
                      double thickness) {
  const double correction = LongitudeCorrection(zone, longitude);
  const NightWindow night = NightWindowFor(latitude);
  for (int hour = 0; hour < 24; ++hour) {
    const double H = ClockDirection(hour, correction, latitude);
    if (!night.Shows(H)) continue;
    const double theta = DialAngle(H, latitude);
    const std::vector<double> feet = StyleFeet(H, thickness);
    const Point first = EndOnPlateEdge(feet.front(), theta);
    const Point last = EndOnPlateEdge(feet.back(), theta);
    const Point end{(first.x + last.x) / 2, (first.y + last.y) / 2};
    const double footX = (feet.front() + feet.back()) / 2;
    const double length = std::hypot(end.x - footX, end.y);
    const Point inward{(footX - end.x) / length, -end.y / length};
    const double rotation = PlaceHourNumber(end).rotation;
    const std::string text = OtherClockNumber(hour, zone);
    for (double inset = kNumeralFirstInset; inset <= kNumeralLastInset;
         inset += kNumeralInsetStep) {
      const Point centre{end.x + inset * inward.x, end.y + inset * inward.y};
      if (TryMarkText(sink, MarkKind::DualNumerals, text, rotation, centre, HorizontalPlateRect())) break;
    }
  }
}

// A tick across the analemma at each of its month `marks`; on `labelled`
// analemmas the month's name beside it. Nothing leaves `plate`.
void DrawMonthMarks(PlacedTexts& sink, const std::vector<MonthMark>& marks,
                    const std::vector<Polyline>& chains, bool labelled, const PlateRect& plate) {
  for (const MonthMark& mark : marks) {
    // The curve's direction there, from its own chords, which lie within
    // kChordTolerance of it.
    const std::optional<Point> along = NearestChordDirection(chains, mark.point);
    if (!along) continue;
    const Point across{-along->y, along->x};
    const Point from{mark.point.x - kTickHalf * across.x, mark.point.y - kTickHalf * across.y};
    const Point to{mark.point.x + kTickHalf * across.x, mark.point.y + kTickHalf * across.y};
    // Nothing of the marks leaves the plate: a tick at its very edge is
    // left out.
    if (!plate.Holds(from) || !plate.Holds(to)) continue;
    sink.AddMarkLine(MarkKind::Analemma, from.x, from.y, to.x, to.y);
    if (!labelled) continue;
    const std::string name = mark.label.substr(0, 3);
    bool placed = false;
    for (double distance = 2 * kTickHalf; !placed && distance < 0.1; distance += 0.005) {
      for (const double side : {1.0, -1.0}) {
        const Point centre{mark.point.x + side * distance * across.x,
                           mark.point.y + side * distance * across.y};
        if (TryMarkText(sink, MarkKind::Analemma, name, 0, centre, plate)) {
          placed = true;
          break;
        }
      }
    }
  }
}

void DrawAnalemmas(PlacedTexts& sink, const AnalemmaSite& site, AnalemmaTimes times) {
  // At the equator the style lies on the plate: the nodus casts no figure.
  if (site.latitude == 0) return;
  std::vector<int> hours;
  if (times == AnalemmaTimes::Noon) {
    hours.push_back(12);
  } else {
    const double correction = LongitudeCorrection(site.zone, site.longitude);
    const NightWindow night = NightWindowFor(site.latitude);
    for (int hour = 0; hour < 24; ++hour) {
      if (night.Shows(ClockDirection(hour, correction, site.latitude))) hours.push_back(hour);
    }
  }
  DrawAnalemmasOn(sink, site, LevelCastFace(site.latitude, site.nodus, site.thickness), hours);
}

}  // namespace

void DrawAnalemmasOn(PlacedTexts& sink, const AnalemmaSite& site, const CastFace& face,
                     const std::vector<int>& hours) {
  std::vector<std::vector<Polyline>> figures;
  for (const int hour : hours) {
    figures.push_back(AnalemmaOn(site, face, hour));
    sink.SetLineMeaning(drawing::LineMeaning::Analemma(hour, 0));
    DrawChains(sink, MarkKind::Analemma, figures.back());
  }
  sink.SetLineMeaning({});
  // One set of month names is enough to read every figure's ticks by:
  // noon's, whose figure stands clearest.
  for (std::size_t i = 0; i < hours.size(); ++i) {
    DrawMonthMarks(sink, AnalemmaMonthMarksOn(site, face, hours[i]), figures[i], hours[i] == 12,
                   face.plate);
  }
}

bool WantsDialMarks(const DialOptions& options) {
  return options.dateLines || options.nodus || options.analemma != AnalemmaTimes::None ||
         options.dualNumerals;
}

bool ClockMarksApply(const DialZone& zone) {
  return zone.kind != DialZone::Kind::LocalApparentTime;
}

double NodusOf(double latitude, const DialOptions& options) {
  if (options.nodus) return *options.nodus;
  std::vector<double> declinations;
  const DateLineSet set = options.dateLines.value_or(DateLineSet::Solstices);
  for (const DateLineEntry& date : DateLineEntries(set)) {
    declinations.push_back(date.declination);
  }
  return DefaultNodus(latitude, declinations);
}

std::string OtherClockNumber(int hour, const DialZone& zone) {
  constexpr int kMinutesPerDay = 24 * DialZone::kMinutesPerHour;
  const int shift = zone.daylightSaving ? -zone.summerShiftMinutes : zone.summerShiftMinutes;
  const int minutes = ((hour * DialZone::kMinutesPerHour + shift) % kMinutesPerDay + kMinutesPerDay) %
                      kMinutesPerDay;
  const std::string number = HourNumber(minutes / DialZone::kMinutesPerHour);
  const int past = minutes % DialZone::kMinutesPerHour;
  if (past == 0) return number;
  return number + (past < 10 ? ":0" : ":") + std::to_string(past);
}

bool HasNodus(const DialZone& zone, const DialOptions& options) {
  const bool analemma = options.analemma != AnalemmaTimes::None && ClockMarksApply(zone);
  return options.nodus || options.dateLines || analemma;
}

std::vector<std::string> DrawDialMarks(PlacedTexts& sink, double latitude, double longitude,
                                       const DialZone& zone, const DialOptions& options) {
  std::vector<std::string> notes;
  const bool analemma = options.analemma != AnalemmaTimes::None && ClockMarksApply(zone);
  const double nodus = NodusOf(latitude, options);
  if (HasNodus(zone, options)) DrawNodus(sink, latitude, nodus, options.gnomonLength);
  // The date labels first: a short line near the plate's edge leaves them
  // little room, and the numerals may move along their lines.
  // At the equator the style lies on the plate and casts no line at all.
  const DateLineOf lineOf = [&](double declination) {
    return DateLine(latitude, declination, nodus, options.styleThickness);
  };
  if (options.dateLines && !DrawDateLines(sink, *options.dateLines, lineOf, LevelLabelAreas()) &&
      latitude != 0) {
    notes.push_back(kNoDateLineOnThePlate);
  }
  if (options.dualNumerals && ClockMarksApply(zone)) {
    DrawDualNumerals(sink, latitude, longitude, zone, options.styleThickness);
  }
  if (analemma) {
    DrawAnalemmas(sink, {latitude, longitude, zone, nodus, options.styleThickness},
                  options.analemma);
  }
  return notes;
}

}  // namespace design
