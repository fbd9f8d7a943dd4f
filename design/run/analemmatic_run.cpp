/*
 * Turns an analemmatic request into a drawing: the dial is laid out, handed with its scale to each
 * reader, then drawn with its words and, when asked for and the zone allows it, the correction
 * table. The scale comes from the width if one is given, otherwise from the person's height.
 */
#include "design/run/analemmatic_run.h"

#include "design/dials/analemmatic_drawing.h"
#include "design/marks/correction_table.h"
#include "design/marks/placed_texts.h"

namespace analemmatic {

std::optional<DialScale> ScaleOf(const AnalemmaticRequest& request, double latitude) {
  // Width is 2M, so M is half of it: a width of 4 metres gives M = 2 metres. The width wins when a
  // person's height is set too.
  if (request.width) return DialScale{request.width->value / 2, request.width->unit};
  if (request.personHeight) {
    return DialScale{request.personHeight->value * LargestForPerson(latitude),
                     request.personHeight->unit};
  }
  return std::nullopt;
}

std::vector<std::string> DrawAnalemmaticDesign(drawing::DrawingSink& sink, double latitude,
                                               double longitude, const design::DesignInputs& inputs,
                                               const AnalemmaticRequest& request,
                                               const std::vector<DialReader*>& readers) {
  const AnalemmaticDial dial =
      LayOutAnalemmaticDial(latitude, longitude, inputs.zone, request.minuteStep, request.dates);
  const std::optional<DialScale> scale = ScaleOf(request, latitude);
  for (DialReader* reader : readers) reader->TakeDial(dial, scale);

  DrawingWords words{inputs.placeLabel, std::nullopt, std::nullopt, request.dualNumerals};
  std::vector<std::string> notes;
  // The width shown is 2M floored to a millimetre; a person's height always yields a scale, so the
  // note below has a width to quote.
  if (scale) words.width = FlooredToMillimetre(2 * scale->units, scale->unit);
  if (request.personHeight) {
    words.personHeight = request.personHeight->number + " " +
                         std::string(GroundUnitSymbol(request.personHeight->unit));
    notes.push_back("for a person " + *words.personHeight + " tall the ellipse is at most " +
                    *words.width + " wide");
  }
  design::PlacedTexts placed(sink);
  DrawAnalemmaticDial(placed, dial, words);
  if (request.correctionTable && design::CorrectionTableApplies(inputs.zone)) {
    design::DrawCorrectionTable(placed);
  }
  return notes;
}

}  // namespace analemmatic
