/*
 * Reads and cross-checks the options that choose between a polar-style dial and an analemmatic
 * one. ReadDialKind and GroundLengthValue each parse a single value, throwing UsageError with the
 * text echoed back. SettleDialKind checks the parse state: it refuses options that do not fit the
 * chosen kind, then gives the analemmatic dial its default date scale. AnalemmaticRequestOf copies
 * the settled options into the request the analemmatic run takes.
 */
#include "options/analemmatic_options.h"

#include <string>

#include "options/echo_text.h"
#include "options/parse_state.h"

namespace options {
namespace {

// The options of the dials with a style, each with whether it was given.
struct StyleOption {
  const char* name;
  bool given;
};

void RefuseTogether(const char* option, const std::string& with, const std::string& why) {
  // option + 2 skips the leading "--", so the refusal is keyed by the bare name, such as
  // "ellipse-width".
  throw ValueRefusal(option + 2,
                     std::string(option) + " cannot be given with " + with + ": " + why);
}

}  // namespace

DialKind ReadDialKind(std::string_view text) {
  if (text == kPolarStyle) return DialKind::PolarStyle;
  if (text == "analemmatic") return DialKind::Analemmatic;
  throw UsageError("--dial takes polar-style or analemmatic, not " + QuotedEcho(text));
}

std::optional<analemmatic::GroundLength> GroundLengthValue(std::string_view text,
                                                           std::string_view option) {
  // "none" is checked before parsing, so it gives an empty optional rather than a refusal.
  if (text == kNoGroundLength) return std::nullopt;
  const std::optional<analemmatic::GroundLength> length = analemmatic::ReadGroundLength(text);
  if (!length) {
    throw UsageError(std::string(option) +
                     " takes a length more than 0 with a unit m, cm, mm, in or ft, such as "
                     "3m or 1.70m, or none, not " +
                     QuotedEcho(text));
  }
  return length;
}

void SettleDialKind(ParseState& state) {
  Options& options = state.options;
  const DialMakerOptions& typed = state.dialMaker;
  if (options.dialKind == DialKind::PolarStyle) {
    // Only one size is named; when both are given, --ellipse-width is the one reported.
    const char* size = options.ellipseWidth   ? "--ellipse-width"
                       : options.personHeight ? "--person-height"
                                              : nullptr;
    if (size != nullptr) {
      RefuseTogether(size, "--dial=polar-style",
                     "it sizes the analemmatic dial, which --dial=analemmatic asks for");
    }
    return;
  }
  // The entries are checked in this order, and the first one given throws, so only a single
  // conflict is ever reported.
  const StyleOption styleOptions[] = {
      {"--facing", typed.facing.has_value()},
      {"--tilt", typed.tilt.has_value()},
      {"--plane", typed.plane.has_value()},
      {"--nodus", typed.nodusValue.has_value()},
      {"--style-thickness", typed.thicknessValue.has_value()},
      {"--analemma", typed.analemma != design::AnalemmaTimes::None},
      {"--gnomon-length", options.gnomonLength.has_value()},
  };
  for (const StyleOption& option : styleOptions) {
    if (option.given) {
      RefuseTogether(option.name, "--dial=analemmatic",
                     "a person is the analemmatic dial's gnomon");
    }
  }
  // Reached only for an analemmatic dial, because the polar-style branch returns earlier.
  if (options.ellipseWidth && options.personHeight) {
    RefuseTogether("--ellipse-width", "--person-height",
                   "the person's height gives the width, or the width is given");
  }
  if (state.dateLinesOff) {
    throw ValueRefusal("date-lines",
                       "--date-lines=off cannot be given with --dial=analemmatic: the person "
                       "stands on the date scale");
  }
  // Writes through state, since typed is a const reference to the same state.dialMaker.
  if (!typed.dateLines) state.dialMaker.dateLines = design::DateLineSet::Months;
}

analemmatic::AnalemmaticRequest AnalemmaticRequestOf(const Options& options) {
  analemmatic::AnalemmaticRequest request;
  request.minuteStep = options.dial.minuteStep;
  // Falls back to the months whenever no date scale has been set on the options.
  request.dates = options.dial.dateLines.value_or(design::DateLineSet::Months);
  request.dualNumerals = options.dial.dualNumerals;
  request.correctionTable = options.dial.correctionTable;
  request.width = options.ellipseWidth;
  request.personHeight = options.personHeight;
  return request;
}

}  // namespace options
