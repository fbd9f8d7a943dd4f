#pragma once

#include <optional>
#include <string>
#include <vector>

#include "design/dials/dial_reader.h"
#include "design/dials/ground_length.h"
#include "design/sky/declination_sets.h"
#include "design/run/design_inputs.h"
#include "drawing/drawing_sink.h"

namespace analemmatic {

// What a run asks of an analemmatic dial.
struct AnalemmaticRequest {
  // Minutes between sub-hour marks; 0 for whole hours only.
  int minuteStep = 0;
  design::DateLineSet dates = design::DateLineSet::Months;
  bool dualNumerals = false;
  bool correctionTable = false;
  // The ellipse's width (2M), or the height of the person it is sized for;
  // neither draws the dial in units of M.
  std::optional<GroundLength> width;
  std::optional<GroundLength> personHeight;
};

// M in the size's unit at `latitude`; none without a size.
std::optional<DialScale> ScaleOf(const AnalemmaticRequest& request, double latitude);

// The dial laid out for the site, told to every reader, then drawn into
// `sink` with its caption and, when asked for, the correction table.
// Returns what the run says besides: the width found for a person.
std::vector<std::string> DrawAnalemmaticDesign(drawing::DrawingSink& sink, double latitude,
                                               double longitude, const design::DesignInputs& inputs,
                                               const AnalemmaticRequest& request,
                                               const std::vector<DialReader*>& readers);

}  // namespace analemmatic
