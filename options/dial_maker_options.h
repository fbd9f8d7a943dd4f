#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "design/dials/dial_options.h"
#include "design/faces/dial_plane.h"
#include "drawing/print_length.h"

namespace options {

// The dial maker's options as typed, before the gnomon length that a
// thickness may be measured against is known.
struct DialMakerOptions {
  // --minutes=N
  int minuteStep = 0;
  // --style-thickness=LENGTH: a length on paper, or, without a unit, drawing
  // units.
  std::optional<double> thicknessValue;
  std::optional<drawing::LengthUnit> thicknessUnit;
  // --eot-table
  bool eotTable = false;
  // --date-lines=SET
  std::optional<design::DateLineSet> dateLines;
  // --nodus=S: gnomon lengths, or, with a unit, a length on paper.
  std::optional<double> nodusValue;
  std::optional<drawing::LengthUnit> nodusUnit;
  // --analemma[=noon|hours]
  design::AnalemmaTimes analemma = design::AnalemmaTimes::None;
  // --dual-numerals
  bool dualNumerals = false;
  // --facing=BEARING, --tilt=ANGLE, --plane=polar|equatorial
  std::optional<double> facing;
  std::optional<double> tilt;
  std::optional<design::PlaneKind> plane;
};

// The values that take back each of these options (OptionRow::absent).
inline constexpr std::string_view kNoMinutes = "off";
inline constexpr std::string_view kThinStyle = "none";
inline constexpr std::string_view kNoDateLines = "off";
inline constexpr std::string_view kNodusPlacedByItself = "auto";
inline constexpr std::string_view kNoAnalemma = "off";
// Neither facing nor tilt has a value of its own when it is left out: each
// follows from the other (a facing alone is a wall, a tilt alone faces the
// equator, neither is the level dial), so the tool chooses it.
inline constexpr std::string_view kFacingChosenByItself = "auto";
inline constexpr std::string_view kTiltChosenByItself = "auto";
inline constexpr std::string_view kNoPlane = "none";

// The value of --date-lines: solstices, zodiac or months; none for off.
// Throws UsageError.
std::optional<design::DateLineSet> ReadDateLines(std::string_view text);

// The value of --nodus into `options`: a number of gnomon lengths, or a
// length with a unit; auto leaves the nodus where the dial puts it. Throws
// UsageError.
void ReadNodus(std::string_view text, DialMakerOptions& options);

// The value of --analemma: noon (also when none is given) or hours; off
// draws none. Throws UsageError.
design::AnalemmaTimes ReadAnalemma(std::string_view text);

// The value of --minutes: 30, 20, 15, 10 or 5; 0 for off. Throws
// UsageError.
int ReadMinuteStep(std::string_view text);

// The value of --style-thickness into `options`; none for a thin style.
// Throws UsageError.
void ReadStyleThickness(std::string_view text, DialMakerOptions& options);

// The value of --facing: a bearing in degrees, 0 up to 360, or one of the
// sixteen compass points; none for auto. Throws UsageError.
std::optional<double> ReadFacing(std::string_view text);

// The value of --tilt: degrees from the horizontal, 0 up to 180; none for
// auto. Throws UsageError.
std::optional<double> ReadTilt(std::string_view text);

// The value of --plane: polar or equatorial; none for none. Throws
// UsageError.
std::optional<design::PlaneKind> ReadPlane(std::string_view text);

// The options for the design run, the thickness turned into drawing units
// by the printed gnomon length. Throws UsageError for a gnomon as thick as
// the plate is wide, or thicker, and for a --plane with --facing or --tilt.
design::DialOptions ToDialOptions(const DialMakerOptions& options,
                                  const drawing::PrintLength& gnomonLength);

// The correction table as CSV: the header line month,day,add_seconds, then
// a line per date, each ending in a line feed.
std::string CorrectionCsv();

}  // namespace options
