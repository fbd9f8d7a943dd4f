/*
 * Turns the tool's argument words into an Options value, driven by one table of option rows. Each
 * row supplies getopt_long's short and long entries and an apply function that writes the option's
 * raw text into a ParseState. ParseOptions reads the words once. When they name a design file or a
 * place, it reads again with the design's words, then the place's, then the command line's own, so
 * later words override earlier ones. SettledOptions then turns the gathered texts into
 * coordinates, a zone and dial options. Last come the checks for the bearing-from-shadow mode or
 * for the outputs, and every refusal is thrown as a UsageError or ValueRefusal.
 */
#include "options/options.h"

#include <getopt.h>
#include <unistd.h>

#include <cstring>
#include <iterator>
#include <string_view>

#include "design/run/design_run.h"
#include "design/dials/level_marks.h"
#include "options/analemmatic_options.h"
#include "options/design_options.h"
#include "options/dial_maker_options.h"
#include "options/echo_text.h"
#include "options/option_values.h"
#include "options/parse_state.h"
#include "options/place_options.h"
#include "options/wall_bearing.h"
#include "options/zone_value.h"
#include "platform/number_text.h"
#include "platform/same_file.h"
#include "zones/zone_names.h"

namespace options {
namespace {

using State = ParseState;
using Value = const std::string&;

// --zone-offsets's value for none: the zone database gives them.
constexpr std::string_view kNoZoneOffsets = "none";

// Completion suggestions for --zone: LAT, none and every whole-hour offset in the -12 to +14 range
// the help text gives.
constexpr std::string_view kZones =
    "LAT none -12 -11 -10 -9 -8 -7 -6 -5 -4 -3 -2 -1 0 1 2 3 4 5 6 7 8 9 10 11 12 13 14";

// The fields after apply are positional (file, printsToStandardOutput, valueWhenLeftOut, absent,
// suggestionsCommand, designWord), so a row that sets a later one spells the earlier ones as
// nullptr or {}. In this table only --analemma has a valueWhenLeftOut ("noon"), and only --eot-csv
// sets printsToStandardOutput.
const OptionRow kOptions[] = {
    {"design", 0, "FILE", OptionGroup::Design, InDesign::No,
     "start from the design kept in FILE\n(NAME.sundial); the options given here override\n"
     "its values",
     "",
     [](State& s, Value v) { s.designFile = v; }},
    {"lat", 0, "DEGREES", OptionGroup::Site, InDesign::Yes,
     "latitude as decimal degrees (51.5333) or as\nDEG:MIN:SEC (51:32:0)", "",
     [](State& s, Value v) { s.latitude.whole = v; }},
    {"lat-deg", 0, "NUMBER", OptionGroup::Site, InDesign::No, "latitude degrees", "",
     [](State& s, Value v) { s.latitude.boxes[0] = v; }},
    {"lat-min", 0, "NUMBER", OptionGroup::Site, InDesign::No, "latitude minutes", "",
     [](State& s, Value v) { s.latitude.boxes[1] = v; }},
    {"lat-sec", 0, "NUMBER", OptionGroup::Site, InDesign::No, "latitude seconds", "",
     [](State& s, Value v) { s.latitude.boxes[2] = v; }},
    {"long", 0, "DEGREES", OptionGroup::Site, InDesign::Yes,
     "longitude as decimal degrees or DEG:MIN:SEC", "",
     [](State& s, Value v) { s.longitude.whole = v; }},
    {"long-deg", 0, "NUMBER", OptionGroup::Site, InDesign::No, "longitude degrees", "",
     [](State& s, Value v) { s.longitude.boxes[0] = v; }},
    {"long-min", 0, "NUMBER", OptionGroup::Site, InDesign::No, "longitude minutes", "",
     [](State& s, Value v) { s.longitude.boxes[1] = v; }},
    {"long-sec", 0, "NUMBER", OptionGroup::Site, InDesign::No, "longitude seconds", "",
     [](State& s, Value v) { s.longitude.boxes[2] = v; }},
    {"place", 0, "NAME", OptionGroup::Site, InDesign::Yes,
     "the latitude, longitude and time zone of the town\nNAME, from the gazetteer: the most populous town\n"
     "of that name, else the most populous whose name\nbegins with it; NAME, REGION or NAME, COUNTRY\n"
     "narrows it, by name or code, the region first\n(Portland, Maine; Portland, ME; Paris, US); says\n"
     "on standard error which town it took",
     "", [](State& s, Value v) { s.place = PlaceNameValue(v, "--place"); }, nullptr, nullptr, {},
     {}, {}, "place-label"},
    {"places", 0, "QUERY", OptionGroup::Site, InDesign::No,
     "list the towns whose name begins with QUERY, most\npopulous first, and draw nothing", "",
     [](State& s, Value v) { s.options.placesQuery = PlaceNameValue(v, "--places"); }},
    {"place-label", 0, "NAME", OptionGroup::Site, InDesign::No,
     "the place's name, as a design keeps it (--place\ngives the town's)", "",
     [](State& s, Value v) { s.options.placeLabel = PlaceNameValue(v, "--place-label"); }},
    {"locale-numbers", 0, "", OptionGroup::Site, InDesign::No,
     "read the coordinates with the locale's decimal\nseparator, as the window does", "",
     [](State& s, Value) { s.options.localeNumbers = true; }},
    {"facing", 0, "BEARING", OptionGroup::Site, InDesign::Yes,
     "the bearing the dial's face looks toward, degrees\nclockwise from true north (0 up to 360) or a\n"
     "compass point N, NNE, ... NNW; alone, a vertical\n"
     "wall; auto lets --tilt face the equator",
     "N NNE NE ENE E ESE SE SSE S SSW SW WSW W WNW NW NNW auto",
     [](State& s, Value v) { s.dialMaker.facing = ReadFacing(v); }, nullptr, nullptr, {},
     kFacingChosenByItself},
    {"tilt", 0, "ANGLE", OptionGroup::Site, InDesign::Yes,
     "the face's angle from the horizontal, 0 (level,\nthe default) up to 180: 90 a wall, above 90 "
     "a\nface that looks down; alone, facing the equator;\nauto: a wall with --facing, else "
     "level",
     "0 90 auto", [](State& s, Value v) { s.dialMaker.tilt = ReadTilt(v); }, nullptr, nullptr,
     {}, kTiltChosenByItself},
    {"plane", 0, "PLANE", OptionGroup::Site, InDesign::Yes,
     "the face that holds the earth's axis (polar) or\nlies square to it (equatorial); not with\n"
     "--facing or --tilt; none for neither",
     "polar equatorial none", [](State& s, Value v) { s.dialMaker.plane = ReadPlane(v); },
     nullptr, nullptr, {}, kNoPlane},
    {"zone", 0, "ZONE", OptionGroup::Time, InDesign::Yes,
     "GMT offset in hours, -12 to +14, or hours and\nminutes, -12:00 to +14:00 (+5:30, -3:30)\n"
     "(default 0); a zone's name (Asia/Kolkata,\nEurope/Paris), whose standard and summer\n"
     "offsets the zone database gives; LAT for local\napparent time; none for no zone selected",
     kZones,
     [](State& s, Value v) {
       // Each apply overwrites what an earlier word of the same option set; ReadWords relies on
       // this so the command line can beat a design or a place.
       s.zone = v;
       s.zoneGiven = true;
     },
     nullptr, nullptr, {}, {}, zones::kZoneNameListCommand},
    {"zone-offsets", 0, "STD,SUMMER", OptionGroup::Time, InDesign::Yes,
     "the standard and summer offsets the --zone name\nstands for (+9:30,+10:30), as a design "
     "keeps\nthem: the zone database is then not asked;\nnone asks it",
     "",
     [](State& s, Value v) {
       // "none" clears offsets an earlier word set, such as a design's, so the zone database is
       // asked again. Any other text is kept unparsed until ZoneValue reads it in SettledOptions.
       if (v == kNoZoneOffsets) {
         s.zoneOffsets.reset();
       } else {
         s.zoneOffsets = v;
       }
     },
     nullptr, nullptr, {}, kNoZoneOffsets},
    {"dst", 0, "", OptionGroup::Time, InDesign::Yes, "the dial reads daylight saving time", "",
     [](State& s, Value) { s.daylightSaving = true; }},
    {"", 'o', "FILE", OptionGroup::Output, InDesign::No, "write the DXF drawing to FILE", "",
     [](State& s, Value v) { s.options.dxfFileName = v; }, &Options::dxfFileName},
    {"svg", 0, "FILE", OptionGroup::Output, InDesign::No,
     "write the drawing's picture to FILE, as SVG sized\nto print at true size", "",
     [](State& s, Value v) { s.options.svgFileName = v; }, &Options::svgFileName},
    {"pdf", 0, "FILE", OptionGroup::Output, InDesign::No,
     "write a template to print at true size to FILE,\ntiled over pages, with a check bar to "
     "measure",
     "", [](State& s, Value v) { s.options.pdfFileName = v; }, &Options::pdfFileName},
    {"points-csv", 0, "FILE", OptionGroup::Output, InDesign::No,
     "write the dial's points to FILE as CSV: the plate,\nthe style, the nodus and every line's "
     "ends and\nvertices, to lay the dial out by hand",
     "", [](State& s, Value v) { s.options.pointsCsvFileName = v; }, &Options::pointsCsvFileName},
    {"paper", 0, "PAPER", OptionGroup::Output, InDesign::Yes,
     "the template's paper: a4, letter or a3 (default a4)",
     "a4 letter a3", [](State& s, Value v) { s.options.paper = PaperValue(v); }},
    {"gnomon-length", 0, "LENGTH", OptionGroup::Output, InDesign::Yes,
     "the gnomon's printed length: a number and mm, cm\nor in, from 0.001mm to 1000000mm "
     "(default\n100mm for the picture and the template); given,\nit also draws the DXF at that "
     "size, in that\nunit; none for no printed length",
     "100mm 150mm 10cm 4in none",
     [](State& s, Value v) { s.options.gnomonLength = GnomonLengthValue(v); }, nullptr, nullptr,
     {}, kNoGnomonLength},
    {"dial", 0, "KIND", OptionGroup::DialMaker, InDesign::Yes,
     "the kind of dial: polar-style (the default), a\nstyle toward the pole casting on a face, or\n"
     "analemmatic, hour marks on an ellipse on the\nground and a date scale where a person stands\n"
     "as the gnomon",
     "polar-style analemmatic",
     [](State& s, Value v) { s.options.dialKind = ReadDialKind(v); }},
    {"ellipse-width", 0, "LENGTH", OptionGroup::DialMaker, InDesign::Yes,
     "the analemmatic dial's width east to west: a\nnumber and m, cm, mm, in or ft; none for a "
     "dial\ndrawn in half-widths",
     "3m 4m 10ft none",
     [](State& s, Value v) { s.options.ellipseWidth = GroundLengthValue(v, "--ellipse-width"); },
     nullptr, nullptr, {}, kNoGroundLength},
    {"person-height", 0, "LENGTH", OptionGroup::DialMaker, InDesign::Yes,
     "size the analemmatic dial for a person this\ntall (m, cm, mm, in or ft): the widest whose\n"
     "shadow reaches the ellipse whenever the sun is\nup; the width is said on standard error",
     "1.2m 1.5m 1.7m none",
     [](State& s, Value v) { s.options.personHeight = GroundLengthValue(v, "--person-height"); },
     nullptr, nullptr, {}, kNoGroundLength},
    {"minutes", 0, "N", OptionGroup::DialMaker, InDesign::Yes,
     "a line every N minutes between the hours: 30, 20,\n15, 10 or 5; off for none",
     "30 20 15 10 5 off", [](State& s, Value v) { s.dialMaker.minuteStep = ReadMinuteStep(v); },
     nullptr, nullptr, {}, kNoMinutes},
    {"style-thickness", 0, "LENGTH", OptionGroup::DialMaker, InDesign::Yes,
     "the gnomon is a plate this thick: a number and\nmm, cm or in (measured against "
     "--gnomon-length),\nor drawing units without one; the dial's halves\nmove apart by it and "
     "noon becomes two lines;\nnone for a thin style",
     "none", [](State& s, Value v) { ReadStyleThickness(v, s.dialMaker); }, nullptr, nullptr, {},
     kThinStyle},
    {"eot-table", 0, "", OptionGroup::DialMaker, InDesign::Yes,
     "a table of the time to add to the dial's reading\nto get clock time (the equation of "
     "time), beside\nthe angle table",
     "", [](State& s, Value) { s.dialMaker.eotTable = true; }},
    {"eot-csv", 0, "", OptionGroup::DialMaker, InDesign::No,
     "print that table as CSV on standard output", "",
     [](State& s, Value) { s.options.eotCsv = true; }, nullptr, &Options::eotCsv},
    {"date-lines", 0, "SET", OptionGroup::DialMaker, InDesign::Yes,
     "the nodus's shadow on the solstices and\nequinoxes (solstices), as the sun enters each\nsign "
     "(zodiac) or on the first of each month\n(months); off for none",
     "solstices zodiac months off",
     [](State& s, Value v) {
       s.dialMaker.dateLines = ReadDateLines(v);
       // dateLinesOff turns true only when a given --date-lines value reads as no set. A later
       // word naming a set turns it back to false, so "off" can be told from never given.
       s.dateLinesOff = !s.dialMaker.dateLines;
     },
     nullptr, nullptr, {},
     kNoDateLines},
    {"nodus", 0, "S", OptionGroup::DialMaker, InDesign::Yes,
     "the nodus stands above S on the noon line: gnomon\nlengths, more than 0 and at most 1, or a "
     "length\nwith mm, cm or in (measured against\n--gnomon-length); it is marked on the gnomon\n"
     "profile; on a wall or slope, S of the way along\nthe style, its height above the face (the far\n"
     "end without --nodus); auto lets the dial place it",
     "auto", [](State& s, Value v) { ReadNodus(v, s.dialMaker); }, nullptr, nullptr, {},
     kNodusPlacedByItself},
    {"analemma", 0, "WHEN", OptionGroup::DialMaker, InDesign::Yes,
     "the nodus's shadow over a year at clock noon\n(noon, the default) or at every drawn hour\n"
     "(hours); off for none",
     "noon hours off", [](State& s, Value v) { s.dialMaker.analemma = ReadAnalemma(v); }, nullptr,
     nullptr, "noon", kNoAnalemma},
    {"dual-numerals", 0, "", OptionGroup::DialMaker, InDesign::Yes,
     "a second, smaller ring of hour numbers for the\nother clock: summer time, or standard time "
     "with\n--dst",
     "", [](State& s, Value) { s.dialMaker.dualNumerals = true; }},
    {"bearing-from-shadow", 0, "ANGLE", OptionGroup::WallBearing, InDesign::No,
     "print the bearing a wall faces, from the shadow\nof a pin upright on a level board held "
     "square\nagainst it: ANGLE in degrees between the shadow\nand the line square to the wall "
     "through the\npin's foot, more than -90 and less than 90,\npositive when the shadow lies to "
     "your right as\nyou face the wall; nothing is drawn",
     "", [](State& s, Value v) { s.options.shadowAngle = ShadowAngleValue(v); }},
    {"at", 0, "TIME", OptionGroup::WallBearing, InDesign::No,
     "when the shadow was marked, YYYY-MM-DDTHH:MM[:SS],\nby the clock of --zone (summer time "
     "with --dst)",
     "", [](State& s, Value v) { s.options.shadowMoment = ClockMomentValue(v); }},
    {"verbose", 'v', "", OptionGroup::Program, InDesign::No,
     "print each status text on standard error", "",
     [](State& s, Value) { s.options.verbose = true; }},
    {"help", 'h', "", OptionGroup::Program, InDesign::No, "display this help and exit", "",
     [](State& s, Value) { s.options.help = true; }},
    {"version", 0, "", OptionGroup::Program, InDesign::No,
     "output version information and exit", "",
     [](State& s, Value) { s.options.version = true; }},
};

// getopt_long's id of an option: its letter, or a number past every letter.
int OptionId(std::size_t index) {
  // The unsigned char cast keeps a letter's id within 0 to 255, as getopt_long returns it, so it
  // never meets 256 plus an index: -o is 'o', while --svg at index 20 is 276.
  const OptionRow& row = kOptions[index];
  return row.letter != 0 ? static_cast<unsigned char>(row.letter) : 256 + static_cast<int>(index);
}

// getopt_long's refusals '?' and ':' match no row, since no letter in the table is either, so they
// come back as nullptr and lead to Refusal.
const OptionRow* RowOfId(int id) {
  for (std::size_t i = 0; i < std::size(kOptions); ++i) {
    if (OptionId(i) == id) return &kOptions[i];
  }
  return nullptr;
}

// ":" first, so that a missing value is told from an unknown option.
const std::string& ShortOptions() {
  // For this table the text is ":o:vh": -o takes a value, while -v and -h take none.
  static const std::string letters = [] {
    std::string text = ":";
    for (const OptionRow& row : kOptions) {
      if (row.letter == 0) continue;
      text += row.letter;
      if (!row.metavar.empty()) text += ':';
    }
    return text;
  }();
  return letters;
}

// The names live in the table, which lives as long as the program.
const std::vector<option>& LongOptions() {
  static const std::vector<option> options = [] {
    std::vector<option> list;
    for (std::size_t i = 0; i < std::size(kOptions); ++i) {
      const OptionRow& row = kOptions[i];
      if (row.name.empty()) continue;
      // --dst gets no_argument, --svg required_argument, and --analemma optional_argument. An
      // optional value is only taken in the --analemma=hours form; a separate word after it is
      // left as a stray argument.
      const int takes = row.metavar.empty()            ? no_argument
                        : row.valueWhenLeftOut.empty() ? required_argument
                                                        : optional_argument;
      // The val is OptionId, so "-v" and "--verbose" both return 'v' and reach the same row.
      list.push_back({row.name.data(), takes, nullptr, OptionId(i)});
    }
    // The all-zero entry ends the list for getopt_long and for the loops in LongOption and
    // Refusal.
    list.push_back({nullptr, 0, nullptr, 0});
    return list;
  }();
  return options;
}

// Returns the long entry whose val is id. A letter-only row such as -o has none, so this gives
// nullptr for it.
const option* LongOption(int id) {
  for (const option* o = LongOptions().data(); o->name != nullptr; ++o) {
    if (o->val == id) return o;
  }
  return nullptr;
}

// The one-line message for what getopt_long refused in `arg`.
std::string Refusal(int result, int id, std::string_view arg) {
  // After a refused short option optind has passed its word only when the
  // letter ended it, so argv[optind - 1] may be an earlier long option: the
  // id tells the two apart.
  const bool longForm = arg.substr(0, 2) == "--" && (id == 0 || LongOption(id) != nullptr);
  if (!longForm) {
    // id is optopt, the refused character, so "-x" yields getopt's usual wording for the letter x.
    const char letter[] = {static_cast<char>(id), '\0'};
    return result == ':' ? std::string("option requires an argument -- ") + QuotedEcho(letter)
                         : std::string("invalid option -- ") + QuotedEcho(letter);
  }
  // Any "=value" is dropped, so "--dst=yes" is named as "--dst".
  const std::string_view name = arg.substr(0, arg.find('='));
  if (result == ':') return "option " + QuotedEcho(name) + " requires an argument";
  // A nonzero id refused with '?' on a long option means getopt_long knew the option but not its
  // value, as with "--dst=yes" on a flag.
  if (id != 0) return "option " + QuotedEcho(name) + " doesn't allow an argument";
  // With id 0 the word matched no name or an abbreviation of several. This counts the long names
  // that begin with the text after "--": "--pl" matches place, places, place-label and plane
  // (ambiguous), while "--zz" matches none.
  int matches = 0;
  for (const option* o = LongOptions().data(); o->name != nullptr; ++o) {
    if (std::string_view(o->name).substr(0, name.size() - 2) == name.substr(2)) ++matches;
  }
  // An unrecognized option is quoted whole, value included.
  return (matches > 1 ? "option " + QuotedEcho(name) + " is ambiguous"
                      : "unrecognized option " + QuotedEcho(arg));
}

// The three texts of one coordinate and where each came from. Once any part
// of a coordinate is given, the parts not given are 0; a coordinate not
// given at all takes `defaults`, the window's first values.
design::AngleTexts CoordinateTexts(const CoordinateArgs& args, const design::AngleTexts& defaults,
                                   std::string_view decimalSeparator, BoxOrigin origins[3]) {
  for (int part = 0; part < 3; ++part) {
    if (args.whole && args.boxes[part]) {
      throw UsageError(std::string(args.wholeOption) + " cannot be given with " +
                       args.boxOptions[part]);
    }
  }
  // A whole text is parsed with the separator. All three origins name the one option, so a message
  // about any box points at it.
  if (args.whole) {
    for (int part = 0; part < 3; ++part) origins[part] = {args.wholeOption, *args.whole};
    return CoordinateValue(*args.whole, args.wholeOption, decimalSeparator);
  }
  const bool anyGiven = args.boxes[0] || args.boxes[1] || args.boxes[2];
  const std::string* given[3] = {&defaults.degrees, &defaults.minutes, &defaults.seconds};
  std::string texts[3];
  for (int part = 0; part < 3; ++part) {
    // With the latitude defaults, --lat-deg=40 alone gives "40", "0", "0", and no part at all
    // gives "51", "32", "0". Box texts are returned as written; the separator is only used on the
    // whole-text path.
    texts[part] = args.boxes[part] ? *args.boxes[part] : anyGiven ? "0" : *given[part];
    // The origin names the box option even when the text came from the defaults or from "0".
    origins[part] = {args.boxOptions[part], texts[part]};
  }
  return {texts[0], texts[1], texts[2]};
}

// "--svg", or "-o" for an option with a letter only.
std::string OptionName(const OptionRow& row) {
  return row.name.empty() ? std::string("-") + row.letter : "--" + std::string(row.name);
}

// Each file asked for, under the option that named it.
struct NamedOutput {
  std::string option;
  // fileName refers into the Options being checked, so a NamedOutput must not outlive that Options
  // value.
  const std::string& fileName;
};

// Whether a file name leads to standard output: "-", or another name of the
// file that standard output is.
bool GoesToStandardOutput(const std::string& fileName) {
  return fileName == kStandardOutput || platform::NamesTheFileOpenOn(STDOUT_FILENO, fileName);
}

// "-" is not a path, so a pair with one "-" asks whether the other name is the file standard
// output is open on. Two real names are compared as files.
bool NameOneFile(const std::string& first, const std::string& second) {
  if (first == kStandardOutput) return GoesToStandardOutput(second);
  if (second == kStandardOutput) return GoesToStandardOutput(first);
  return platform::NameTheSameFile(first, second);
}

// A wall's bearing from a shadow needs the moment of the shadow, and is
// all the tool does then.
void CheckBearingFromShadow(const Options& options) {
  // Reached when either of the two is set, so each missing partner gets its own message.
  if (!options.shadowAngle) {
    throw UsageError("--at gives the moment of the shadow that --bearing-from-shadow measures, "
                     "and is nothing without it");
  }
  if (!options.shadowMoment) {
    throw UsageError("--bearing-from-shadow needs --at=YYYY-MM-DDTHH:MM[:SS], the clock time "
                     "the shadow was marked");
  }
  // The file outputs and --eot-csv are refused here: --svg=a.svg gives "--bearing-from-shadow
  // draws nothing: --svg cannot be given with it".
  for (const OptionRow& row : kOptions) {
    const bool asked = (row.file && options.*row.file) ||
                       (row.printsToStandardOutput && options.*row.printsToStandardOutput);
    if (asked) {
      throw UsageError("--bearing-from-shadow draws nothing: " + OptionName(row) +
                       " cannot be given with it");
    }
  }
}

void CheckOutputs(const Options& options) {
  std::vector<NamedOutput> outputs;
  std::vector<std::string> fileOptions;
  const OptionRow* printing = nullptr;
  for (const OptionRow& row : kOptions) {
    // Keeps the last row asking to print on standard output; in this table that can only be
    // --eot-csv.
    if (row.printsToStandardOutput && options.*row.printsToStandardOutput) printing = &row;
    if (!row.file) continue;
    // Every file row's label is gathered, given or not, to list them all when none is given.
    fileOptions.push_back(OptionLabel(row));
    const std::optional<std::string>& fileName = options.*row.file;
    if (fileName) outputs.push_back({OptionName(row), *fileName});
  }
  if (outputs.empty() && printing == nullptr) {
    // For this table: "missing -o FILE, --svg=FILE, --pdf=FILE or --points-csv=FILE". The loop
    // puts " or " before the last label and ", " before the others; front() relies on the table
    // having at least one file row.
    std::string missing = "missing " + fileOptions.front();
    for (std::size_t i = 1; i < fileOptions.size(); ++i) {
      missing += (i + 1 == fileOptions.size() ? " or " : ", ") + fileOptions[i];
    }
    throw UsageError(missing);
  }
  for (const NamedOutput& output : outputs) {
    // An empty name such as "--svg=" is refused before any comparison of files.
    if (output.fileName.empty()) throw UsageError(output.option + " needs a file name");
  }
  for (std::size_t i = 0; i < outputs.size(); ++i) {
    for (std::size_t j = i + 1; j < outputs.size(); ++j) {
      const NamedOutput& first = outputs[i];
      const NamedOutput& second = outputs[j];
      // Two "-" get their own message first; NameOneFile would also call them the same file.
      const bool bothStandard =
          first.fileName == kStandardOutput && second.fileName == kStandardOutput;
      if (bothStandard) {
        throw UsageError(first.option + " and " + second.option +
                         " cannot both be standard output");
      }
      // Each pair is compared once (j after i), so --svg=a.svg with --pdf=./a.svg is refused if
      // both name one file.
      if (NameOneFile(first.fileName, second.fileName)) {
        throw UsageError(first.option + " and " + second.option + " name the same file");
      }
    }
  }
  for (const NamedOutput& output : outputs) {
    // A printed table and an output file on standard output would share one stream, so the two are
    // refused together.
    if (printing != nullptr && GoesToStandardOutput(output.fileName)) {
      throw UsageError(OptionName(*printing) + " and " + output.option +
                       " both write to standard output");
    }
  }
}

}  // namespace

std::span<const OptionRow> OptionTable() { return kOptions; }

// The first row with that long name decides. A flag means absent for design_file::kFalse, an
// option with an absent value for that value, and any other option or unknown name never does.
bool MeansAbsent(std::string_view name, std::string_view value) {
  for (const OptionRow& row : kOptions) {
    if (row.name != name) continue;
    if (row.metavar.empty()) return value == design_file::kFalse;
    return !row.absent.empty() && value == row.absent;
  }
  return false;
}

std::string OptionLabel(const OptionRow& row) {
  std::string label;
  if (row.letter != 0) {
    label = std::string("-") + row.letter;
    // A letter-only row is shown as a short option whose value is a separate word, as in "-o
    // FILE".
    if (row.name.empty()) {
      return row.metavar.empty() ? label : label + " " + std::string(row.metavar);
    }
    label += ", ";
  }
  label += "--" + std::string(row.name);
  if (row.metavar.empty()) return label;
  // The brackets mark a value that may be left out, the case where LongOptions gives
  // optional_argument.
  if (!row.valueWhenLeftOut.empty()) return label + "[=" + std::string(row.metavar) + "]";
  return label + "=" + std::string(row.metavar);
}

ParseState ReadWords(const std::vector<std::string>& args) {
  // getopt_long starts reading at argv[1], so a program name fills argv[0].
  std::vector<std::string> words{"ziradadozo-rezudor-dxf"};
  words.insert(words.end(), args.begin(), args.end());
  std::vector<char*> argv;
  // argv holds pointers into the strings of words, which must stay unchanged until parsing ends;
  // getopt_long may reorder these pointers.
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  const int argc = static_cast<int>(words.size());

  ParseState state;
  // Zero starts getopt_long afresh, so that the parser can run many times.
  optind = 0;
  // getopt_long prints nothing itself; every refusal becomes a one-line UsageError through
  // Refusal.
  opterr = 0;
  for (;;) {
    const int id = getopt_long(argc, argv.data(), ShortOptions().c_str(), LongOptions().data(),
                               nullptr);
    if (id == -1) break;
    const OptionRow* row = RowOfId(id);
    // argv[optind - 1] is the last word getopt_long looked at, which Refusal checks against the id
    // before naming it.
    if (row == nullptr) throw UsageError(Refusal(id, optopt, argv[optind - 1]));
    // A flag, or an optional value left out, gets valueWhenLeftOut: empty for flags, whose apply
    // ignores it, and "noon" for --analemma.
    row->apply(state, optarg != nullptr ? optarg : std::string(row->valueWhenLeftOut));
  }
  // getopt_long leaves the words that are not options from optind on, so any such word, wherever
  // it stood, is refused here.
  if (optind < argc) throw UsageError("unexpected argument " + QuotedEcho(argv[optind]));
  return state;
}

namespace {

// The design's words first, then the place's, so that the command line's
// own override them.
ParseState WithDesignAndPlace(const std::vector<std::string>& args) {
  // The first pass only finds --design, --place and the early exits. Its values are thrown away
  // when a second pass runs.
  ParseState commandLine = ReadWords(args);
  const Options& asked = commandLine.options;
  // --help, --version and --places are answered without reading a design file or looking up a
  // town.
  if (asked.help || asked.version || asked.placesQuery) return commandLine;
  if (!commandLine.designFile && !commandLine.place) return commandLine;
  std::vector<std::string> words;
  if (commandLine.designFile) words = DesignArguments(*commandLine.designFile, commandLine);
  const places::Place* town = nullptr;
  if (commandLine.place) {
    town = &FindPlace(*commandLine.place);
    const std::vector<std::string> placeWords = PlaceArguments(*town, commandLine);
    words.insert(words.end(), placeWords.begin(), placeWords.end());
  }
  // The command line's words go last, so its --lat beats both the design's and the place's
  // latitude.
  words.insert(words.end(), args.begin(), args.end());
  // This pass sees --design and --place again, but ReadWords does not expand them, so there is no
  // third round.
  ParseState state = ReadWords(words);
  // Parsing keeps only the query text; the town found is copied in after the second pass.
  if (town != nullptr) state.options.place = *town;
  return state;
}

}  // namespace

Options SettledOptions(ParseState& state) {
  Options& options = state.options;

  // The separator is chosen after every pass, so a design or the command line may set
  // --locale-numbers.
  const std::string separator =
      options.localeNumbers ? platform::EnvironmentDecimalSeparator() : ".";
  design::DesignInputs& in = options.inputs;
  BoxOrigin* origins = options.boxOrigins.data();
  // CoordinateTexts writes three entries from the given one on, so the CoordinateBox order must
  // keep each coordinate's degrees, minutes and seconds together.
  in.latitude = CoordinateTexts(state.latitude, {"51", "32", "0"}, separator,
                                origins + static_cast<int>(design::CoordinateBox::LatDegrees));
  in.longitude = CoordinateTexts(state.longitude, {"0", "0", "0"}, separator,
                                 origins + static_cast<int>(design::CoordinateBox::LongDegrees));
  // The zone text, --dst and the offsets are combined only here, so their order among the words
  // does not matter.
  in.zone = ZoneValue(state.zone, state.daylightSaving, state.zoneOffsets);
  in.placeLabel = options.placeLabel.value_or("");
  SettleDialKind(state);
  // A thickness with a unit is measured against the gnomon's printed length.
  options.dial = ToDialOptions(state.dialMaker, PrintedGnomon(options));
  // The nodus's caption gives its place on paper when the paper's size is
  // given.
  options.dial.gnomonLength = options.gnomonLength;
  // ValueRefusal carries the long name, so a design file can point at the --dual-numerals line.
  if (options.dial.dualNumerals && !design::ClockMarksApply(in.zone)) {
    throw ValueRefusal(
        "dual-numerals",
        "--dual-numerals needs a clock: a dial on local apparent time (--zone=LAT) reads none");
  }
  if (options.dial.dualNumerals && in.zone.summerShiftMinutes == 0) {
    throw ValueRefusal("dual-numerals", "--dual-numerals needs a second clock: " +
                                            EchoText(in.zone.name) + " keeps UTC" +
                                            design::OffsetText(in.zone.offsetMinutes) +
                                            " all year");
  }
  return options;
}

Options ParseOptions(const std::vector<std::string>& args) {
  ParseState state = WithDesignAndPlace(args);
  const Options& asked = state.options;
  // These answers return before settling, so a bad coordinate or zone cannot block them.
  if (asked.help || asked.version || asked.placesQuery) return state.options;
  Options options = SettledOptions(state);
  // Either shadow option selects the bearing mode, which refuses one without the other. Outputs
  // are then not required, since that mode draws nothing.
  if (options.shadowAngle || options.shadowMoment) {
    CheckBearingFromShadow(options);
  } else {
    CheckOutputs(options);
  }
  return options;
}

}  // namespace options
