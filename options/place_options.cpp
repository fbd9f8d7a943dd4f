/*
 * Checks the text of --place, --places and --place-label, finds towns in the gazetteer index, and
 * turns a town into command-line words, a status line or a tab-separated listing. PlaceNameValue
 * vets a typed name through a fixed order of checks, and each refusal quotes the text in the
 * escaping its fault needs. FindPlace and PlacesListing search the index and throw the
 * PlaceSearchFailure that NoMatch builds. PlaceArguments puts the town's words before the command
 * line's, leaving out whatever the ParseState shows was already given.
 */
#include "options/place_options.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "drawing/text_code_points.h"
#include "options/echo_text.h"
#include "options/options.h"
#include "options/parse_state.h"
#include "places/place_index.h"

namespace options {
namespace {

// How many names a refusal offers in place of the one no town has.
constexpr std::size_t kNearestOffered = 5;

// The shortest decimal that reads back as `value`, with "." and never "-0".
std::string ExactDecimal(double value) {
  // -0.0 compares equal to 0, so it returns here too and its sign never reaches to_chars.
  if (value == 0) return "0";
  char digits[64];
  const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  return std::string(digits, end);
}

// Degrees to four places, as a map prints them: 0.0001° is about 11 m.
std::string FourPlaces(double degrees) {
  char digits[64];
  const auto end =
      std::to_chars(digits, digits + sizeof digits, degrees, std::chars_format::fixed, 4).ptr;
  return std::string(digits, end);
}

// "34.9287" and 'S' for -34.9287 as a latitude: the size and its side.
std::string Hemisphere(double degrees, char positive, char negative, const char* between) {
  // The size goes through fabs and the sign picks the letter: -34.9287 with 'N', 'S' and "° "
  // gives "34.9287° S", and 0 takes the positive letter.
  return FourPlaces(std::fabs(degrees)) + between + (degrees < 0 ? negative : positive);
}

bool HasControl(const std::string& text) {
  for (char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    // Only ASCII controls and DEL count here; bytes of 0x80 and over, the pieces of multibyte
    // UTF-8, pass and are left to HasUndrawable.
    if (byte < 0x20 || byte == 0x7f) return true;
  }
  return false;
}

// The length of the character that starts a well-formed UTF-8 text.
std::size_t CharacterLength(unsigned char first) {
  // Only the lead byte is read: 0xc3 gives 2, 0xe2 gives 3 and 0xf0 gives 4.
  return first < 0x80 ? 1 : first < 0xe0 ? 2 : first < 0xf0 ? 3 : 4;
}

// Whether well-formed UTF-8 `text` holds a character no drawing holds.
bool HasUndrawable(const std::string& text) {
  const std::u32string characters = drawing::CodePoints(text);
  return std::any_of(characters.begin(), characters.end(), drawing::NoDrawingHolds);
}

// Well-formed UTF-8 `text` quoted with every character no drawing holds as
// "\uXXXX": a terminal would obey a direction control, or end the line at
// U+2028.
std::string QuotedUndrawable(const std::string& text) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string quoted = "'";
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t length = CharacterLength(static_cast<unsigned char>(text[at]));
    const std::string character = text.substr(at, length);
    const char32_t c = drawing::CodePoints(character).front();
    at += length;
    if (!drawing::NoDrawingHolds(c)) {
      quoted.append(EchoText(character));
      continue;
    }
    quoted.append(c > 0xffff ? "\\U" : "\\u");
    for (int shift = c > 0xffff ? 28 : 12; shift >= 0; shift -= 4) {
      quoted.push_back(kHex[(c >> shift) & 0xf]);
    }
  }
  return quoted + "'";
}

// A text that is not UTF-8, each byte past ASCII as "\xNN", in quotes:
// no terminal shows such bytes alike.
std::string QuotedBytes(const std::string& text) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string quoted = "'";
  for (char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x80) {
      quoted.append(EchoText(std::string(1, c)));
    } else {
      // Each byte of 0x80 or more becomes two lowercase hex digits, high half first, so 0xe9
      // becomes "\xe9".
      quoted.append("\\x").append({kHex[byte >> 4], kHex[byte & 0xf]});
    }
  }
  return quoted + "'";
}

// Builds the failure without throwing it; the callers throw it. With nearest names A and B, the
// message ends "; the nearest names: A; B", and with none it stops at the quoted query.
places::PlaceSearchFailure NoMatch(const std::string& query) {
  std::string message = "no place matches \"" + EchoText(query) + "\"";
  const std::vector<std::string> nearest =
      places::GazetteerIndex().NearestNames(query, kNearestOffered);
  for (std::size_t i = 0; i < nearest.size(); ++i) {
    message.append(i == 0 ? "; the nearest names: " : "; ").append(nearest[i]);
  }
  return places::PlaceSearchFailure(message);
}

}  // namespace

std::string PlaceNameValue(const std::string& value, std::string_view option) {
  const std::string name(option);
  // The order matters: the length is counted in bytes before the encoding is looked at, and UTF-8
  // is checked before HasUndrawable, which needs well-formed text. ASCII controls are caught
  // before undrawable characters, so they are quoted by QuotedEcho rather than as code points.
  if (value.empty()) throw UsageError(name + " needs a town's name");
  if (value.size() > kLongestPlaceName) {
    throw UsageError(name + " takes a name of at most " + std::to_string(kLongestPlaceName) +
                     " bytes, not one of " + std::to_string(value.size()));
  }
  if (!WellFormedUtf8(value)) {
    throw UsageError(name + " takes a name in UTF-8, not " + QuotedBytes(value));
  }
  if (HasControl(value)) {
    throw UsageError(name + " takes a name without control characters, not " +
                     QuotedEcho(value));
  }
  if (HasUndrawable(value)) {
    throw UsageError(name +
                     " takes a name without control characters, noncharacters, line "
                     "separators or direction controls, not " +
                     QuotedUndrawable(value));
  }
  return value;
}

const places::Place& FindPlace(const std::string& query) {
  const places::Place* town = places::GazetteerIndex().Best(query);
  if (town == nullptr) throw NoMatch(query);
  return *town;
}

PlaceSite SiteOfPlace(const places::Place& town) {
  // The longitude is negated because the gazetteer counts east positive and the tool west, so
  // 138.5986 becomes "-138.5986".
  return {ExactDecimal(town.latitude), ExactDecimal(-town.longitude)};
}

std::vector<std::string> PlaceArguments(const places::Place& town, const ParseState& commandLine) {
  const PlaceSite site = SiteOfPlace(town);
  std::vector<std::string> words;
  if (!commandLine.latitude.Given()) words.push_back("--lat=" + site.latitude);
  if (!commandLine.longitude.Given()) words.push_back("--long=" + site.longitude);
  if (!commandLine.zoneGiven && !town.zone.empty()) words.push_back("--zone=" + town.zone);
  // The refusal comes only when at least one town word was added. A command line that gives both
  // coordinates, and either gives --zone or names a town with no zone, passes with
  // --locale-numbers.
  if (commandLine.options.localeNumbers && !words.empty()) {
    throw UsageError("--locale-numbers cannot be given with --place: its coordinates use '.'");
  }
  words.push_back("--place-label=" + places::PlaceLabel(town));
  return words;
}

std::string PlaceTakenText(const places::Place& town, const design::DialZone& zone) {
  std::string text = places::PlaceLabel(town) + ": " +
                     Hemisphere(town.latitude, 'N', 'S', "\u00b0 ") + ", " +
                     Hemisphere(town.longitude, 'E', 'W', "\u00b0 ") + ", " + town.zone;
  // The offsets are added only when the dial reads the town's own zone; otherwise the text ends at
  // the zone's name.
  if (zone.name != town.zone) return text;
  text += " (UTC" + design::OffsetText(zone.offsetMinutes);
  if (zone.summerShiftMinutes != 0) {
    // A positive shift is a summer offset and a negative one an "otherwise" offset, each shown as
    // standard plus shift. For example, 570 minutes with a shift of 60 gives UTC+9:30 and summer
    // UTC+10:30.
    text += zone.summerShiftMinutes > 0 ? ", summer UTC" : ", otherwise UTC";
    text += design::OffsetText(zone.offsetMinutes + zone.summerShiftMinutes);
  }
  return text + ")";
}

std::string PlacesListing(const std::string& query) {
  const std::vector<const places::Place*> towns = places::GazetteerIndex().Matches(query);
  if (towns.empty()) throw NoMatch(query);
  std::string listing;
  for (const places::Place* town : towns) {
    for (const std::string& field :
         {town->name, town->region, town->country, Hemisphere(town->latitude, 'N', 'S', ""),
          Hemisphere(town->longitude, 'E', 'W', ""), town->zone}) {
      // Hemisphere gets an empty separator here, so a field reads "34.9287S". Every field is
      // followed by a tab, and the population ends the line, giving seven columns.
      listing.append(field).push_back('\t');
    }
    listing.append(std::to_string(town->population)).push_back('\n');
  }
  return listing;
}

}  // namespace options
