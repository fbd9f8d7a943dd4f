#pragma once

#include <functional>
#include <string>
#include <vector>

#include "design/marks/analemma.h"
#include "design/faces/cast_face.h"
#include "design/dials/dial_options.h"
#include "design/sky/dial_zone.h"
#include "design/marks/mark_placing.h"
#include "design/marks/placed_texts.h"
#include "design/faces/plate_trace.h"

namespace design {

// Whether the options ask for any of the marks below; without them the
// drawing is the hours' alone.
bool WantsDialMarks(const DialOptions& options);

// Whether the marks that read a clock (the analemma, the second ring of
// numerals) belong on a dial reading `zone`: a dial on local apparent
// time reads the sun, and has neither.
bool ClockMarksApply(const DialZone& zone);

// Why the analemma is left out on local apparent time, in one line.
inline constexpr const char* kNoAnalemmaOnLat =
    "no analemma: a dial on local apparent time reads the sun, not a clock, so there is no "
    "clock time whose shadow to trace";

// The nodus the marks are cast from, S in gnomon lengths: the options' own,
// or DefaultNodus for the date lines drawn (the solstices' when none).
double NodusOf(double latitude, const DialOptions& options);

// Whether the dial has a nodus: one given, or one the date lines or the
// analemma are cast from.
bool HasNodus(const DialZone& zone, const DialOptions& options);

// The number the other clock shows when the dial's clock shows `hour`:
// summer time is the zone's shift later ("3" after "2" for an hour, "2:30"
// at Lord Howe's half hour), standard time as much earlier.
std::string OtherClockNumber(int hour, const DialZone& zone);

// The dial maker's marks, after the hours: the nodus on the gnomon profile
// with its caption, the date lines with their labels, the second ring of
// numerals, the analemma with a tick and a label on the first of each month.
// Every label is placed clear of every text drawn before it. Returns what
// the user should know of what could not be drawn, a line each.
std::vector<std::string> DrawDialMarks(PlacedTexts& sink, double latitude, double longitude,
                                       const DialZone& zone, const DialOptions& options);

// The date line of a declination (degrees) on the plate, as pieces.
using DateLineOf = std::function<std::vector<Polyline>(double)>;

// The date lines of `set`, each traced by `lineOf`, with their labels kept
// within `areas`, the shortest line's first. Returns whether any line fell
// on the plate.
bool DrawDateLines(PlacedTexts& sink, DateLineSet set, const DateLineOf& lineOf,
                   const LabelAreas& areas);

// The analemma of each clock hour of `hours` cast on `face`, with a tick
// at the first of each month and, on noon's, the month's name.
void DrawAnalemmasOn(PlacedTexts& sink, const AnalemmaSite& site, const CastFace& face,
                     const std::vector<int>& hours);

// Why no date line is drawn although some were asked for.
inline constexpr const char* kNoDateLineOnThePlate =
    "no date line falls on the plate: the nodus casts them all beyond its edges; a nodus "
    "nearer the foot of the style brings them on";

}  // namespace design
