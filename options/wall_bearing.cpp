/*
 * Reads the --bearing-from-shadow angle and the --at moment, then turns a shadow measured at a
 * known site and clock time into the wall's bearing. ReportWallBearing reads the coordinates the
 * way a design run does and fixes the clock's offset for that moment. It then takes the sun's
 * direction, and from it the facing. Each way this can fail is reported as a WallBearingReport
 * rather than thrown. It reads options.shadowMoment and options.shadowAngle unchecked, so both
 * must be set.
 */
#include "options/wall_bearing.h"

#include <charconv>
#include <chrono>
#include <cmath>
#include <variant>

#include "design/run/coordinate_limits.h"
#include "design/run/read_angle.h"
#include "design/faces/shadow_bearing.h"
#include "design/run/status_texts.h"
#include "drawing/decimal_digits.h"
#include "options/echo_text.h"
#include "options/options.h"
#include "options/run_report.h"
#include "platform/number_text.h"
#include "zones/zone_offsets.h"

namespace options {
namespace {

// `count` digits at `at` of `text`, as a number; none when any is no digit.
std::optional<int> Digits(std::string_view text, std::size_t at, std::size_t count) {
  // The span is checked to fit before any digit is read, so a short text gives none rather than
  // reading past its end.
  if (at + count > text.size()) return std::nullopt;
  int value = 0;
  for (std::size_t i = at; i < at + count; ++i) {
    if (text[i] < '0' || text[i] > '9') return std::nullopt;
    value = value * 10 + (text[i] - '0');
  }
  return value;
}

std::optional<design::ClockMoment> ReadMoment(std::string_view text) {
  // YYYY-MM-DDTHH:MM, then :SS or nothing.
  if (text.size() != 16 && text.size() != 19) return std::nullopt;
  for (const auto& [at, mark] : {std::pair{4, '-'}, {7, '-'}, {10, 'T'}, {13, ':'}, {16, ':'}}) {
    // A mark beyond the text's end is skipped, so the colon before the seconds is checked only in
    // the 19-character form.
    if (static_cast<std::size_t>(at) < text.size() && text[at] != mark) return std::nullopt;
  }
  const auto year = Digits(text, 0, 4);
  const auto month = Digits(text, 5, 2);
  const auto day = Digits(text, 8, 2);
  const auto hour = Digits(text, 11, 2);
  const auto minute = Digits(text, 14, 2);
  // Without seconds, the moment starts on the minute.
  const auto second = text.size() == 19 ? Digits(text, 17, 2) : std::optional<int>(0);
  if (!year || !month || !day || !hour || !minute || !second) return std::nullopt;
  if (*year < kFirstShadowYear || *year > kLastShadowYear) return std::nullopt;
  if (!design::IsCalendarDate(*year, *month, *day)) return std::nullopt;
  if (*hour > 23 || *minute > 59 || *second > 59) return std::nullopt;
  return design::ClockMoment{*year, *month, *day, *hour, *minute, static_cast<double>(*second)};
}

// The bearing to a tenth of a degree, as --facing takes it: 0 up to 360.
std::string BearingText(double bearing) {
  // Rounding can reach 360: 359.96 gives round(3599.6) = 3600, so 360, which wraps to 0.
  double tenths = std::round(bearing * 10) / 10;
  if (tenths >= 360) tenths = 0;
  return drawing::FormatFixed(tenths, 1);
}

}  // namespace

double ShadowAngleValue(std::string_view text) {
  double value = NAN;
  const auto [end, ec] =
      std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
  // The whole text must be read. "nan" reads but fails both comparisons, and "inf" falls outside
  // the open range, so both are refused.
  if (ec != std::errc() || end != text.data() + text.size() || !(value > -90 && value < 90)) {
    throw UsageError(
        "--bearing-from-shadow takes an angle in degrees more than -90 and less than 90, not " +
        QuotedEcho(text));
  }
  return value;
}

design::ClockMoment ClockMomentValue(std::string_view text) {
  if (const std::optional<design::ClockMoment> moment = ReadMoment(text)) return *moment;
  throw UsageError("--at takes a date and clock time YYYY-MM-DDTHH:MM[:SS] that exists, in the "
                   "years 1901 to 2099, not " +
                   QuotedEcho(text));
}

namespace {

// A named zone's clocks at that moment, by the zone's own rules for the day:
// whether they then kept summer time is the database's to say, not --dst's.
int ClockMinutesAt(const std::string& zone, const design::ClockMoment& moment) {
  using namespace std::chrono;
  // The moment is a local clock reading, and the zone library maps that wall time to the zone's
  // offset.
  const local_days day{year{moment.year} / month{static_cast<unsigned>(moment.month)} /
                       std::chrono::day{static_cast<unsigned>(moment.day)}};
  const local_seconds clock =
      day + hours{moment.hour} + minutes{moment.minute} + seconds{static_cast<int>(moment.second)};
  return zones::ZoneOffsetAtClockTime(zone, clock);
}

}  // namespace

WallBearingReport ReportWallBearing(const Options& options) {
  // The coordinates are read and refused as a design run reads them, with
  // its words.
  const std::string separator =
      options.localeNumbers ? platform::EnvironmentDecimalSeparator() : ".";
  design::DesignResult read;
  read.outcome = design::DesignOutcome::Failed;
  double latitude = 0;
  double longitude = 0;
  try {
    // unreadableBox is set to each coordinate's degrees box before that coordinate is read, so the
    // catch knows which one failed. error.part() counts on from that box to the box holding the
    // bad text, and FailureText then names that box's option.
    read.unreadableBox = design::CoordinateBox::LatDegrees;
    latitude = design::ReadAngle(options.inputs.latitude, separator);
    read.unreadableBox = design::CoordinateBox::LongDegrees;
    longitude = design::ReadAngle(options.inputs.longitude, separator);
  } catch (const design::UnreadableAngleText& error) {
    read.unreadableBox = static_cast<design::CoordinateBox>(
        static_cast<int>(*read.unreadableBox) + static_cast<int>(error.part()));
    return {false, FailureText(read, options, ""), {}};
  }
  // Coordinates out of range give the same status texts a design run shows.
  if (std::fabs(latitude) > design::kLatitudeLimit) return {false, design::kLatitudeRejected, {}};
  if (std::fabs(longitude) > design::kLongitudeLimit) {
    return {false, design::kLongitudeRejected, {}};
  }

  design::DialZone clock = options.inputs.zone;
  // A named zone becomes a fixed offset for the moment's own day, so summer time follows the
  // database; a zone without a name is used as it stands.
  if (!clock.name.empty()) {
    try {
      clock = design::DialZone::Offset(ClockMinutesAt(clock.name, *options.shadowMoment));
    } catch (const zones::ZoneLookupError& error) {
      return {false, error.what(), {}};
    }
  }
  const design::Vec3 sun =
      design::SunAtClockMoment(latitude, longitude, clock, *options.shadowMoment);
  const std::variant<double, design::NoShadow> facing =
      design::FacingFromShadow(sun, *options.shadowAngle);
  // SunDown gives the first reason; any other NoShadow, the sun behind the wall, gives the second.
  if (const design::NoShadow* none = std::get_if<design::NoShadow>(&facing)) {
    return {false, *none == design::NoShadow::SunDown
                       ? "the sun is below the horizon at that moment: no shadow falls to "
                         "measure; check the date, the time and --zone"
                       : "the sun is behind the wall at that moment: the board lies in the "
                         "wall's shadow; check the date, the time and --zone",
            {}};
  }
  const double bearing = std::get<double>(facing);
  const std::string degrees = BearingText(bearing);
  // The facing is the same rounded string the message prints, so it can be passed straight to
  // --facing.
  return {true, "The wall faces " + degrees + " degrees from true north, nearest " +
                    std::string(design::NearestCompassPoint(bearing)) + ".\nUse --facing=" +
                    degrees + "\n",
          degrees};
}

}  // namespace options
