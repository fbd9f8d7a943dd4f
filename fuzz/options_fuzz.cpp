// Feeds arbitrary command lines to the tool's option parser: the input's
// NUL bytes separate the arguments. Run from the source folder, where the
// seeds' --design files lie. Any command line may be refused; none
// may crash, an accepted one must ask for the outputs the option table
// allows and hold values the run can use (a place's label no character a
// drawing cannot hold), and a refusal's message must be safe to print on a
// terminal.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "design/sky/clock_moment.h"
#include "design/run/design_run.h"
#include "design/run/read_angle.h"
#include "design_file/design_document.h"
#include "drawing/print_length.h"
#include "options/option_values.h"
#include "options/options.h"
#include "options/zone_value.h"
#include "places/place.h"
#include "platform/errors.h"
#include "platform/number_text.h"

#include "drawable_text.h"
#include "safe_message.h"

namespace {

std::vector<std::string> Arguments(std::string_view text) {
  std::vector<std::string> args;
  std::size_t start = 0;
  for (;;) {
    const std::size_t end = text.find('\0', start);
    args.emplace_back(text.substr(start, end - start));
    if (end == std::string_view::npos) return args;
    start = end + 1;
  }
}

void Check(bool condition) {
  if (!condition) __builtin_trap();
}

// The outputs an accepted command line asks for, by the option table: at
// least one, each file named, and standard output for one of them only.
void CheckOutputs(const options::Options& options) {
  int asked = 0;
  int toStandardOutput = 0;
  for (const options::OptionRow& row : options::OptionTable()) {
    if (row.printsToStandardOutput && options.*row.printsToStandardOutput) {
      ++asked;
      ++toStandardOutput;
    }
    if (!row.file || !(options.*row.file)) continue;
    const std::string& fileName = *(options.*row.file);
    ++asked;
    Check(!fileName.empty());
    if (fileName == options::kStandardOutput) ++toStandardOutput;
  }
  Check(asked > 0);
  Check(toStandardOutput <= 1);
}

// The sign a number begins with, after its spaces, or '\0'.
char LeadingSign(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos || (text[first] != '-' && text[first] != '+')) return '\0';
  return text[first];
}

// A coordinate as typed: the text before a closing hemisphere letter (and
// the spaces and degree sign before it), and whether the letter, S or E in
// either case, makes it negative (west counts positive).
struct Typed {
  std::string number;
  bool southOrEast;
};

Typed WithoutHemisphere(std::string text, bool latitude) {
  if (text.empty()) return {text, false};
  const char last = static_cast<char>(text.back() & ~0x20);
  const bool southOrEast = last == (latitude ? 'S' : 'E');
  if (!southOrEast && last != (latitude ? 'N' : 'W')) return {text, false};
  text.pop_back();
  while (text.ends_with(' ')) text.pop_back();
  if (text.ends_with("\u00b0")) text.resize(text.size() - std::string_view("\u00b0").size());
  return {text, southOrEast};
}

// A coordinate given whole reads as the number its degrees are, with that
// number's sign or its hemisphere letter's (the reader refuses both
// together), and the minutes and seconds take none.
void CheckWholeCoordinate(const design::AngleTexts& texts, const options::BoxOrigin& origin,
                          const std::string& separator) {
  if (origin.option != "--lat" && origin.option != "--long") return;
  Check(LeadingSign(texts.minutes) == '\0' && LeadingSign(texts.seconds) == '\0');
  const Typed typedText = WithoutHemisphere(origin.text, origin.option == "--lat");
  const std::string degrees = typedText.number.substr(0, typedText.number.find(':'));
  double angle = 0;
  double typed = 0;
  try {
    angle = design::ReadAngle(texts, separator);
    typed = platform::StrToFloat(degrees, separator);
  } catch (const platform::ConversionError&) {
    return;
  }
  Check(!(typedText.southOrEast && LeadingSign(degrees) == '-'));
  Check(std::signbit(angle) == (typedText.southOrEast || LeadingSign(degrees) == '-'));
  const double minutes = std::fabs(platform::StrToFloat(texts.minutes, separator) / 60);
  const double seconds = std::fabs(platform::StrToFloat(texts.seconds, separator) / 3600);
  Check(std::fabs(angle) == std::fabs(typed) + minutes + seconds);
}

// A wall's bearing from a shadow asks for both its values, an angle within
// its range and a moment of the calendar, and for nothing to be drawn.
void CheckBearingFromShadow(const options::Options& options) {
  Check(options.shadowAngle && options.shadowMoment);
  Check(*options.shadowAngle > -90 && *options.shadowAngle < 90);
  const design::ClockMoment& at = *options.shadowMoment;
  Check(design::IsCalendarDate(at.year, at.month, at.day));
  Check(at.hour >= 0 && at.hour < 24 && at.minute >= 0 && at.minute < 60 && at.second >= 0 &&
        at.second < 60);
  for (const options::OptionRow& row : options::OptionTable()) {
    Check(!(row.printsToStandardOutput && options.*row.printsToStandardOutput));
    Check(!(row.file && options.*row.file));
  }
}

void CheckAccepted(const options::Options& options) {
  if (options.help || options.version || options.placesQuery) return;
  if (options.shadowAngle || options.shadowMoment) {
    CheckBearingFromShadow(options);
  } else {
    CheckOutputs(options);
  }
  const double millimetres = drawing::Millimetres(options::PrintedGnomon(options));
  Check(std::isfinite(millimetres) && millimetres >= options::kShortestGnomonMm &&
        millimetres <= options::kLongestGnomonMm);
  const design::DialZone& zone = options.inputs.zone;
  Check(zone.offsetMinutes >= options::kWestmostZoneMinutes &&
        zone.offsetMinutes <= options::kEastmostZoneMinutes);
  using Box = design::CoordinateBox;
  const std::string separator = options.localeNumbers ? platform::DecimalSeparator() : ".";
  CheckWholeCoordinate(options.inputs.latitude,
                       options.boxOrigins[static_cast<std::size_t>(Box::LatDegrees)], separator);
  CheckWholeCoordinate(options.inputs.longitude,
                       options.boxOrigins[static_cast<std::size_t>(Box::LongDegrees)], separator);
  CheckDrawable(options.inputs.placeLabel);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  try {
    CheckAccepted(options::ParseOptions(Arguments(text)));
  } catch (const options::UsageError& error) {
    CheckSafeToPrint(error.what());
  } catch (const design_file::DesignFileError& error) {
    CheckSafeToPrint(error.what());
  } catch (const places::PlaceSearchFailure& failure) {
    CheckSafeToPrint(failure.what());
  } catch (const options::SystemFailure& failure) {
    CheckSafeToPrint(failure.what());
  }
  return 0;
}
