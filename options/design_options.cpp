#include "options/design_options.h"

#include <cmath>

#include "design/run/coordinate_limits.h"
#include "design/run/read_angle.h"
#include "design/run/status_texts.h"
#include "options/echo_text.h"
#include "options/option_values.h"
#include "options/options.h"
#include "options/parse_state.h"
#include "options/zone_value.h"

namespace options {
namespace {

using design_file::DesignKey;

// The offsets a design keeps beside its zone's name: a zone given on the
// command line replaces both.
constexpr std::string_view kZoneOffsetsKey = "zone-offsets";

// A coordinate given whole must read as an angle the run takes.
void CheckCoordinate(const CoordinateArgs& args, double limit, const char* rejected) {
  if (!args.whole) return;
  const design::AngleTexts texts = CoordinateValue(*args.whole, args.wholeOption, ".");
  double angle = 0;
  try {
    angle = design::ReadAngle(texts, ".");
  } catch (const design::UnreadableAngleText&) {
    throw UsageError(std::string(args.wholeOption) + ": \"" + EchoText(*args.whole) +
                     "\" is not a number");
  }
  if (std::fabs(angle) > limit) throw UsageError(rejected);
}

// The value on its own, as the parser and the run would read it.
void CheckValue(const OptionRow& row, const std::string& value) {
  ParseState state;
  row.apply(state, value);
  CheckCoordinate(state.latitude, design::kLatitudeLimit, design::kLatitudeRejected);
  CheckCoordinate(state.longitude, design::kLongitudeLimit, design::kLongitudeRejected);
  CheckZoneText(state.zone);
  if (state.zoneOffsets) ZoneOffsetsValue(*state.zoneOffsets);
}

DesignKey KeyOf(const OptionRow& row) {
  if (row.inDesign == InDesign::No) return {row.name, DesignKey::Form::kNotInDesign, nullptr};
  if (row.metavar.empty()) return {row.name, DesignKey::Form::kFlag, nullptr};
  return {row.name, DesignKey::Form::kValue,
          [&row](const std::string& value) { CheckValue(row, value); }};
}

const OptionRow* RowNamed(const std::string& key) {
  for (const OptionRow& row : OptionTable()) {
    if (row.name == key) return &row;
  }
  return nullptr;
}

// The option that gives a design's value of `key` back.
std::string WordOf(const OptionRow& row) {
  return std::string(row.designWord.empty() ? row.name : row.designWord);
}

// What the command line's --place replaces: the place's name and what it
// gave.
bool GivenByPlace(const std::string& key) {
  return key == "lat" || key == "long" || key == "zone" || key == kZoneOffsetsKey ||
         key == "place";
}

// A face is given either as a plane or by its facing and tilt: the command
// line's own form replaces the design's other one instead of clashing with
// it.
bool FaceGivenOtherwise(const std::string& key, const ParseState& commandLine) {
  const DialMakerOptions& typed = commandLine.dialMaker;
  if (key == "plane") return typed.facing || typed.tilt;
  if (key == "facing" || key == "tilt") return typed.plane.has_value();
  return false;
}

// The coordinate whose whole form `key` names, if it names one.
const CoordinateArgs* CoordinateNamed(const std::string& key, const ParseState& state) {
  for (const CoordinateArgs* args : {&state.latitude, &state.longitude}) {
    if ("--" + key == args->wholeOption) return args;
  }
  return nullptr;
}

// The design's values settled as the command line's would be, so that two
// that cannot stand together name the line of the one refused.
void CheckTogether(const design_file::Design& design) {
  ParseState state = ReadWords(DesignWords(design));
  try {
    SettledOptions(state);
  } catch (const ValueRefusal& refusal) {
    throw design_file::KeyRefusal(refusal.option(), refusal.what());
  }
}

}  // namespace

std::vector<std::string> DesignWords(const design_file::Design& design) {
  std::vector<std::string> words;
  for (const design_file::DesignValue& value : design) {
    const OptionRow* row = RowNamed(value.key);
    const std::string option = row != nullptr ? WordOf(*row) : value.key;
    if (row == nullptr || !row->metavar.empty()) {
      words.push_back("--" + option + "=" + value.value);
    } else if (value.value == design_file::kTrue) {
      words.push_back("--" + option);
    }
  }
  return words;
}

const design_file::Vocabulary& DesignVocabulary() {
  static const design_file::Vocabulary vocabulary = [] {
    design_file::Vocabulary made{{}, EchoText, CheckTogether};
    for (const OptionRow& row : OptionTable()) {
      if (!row.name.empty()) made.keys.push_back(KeyOf(row));
    }
    return made;
  }();
  return vocabulary;
}

std::vector<std::string> DesignArguments(const std::string& fileName,
                                         const ParseState& commandLine) {
  design_file::Design design = design_file::ReadDesignFile(fileName, DesignVocabulary());
  std::erase_if(design, [&commandLine](const design_file::DesignValue& value) {
    if (FaceGivenOtherwise(value.key, commandLine)) return true;
    const CoordinateArgs* coordinate = CoordinateNamed(value.key, commandLine);
    if (commandLine.place && GivenByPlace(value.key)) return true;
    if (value.key == kZoneOffsetsKey) return commandLine.zoneGiven;
    return coordinate != nullptr && coordinate->Given();
  });
  for (const design_file::DesignValue& value : design) {
    if (commandLine.options.localeNumbers && CoordinateNamed(value.key, commandLine)) {
      throw UsageError("--locale-numbers cannot be given with a design's " + value.key +
                       ": a design's numbers use '.'");
    }
  }
  return DesignWords(design);
}

}  // namespace options
