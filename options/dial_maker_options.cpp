/*
 * Reads the dial maker's option texts, either into their own values or straight into a
 * DialMakerOptions. Any other text is refused with a UsageError that quotes it through QuotedEcho.
 * Numbers go through from_chars, so "." is the decimal point whatever the locale. ToDialOptions
 * runs later, once the printed gnomon length is known: it turns lengths with units into gnomon
 * lengths and refuses bad values or combinations with a ValueRefusal naming the option.
 * CorrectionCsv writes the correction table for the --eot-csv output.
 */
#include "options/dial_maker_options.h"

#include <charconv>
#include <cmath>
#include <optional>

#include "design/sky/equation_of_time.h"
#include "design/faces/compass_points.h"
#include "design/faces/plate_geometry.h"
#include "options/echo_text.h"
#include "options/options.h"

namespace options {
namespace {

// The only steps --minutes accepts, in the order its message lists them.
constexpr int kMinuteSteps[] = {30, 20, 15, 10, 5};

}  // namespace

int ReadMinuteStep(std::string_view text) {
  if (text == kNoMinutes) return 0;
  int step = 0;
  // The number must use up the whole text, so "15x" or an empty text matches no step. A text such
  // as "7" reads whole but is not in the list, so it also ends in the throw below.
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), step);
  const bool whole = ec == std::errc() && end == text.data() + text.size();
  for (const int allowed : kMinuteSteps) {
    if (whole && step == allowed) return step;
  }
  throw UsageError("--minutes takes 30, 20, 15, 10, 5 or off, not " + QuotedEcho(text));
}

std::optional<design::DateLineSet> ReadDateLines(std::string_view text) {
  if (text == kNoDateLines) return std::nullopt;
  if (text == "solstices") return design::DateLineSet::Solstices;
  if (text == "zodiac") return design::DateLineSet::Zodiac;
  if (text == "months") return design::DateLineSet::Months;
  throw UsageError("--date-lines takes solstices, zodiac, months or off, not " +
                   QuotedEcho(text));
}

design::AnalemmaTimes ReadAnalemma(std::string_view text) {
  // An empty value reads as noon, the same as "noon".
  if (text.empty() || text == "noon") return design::AnalemmaTimes::Noon;
  if (text == "hours") return design::AnalemmaTimes::EveryHour;
  if (text == kNoAnalemma) return design::AnalemmaTimes::None;
  throw UsageError("--analemma takes noon, hours or off, not " + QuotedEcho(text));
}

namespace {

// A finite number and nothing after it, read with "." whatever the locale.
std::optional<double> ReadNumber(std::string_view text) {
  double value = 0;
  const char* last = text.data() + text.size();
  const auto [end, ec] = std::from_chars(text.data(), last, value);
  // from_chars accepts "inf" and "nan", so isfinite is what refuses them. A leading "+" or space
  // is not read at all, so such a text fails here.
  if (ec != std::errc() || end != last || !std::isfinite(value)) return std::nullopt;
  return value;
}

}  // namespace

std::optional<double> ReadFacing(std::string_view text) {
  if (text == kFacingChosenByItself) return std::nullopt;
  for (std::size_t i = 0; i < std::size(design::kCompassPoints); ++i) {
    // The index in the compass points becomes the bearing at 22.5 degrees a step (sixteen steps
    // around 360), so index 4 gives 90.
    if (text == design::kCompassPoints[i]) return 22.5 * static_cast<double>(i);
  }
  const std::optional<double> bearing = ReadNumber(text);
  // The bound includes 0 and excludes 360, so a due-north face has one spelling as a number.
  if (!bearing || !(*bearing >= 0 && *bearing < 360)) {
    throw UsageError(
        "--facing takes a bearing in degrees from 0 up to but not including 360, or a compass "
        "point N, NNE, NE, ENE, E, ESE, SE, SSE, S, SSW, SW, WSW, W, WNW, NW or NNW, or auto, "
        "not " +
        QuotedEcho(text));
  }
  return *bearing;
}

std::optional<double> ReadTilt(std::string_view text) {
  if (text == kTiltChosenByItself) return std::nullopt;
  const std::optional<double> tilt = ReadNumber(text);
  // 0 (level) is accepted and 180 is refused.
  if (!tilt || !(*tilt >= 0 && *tilt < 180)) {
    throw UsageError(
        "--tilt takes the face's angle from the horizontal in degrees, from 0 (level) up to but "
        "not including 180 (90 is a wall), or auto, not " +
        QuotedEcho(text));
  }
  return *tilt;
}

std::optional<design::PlaneKind> ReadPlane(std::string_view text) {
  if (text == kNoPlane) return std::nullopt;
  if (text == "polar") return design::PlaneKind::Polar;
  if (text == "equatorial") return design::PlaneKind::Equatorial;
  throw UsageError("--plane takes polar, equatorial or none, not " + QuotedEcho(text));
}

namespace {

// A positive number, with a unit or without one, read with "." whatever
// the locale; nothing when the text is not one.
struct LengthText {
  double value;
  std::optional<drawing::LengthUnit> unit;
};

std::optional<LengthText> ReadPositiveLength(std::string_view text) {
  double value = 0;
  const char* last = text.data() + text.size();
  const auto [end, ec] = std::from_chars(text.data(), last, value);
  // Whatever follows the number must be empty or a unit symbol. For "60mm" the symbol is "mm"; for
  // "0.6" it is empty, which means no unit.
  const std::string_view symbol(end, last - end);
  const std::optional<drawing::LengthUnit> unit = drawing::UnitFromSymbol(symbol);
  // Only a value above 0 passes here. The upper bounds depend on the gnomon length, so
  // ToDialOptions checks them.
  if (ec != std::errc() || (!symbol.empty() && !unit) || !std::isfinite(value) || !(value > 0)) {
    return std::nullopt;
  }
  return LengthText{value, unit};
}

}  // namespace

void ReadNodus(std::string_view text, DialMakerOptions& options) {
  if (text == kNodusPlacedByItself) {
    // Resetting both value and unit takes back any earlier --nodus, so a later "auto" wins over
    // it.
    options.nodusValue.reset();
    options.nodusUnit.reset();
    return;
  }
  const std::optional<LengthText> length = ReadPositiveLength(text);
  if (!length) {
    throw UsageError(
        "--nodus takes a number of gnomon lengths, more than 0 and at most 1, or a length with "
        "a unit mm, cm or in up to --gnomon-length, such as 0.6 or 60mm, or auto, not " +
        QuotedEcho(text));
  }
  options.nodusValue = length->value;
  // An empty unit means the value counts in gnomon lengths.
  options.nodusUnit = length->unit;
}

void ReadStyleThickness(std::string_view text, DialMakerOptions& options) {
  if (text == kThinStyle) {
    options.thicknessValue.reset();
    options.thicknessUnit.reset();
    return;
  }
  const std::optional<LengthText> length = ReadPositiveLength(text);
  if (!length) {
    throw UsageError(
        "--style-thickness takes a positive number, with a unit mm, cm or in, or without "
        "one in drawing units, such as 3mm or 0.03, or none, not " +
        QuotedEcho(text));
  }
  options.thicknessValue = length->value;
  options.thicknessUnit = length->unit;
}

design::DialOptions ToDialOptions(const DialMakerOptions& options,
                                  const drawing::PrintLength& gnomonLength) {
  design::DialOptions dial;
  dial.minuteStep = options.minuteStep;
  dial.correctionTable = options.eotTable;
  if (options.thicknessValue) {
    // A thickness with a unit is divided by the gnomon's printed length in millimetres: 3mm on a
    // 100mm gnomon gives 0.03. Without a unit it is already in drawing units.
    dial.styleThickness =
        options.thicknessUnit
            ? drawing::Millimetres({*options.thicknessValue, *options.thicknessUnit}) /
                  drawing::Millimetres(gnomonLength)
            : *options.thicknessValue;
    // Both faces must stand on the plate.
    if (!(dial.styleThickness > 0 && dial.styleThickness < 2 * design::kPlateHalfWidth)) {
      throw ValueRefusal(
          "style-thickness",
          "--style-thickness must be more than 0 and less than the plate's width, 1 drawing "
          "unit (the gnomon's length)");
    }
  }
  dial.dateLines = options.dateLines;
  dial.analemma = options.analemma;
  dial.dualNumerals = options.dualNumerals;
  // This is checked before any plane is built. The message names --facing when it is present,
  // otherwise --tilt.
  if (options.plane && (options.facing || options.tilt)) {
    throw ValueRefusal("plane", std::string("--plane cannot be given with ") +
                                    (options.facing ? "--facing" : "--tilt") +
                                    ": a polar or equatorial face has its own facing and tilt");
  }
  // A polar or equatorial plane carries no facing or tilt of its own. A given plane keeps
  // whichever of the two was typed and leaves the other empty for the run to choose.
  if (options.plane) {
    dial.plane = design::DialPlane{*options.plane, std::nullopt, std::nullopt};
  } else if (options.facing || options.tilt) {
    dial.plane = design::DialPlane{design::PlaneKind::Given, options.facing, options.tilt};
  }
  if (options.nodusValue) {
    // The conversion works as for the thickness: a 60mm nodus on a 100mm gnomon gives 0.6, and
    // 120mm gives 1.2, which is refused below.
    const double nodus = options.nodusUnit
                             ? drawing::Millimetres({*options.nodusValue, *options.nodusUnit}) /
                                   drawing::Millimetres(gnomonLength)
                             : *options.nodusValue;
    // The nodus is a point of the style, above the noon line's gnomon.
    if (!(nodus > 0 && nodus <= 1)) {
      throw ValueRefusal(
          "nodus",
          "--nodus must be more than 0 and at most 1 gnomon length (the gnomon's length, "
          "--gnomon-length on paper)");
    }
    dial.nodus = nodus;
  }
  return dial;
}

// The header line comes first, then one "month,day,add_seconds" line per table entry in the
// table's own order.
std::string CorrectionCsv() {
  std::string csv = "month,day,add_seconds\n";
  for (const design::CorrectionEntry& entry : design::CorrectionTable()) {
    csv += std::to_string(entry.month) + "," + std::to_string(entry.day) + "," +
           std::to_string(entry.addSeconds) + "\n";
  }
  return csv;
}

}  // namespace options
