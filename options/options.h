#pragma once

#include <array>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "design/dials/ground_length.h"
#include "design/sky/clock_moment.h"
#include "design/run/design_inputs.h"
#include "design/dials/dial_options.h"
#include "drawing/print_length.h"
#include "drawing/paper.h"
#include "places/place.h"

namespace options {

// The file name that stands for standard output.
inline constexpr const char* kStandardOutput = "-";

// Where the text of one coordinate box came from: the option as the user
// wrote it and the whole text it was given, to name both in a message.
struct BoxOrigin {
  std::string option;
  std::string text;
};

// The kind of dial drawn: a style toward the pole casting on a face (every
// dial but one), or the analemmatic dial on the ground.
enum class DialKind { PolarStyle, Analemmatic };

// What the command line asks for.
struct Options {
  design::DesignInputs inputs;
  // Indexed by design::CoordinateBox.
  std::array<BoxOrigin, 6> boxOrigins;
  // --locale-numbers: the coordinates use the locale's decimal separator,
  // as the window's boxes do, instead of ".".
  bool localeNumbers = false;
  // -o: where the DXF drawing goes.
  std::optional<std::string> dxfFileName;
  // --svg: where the picture of the drawing goes.
  std::optional<std::string> svgFileName;
  // --pdf: where the template to print at true size goes.
  std::optional<std::string> pdfFileName;
  // --points-csv: where the table of the dial's points goes.
  std::optional<std::string> pointsCsvFileName;
  // --paper: the sheets the template is tiled over.
  drawing::Paper paper = drawing::Paper::A4;
  // --gnomon-length: the printed length of one drawing unit. Only when it is
  // given is the DXF drawn at that length, with its units, instead of one
  // unit per gnomon length.
  std::optional<drawing::PrintLength> gnomonLength;
  // --minutes, --style-thickness (in drawing units here) and --eot-table.
  design::DialOptions dial;
  // --dial
  DialKind dialKind = DialKind::PolarStyle;
  // --ellipse-width, --person-height: the analemmatic dial's size.
  std::optional<analemmatic::GroundLength> ellipseWidth;
  std::optional<analemmatic::GroundLength> personHeight;
  // --eot-csv: the correction table on standard output.
  bool eotCsv = false;
  // --place: the town found, which the tool names on standard error.
  std::optional<places::Place> place;
  // --place-label, or the name of the town --place found: the place's name
  // as a design keeps it.
  std::optional<std::string> placeLabel;
  // --places: the towns to list instead of drawing.
  std::optional<std::string> placesQuery;
  // --bearing-from-shadow and --at: the angle of a pin's shadow on a board
  // square to a wall, and the clock time it was marked. Given, the tool
  // prints the wall's bearing and draws nothing.
  std::optional<double> shadowAngle;
  std::optional<design::ClockMoment> shadowMoment;
  bool verbose = false;
  bool help = false;
  bool version = false;
};

// The gnomon's printed length in the picture and the template: the one
// given, or the default.
inline drawing::PrintLength PrintedGnomon(const Options& options) {
  return options.gnomonLength.value_or(drawing::PrintLength{});
}

// What the parser has read so far; ParseOptions keeps it.
struct ParseState;

// Where --help lists an option.
enum class OptionGroup { Design, Site, Time, Output, DialMaker, WallBearing, Program };

// Whether an option may be kept in a design file (design_file/), under its
// long name.
enum class InDesign { Yes, No };

// One option of the tool. The parser's getopt tables, --help (and the man
// page made from it), the bash completion, the check of the outputs asked
// for, the keys of a design file (cli/design_options.h) and the fuzzer's
// rules all come from the table of these; the fuzzer's dictionary and seeds
// are tested against it.
struct OptionRow {
  // Without the leading "--"; empty for an option with a letter only.
  std::string_view name;
  // '\0' for an option with a long name only.
  char letter;
  // The value's form in --help; empty for an option that takes none. A
  // FILE is completed as a file name.
  std::string_view metavar;
  OptionGroup group;
  InDesign inDesign;
  // The lines --help gives it, "\n" between them.
  std::string_view help;
  // The values the completion offers, separated by spaces.
  std::string_view suggestions;
  void (*apply)(ParseState& state, const std::string& value);
  // The file the option names, for an option that asks for one.
  std::optional<std::string> Options::*file = nullptr;
  // Set by an option that asks for text on standard output.
  bool Options::*printsToStandardOutput = nullptr;
  // For an option whose value may be left out, the value it then takes
  // ("--analemma" is "--analemma=noon"); empty for every other option.
  std::string_view valueWhenLeftOut = {};
  // The value that means the option is not given, for an option with no
  // default value of its own to say so ("--date-lines=off"): a design file
  // can name every key, and the command line can take back a design's value.
  std::string_view absent = {};
  // A shell command whose output lines the completion offers beside
  // `suggestions`, for values the system lists (the zone names).
  std::string_view suggestionsCommand = {};
  // For an option whose value a design keeps as another option's value,
  // that option's long name: a design keeps the name of the place --place
  // found (--place-label), never a query to look up again.
  std::string_view designWord = {};
};

// Every option, in the order of --help.
std::span<const OptionRow> OptionTable();

// Whether `value` of the option named `name` means that it is not given: its
// row's absent value, or false for a flag.
bool MeansAbsent(std::string_view name, std::string_view value);

// The option as --help shows it: "-o FILE", "-v, --verbose",
// "--lat=DEGREES", "--analemma[=WHEN]".
std::string OptionLabel(const OptionRow& row);

// A command line that cannot be understood; the message is one line, with
// every text the user gave made safe to print.
class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A run that cannot go on for want of something the system should hold (a
// library that cannot be opened): no fault of the command line.
class SystemFailure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A value refused beside the others, which it belongs to: a design file
// names the line of `option` (its long name) for it.
class ValueRefusal : public UsageError {
 public:
  ValueRefusal(std::string_view option, const std::string& message)
      : UsageError(message), option_(option) {}
  const std::string& option() const { return option_; }

 private:
  std::string option_;
};

// Reads the arguments after the program name. Throws UsageError.
Options ParseOptions(const std::vector<std::string>& args);

}  // namespace options
