#pragma once

#include <optional>
#include <string>
#include <vector>

#include "options/dial_maker_options.h"
#include "options/options.h"

namespace options {

// One coordinate as the options give it: whole, or box by box.
struct CoordinateArgs {
  const char* wholeOption;
  std::optional<std::string> whole;
  std::optional<std::string> boxes[3];
  const char* boxOptions[3];

  bool Given() const { return whole || boxes[0] || boxes[1] || boxes[2]; }
};

// What the parser has read so far: each option's row writes its value here.
struct ParseState {
  Options options;
  CoordinateArgs latitude{"--lat", {}, {}, {"--lat-deg", "--lat-min", "--lat-sec"}};
  CoordinateArgs longitude{"--long", {}, {}, {"--long-deg", "--long-min", "--long-sec"}};
  std::string zone = "0";
  // Whether --zone was given, so that a design's zone-offsets, which belong
  // to the design's own zone, give way to it.
  bool zoneGiven = false;
  std::optional<std::string> zoneOffsets;
  bool daylightSaving = false;
  DialMakerOptions dialMaker;
  // --date-lines=off given last: an analemmatic dial refuses it, as a
  // person needs the date scale.
  bool dateLinesOff = false;
  // --place=NAME: the town to look up, from the command line alone.
  std::optional<std::string> place;
  // --design=FILE
  std::optional<std::string> designFile;
};

// The words as getopt_long reads them, each option's value in the state.
// Throws UsageError.
ParseState ReadWords(const std::vector<std::string>& args);

// The options the values read make: the coordinates' texts, the zone and
// the dial's options, each value checked beside the others (ValueRefusal).
// The outputs are not checked. Throws UsageError.
Options SettledOptions(ParseState& state);

}  // namespace options
