/*
 * Reads the --zone and --zone-offsets texts into a design::DialZone. ZoneValue sorts a text into
 * LAT or none, a name (any ASCII letter or '/'), or a numeric offset read by OffsetMinutes.
 * NamedZone refuses Etc/GMT names, paths and POSIX rules. It then either takes the given offsets
 * as they stand, or checks the name against tzdata's list and asks the zone library for the
 * offsets at `from`. CheckZoneText applies the same sorting and shape checks without the list or
 * the library.
 */
#include "options/zone_value.h"

#include <algorithm>
#include <charconv>

#include "options/echo_text.h"
#include "options/options.h"
#include "zones/nearest_names.h"
#include "zones/zone_names.h"
#include "zones/zone_offsets.h"

namespace options {
namespace {

constexpr int kMinutesPerHour = design::DialZone::kMinutesPerHour;

// Up to two digits after any number of leading zeros: every offset's
// hours, and no number too long to read.
std::optional<int> HourDigits(std::string_view text) {
  if (text.empty() || text.find_first_not_of("0123456789") != std::string_view::npos) {
    return std::nullopt;
  }
  // Leading zeros are skipped before counting: "0005" leaves one digit and gives 5, and "000"
  // leaves none, so from_chars reads nothing and the hours stay 0. "100" has three significant
  // digits and is refused.
  const std::size_t significant = std::min(text.find_first_not_of('0'), text.size());
  if (text.size() - significant > 2) return std::nullopt;
  int hours = 0;
  std::from_chars(text.data() + significant, text.data() + text.size(), hours);
  return hours;
}

std::optional<int> MinuteDigits(std::string_view text) {
  if (text.size() != 2 || text.find_first_not_of("0123456789") != std::string_view::npos) {
    return std::nullopt;
  }
  const int minutes = (text[0] - '0') * 10 + (text[1] - '0');
  // Exactly two digits, below 60: "30" is taken, while "60" and "5" are not.
  return minutes < kMinutesPerHour ? std::optional<int>(minutes) : std::nullopt;
}

// ASCII only, whatever the locale.
bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

bool HasLetter(std::string_view text) { return std::any_of(text.begin(), text.end(), IsLetter); }

// The letters tzdata's names are made of.
bool IsNameText(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) {
    return IsLetter(c) || (c >= '0' && c <= '9') || c == '/' || c == '_' || c == '+' || c == '-';
  });
}

[[noreturn]] void RefuseZone(std::string_view text) {
  throw ValueRefusal("zone", 
      "--zone takes an offset from -12:00 to +14:00 (such as +5:30), a zone name (such as "
      "Europe/Paris), LAT or none, not " +
      QuotedEcho(text));
}

// Etc/GMT+5 is five hours behind Greenwich, the opposite of the offset +5
// and of the window's "GMT +5": the name is refused with the offset it
// stands for.
void RefuseGmtNames(std::string_view name) {
  const std::optional<int> hours = zones::ReversedGmtHours(name);
  if (!hours) return;
  throw ValueRefusal("zone", "--zone: " + QuotedEcho(name) + " counts hours west of Greenwich, the " +
                                 "opposite of an offset's sign; for its clock type --zone=" +
                                 design::OffsetText(*hours * kMinutesPerHour));
}

// A name that would lead GLib to a file, or that reads as a POSIX rule.
void RefuseOtherThanNames(std::string_view name) {
  if (name.starts_with('/') || name.find("..") != std::string_view::npos ||
      name.starts_with("./")) {
    throw ValueRefusal("zone", "--zone takes a zone's name, never a file: not " + QuotedEcho(name));
  }
  // A sign, comma or angle bracket together with any digit reads as a POSIX rule, so "UTC+3" is
  // refused here.
  if (name.find_first_of("+-,<>") != std::string_view::npos &&
      name.find_first_of("0123456789") != std::string_view::npos) {
    throw ValueRefusal("zone", "--zone reads no POSIX rule such as " + QuotedEcho(name) +
                     ", whose sign counts west: type an offset (+3, -3:30) or a zone's name");
  }
}

std::string Suggestion(const std::vector<std::string>& nearest) {
  if (nearest.empty()) return "";
  std::string text = "; did you mean ";
  for (std::size_t i = 0; i < nearest.size(); ++i) {
    // Joins the names with commas and "or" before the last: three names give "; did you mean A, B
    // or C?", and one gives "; did you mean A?".
    if (i > 0) text += i + 1 == nearest.size() ? " or " : ", ";
    text += nearest[i];
  }
  return text + "?";
}

// The name checked against tzdata's list before GLib is asked.
void CheckName(std::string_view name) {
  const std::vector<std::string>& names = zones::ZoneNames();
  // An empty list means the list could not be read, not that no zone exists.
  if (names.empty()) {
    throw ValueRefusal("zone", std::string("--zone: the list of zone names, ") + zones::kZoneNameList +
                     ", cannot be read: is tzdata installed?");
  }
  // A listed name returns before the path and POSIX checks, so those checks only shape the refusal
  // of a name tzdata lacks.
  if (zones::IsZoneName(name, names)) return;
  RefuseOtherThanNames(name);
  if (!IsNameText(name)) RefuseZone(name);
  throw ValueRefusal("zone", "--zone: no time zone is named " + QuotedEcho(name) +
                   Suggestion(zones::NearestNames(name, names)));
}

}  // namespace

zones::ZoneOffsets ZoneOffsetsValue(std::string_view text) {
  const std::size_t comma = text.find(',');
  // The text before the first comma is the standard offset and the rest the summer one:
  // "+9:30,+10:30" gives 570 and 630. A text with no comma, or with a second comma in the summer
  // part, is refused.
  const std::optional<int> standard = OffsetMinutes(text.substr(0, comma));
  const std::optional<int> summer =
      comma == std::string_view::npos ? std::nullopt : OffsetMinutes(text.substr(comma + 1));
  if (!standard || !summer) {
    throw ValueRefusal("zone-offsets",
                       "--zone-offsets takes the zone's standard and summer offsets, such as "
                       "+9:30,+10:30, not " +
                           QuotedEcho(text));
  }
  return {*standard, *summer};
}

namespace {

design::DialZone NamedZone(std::string_view name, bool daylightSaving,
                           const std::optional<std::string>& offsets,
                           std::chrono::sys_seconds from) {
  // Etc/GMT names are refused first, whether or not offsets are given.
  RefuseGmtNames(name);
  zones::ZoneOffsets resolved;
  if (offsets) {
    // The design's offsets stand for the database: the name is a label here,
    // checked only to be one.
    RefuseOtherThanNames(name);
    if (!IsNameText(name)) RefuseZone(name);
    resolved = ZoneOffsetsValue(*offsets);
  } else {
    CheckName(name);
    // The offsets are the zone's as of `from`. A library failure is reported as the system's, a
    // failed lookup as the user's.
    try {
      resolved = zones::ZoneOffsetsOf(std::string(name), from);
    } catch (const zones::ZoneLibraryError& error) {
      throw SystemFailure("--zone: " + QuotedEcho(name) + ": " + EchoText(error.what()));
    } catch (const zones::ZoneLookupError& error) {
      throw ValueRefusal("zone", "--zone: " + QuotedEcho(name) + ": " + EchoText(error.what()));
    }
  }
  // --dst on a zone whose two offsets are equal is refused, naming the one offset it keeps.
  if (daylightSaving && resolved.standardMinutes == resolved.summerMinutes) {
    throw ValueRefusal("dst", "--dst: " + EchoText(name) + " keeps UTC" +
                                  design::OffsetText(resolved.standardMinutes) +
                                  " all year and has no summer time");
  }
  return design::DialZone::Named(std::string(name), resolved.standardMinutes,
                                 resolved.summerMinutes, daylightSaving);
}

}  // namespace

std::optional<int> OffsetMinutes(std::string_view text) {
  const bool negative = text.starts_with('-');
  // One sign at most: "-3:30" gives 210, negated to -210, and "+5" gives 300. A lone "+" leaves no
  // hour digits, and "--5" fails because the second '-' is no digit. The result must lie from
  // kWestmostZoneMinutes to kEastmostZoneMinutes.
  if (negative || text.starts_with('+')) text.remove_prefix(1);
  const std::size_t colon = text.find(':');
  const std::optional<int> hours = HourDigits(text.substr(0, colon));
  const std::optional<int> minutes =
      colon == std::string_view::npos ? std::optional<int>(0) : MinuteDigits(text.substr(colon + 1));
  if (!hours || !minutes) return std::nullopt;
  const int magnitude = *hours * kMinutesPerHour + *minutes;
  const int offset = negative ? -magnitude : magnitude;
  if (offset < kWestmostZoneMinutes || offset > kEastmostZoneMinutes) return std::nullopt;
  return offset;
}

design::DialZone ZoneValue(std::string_view text, bool daylightSaving,
                           const std::optional<std::string>& offsets,
                           std::chrono::sys_seconds from) {
  const bool clock = text == "LAT" || text == "none";
  const bool named = !clock && (HasLetter(text) || text.find('/') != std::string_view::npos);
  // --zone-offsets is taken only beside a name, so LAT, none or a numeric offset with it is
  // refused before anything is read.
  if (offsets && clock) {
    throw ValueRefusal("zone-offsets", "--zone-offsets belongs beside a zone's name, not --zone=" +
                                           std::string(text));
  }
  if (offsets && !named) {
    throw ValueRefusal("zone-offsets",
                       "--zone-offsets belongs beside a zone's name, not the offset " +
                           QuotedEcho(text));
  }
  if (text == "LAT") return design::DialZone::LocalApparentTime();
  if (text == "none") return design::DialZone::NotChosen(daylightSaving);
  if (named) return NamedZone(text, daylightSaving, offsets, from);
  const std::optional<int> minutes = OffsetMinutes(text);
  if (!minutes) RefuseZone(text);
  return design::DialZone::Offset(*minutes, daylightSaving);
}

void CheckZoneText(std::string_view text) {
  // Only the shape is checked: no tzdata list is read and no library is asked, so an unknown but
  // well-formed name passes.
  if (text == "LAT" || text == "none") return;
  if (HasLetter(text) || text.find('/') != std::string_view::npos) {
    RefuseGmtNames(text);
    RefuseOtherThanNames(text);
    if (!IsNameText(text)) RefuseZone(text);
  } else if (!OffsetMinutes(text)) {
    RefuseZone(text);
  }
}

std::string ZoneOffsetsText(const design::DialZone& zone) {
  // The summer offset is the standard one plus the shift, joined by a comma in the form
  // ZoneOffsetsValue reads back.
  return design::OffsetText(zone.offsetMinutes) + "," +
         design::OffsetText(zone.offsetMinutes + zone.summerShiftMinutes);
}

}  // namespace options
