/*
 * Runs a design from typed inputs either to saved outputs or into one given sink. The latitude and
 * longitude are read and checked against their limits, and a face the sun never reaches is
 * refused. The dial is then drawn once through a sink that feeds every output, and only afterwards
 * are the documents written. Each outcome, good or failed, comes back in a DesignResult, and a run
 * with a status line also shows it there. The dial drawn is either the options' own, a plane face
 * or the level dial, or any drawer the caller passes.
 */
#include "design/run/design_run.h"

#include <cmath>
#include <cstring>
#include <optional>
#include <string_view>

#include "design/run/coordinate_limits.h"
#include "design/marks/correction_table.h"
#include "design/dials/level_marks.h"
#include "design/faces/face_plane.h"
#include "design/dials/level_frame.h"
#include "design/dials/level_face.h"
#include "design/dials/level_hours.h"
#include "design/marks/placed_texts.h"
#include "design/dials/plane_drawing.h"
#include "design/dials/plane_marks.h"
#include "design/run/read_angle.h"
#include "design/marks/site_caption.h"
#include "design/run/status_texts.h"
#include "drawing/tee_sink.h"
#include "platform/atomic_file.h"
#include "platform/errors.h"
#include "platform/standard_output.h"

namespace design {
namespace {

drawing::TeeSink DrawInto(const std::vector<Output>& outputs) {
  // Each output's document receives the same drawing calls through one TeeSink, so all formats see
  // the drawing in one order.
  std::vector<drawing::DrawingSink*> sinks;
  for (const Output& output : outputs) sinks.push_back(output.document);
  return drawing::TeeSink(std::move(sinks));
}

// "Saving DXF File" for the window's one drawing; a run that saves other
// formats, or several, names them: "Saving DXF, SVG and PDF Files".
std::string SavingText(const std::vector<Output>& outputs) {
  std::string text = "Saving";
  // For the three outputs DXF, SVG and PDF this appends " DXF", ", SVG" and " and PDF", then "
  // Files".
  for (std::size_t i = 0; i < outputs.size(); ++i) {
    const bool last = i + 1 == outputs.size();
    text.append(i == 0 ? " " : last ? " and " : ", ").append(outputs[i].document->Format());
  }
  return text + (outputs.size() == 1 ? " File" : " Files");
}

// Every document's bytes are made before anything is written, so that a
// format that cannot hold the drawing stops the run with nothing saved.
// Returns false when standard output failed; the files are then untouched.
bool Save(const std::vector<Output>& outputs, DesignResult& result) {
  std::vector<platform::FileContent> files;
  std::vector<const drawing::DrawingDocument*> toStandardOutput;
  for (const Output& output : outputs) {
    // A string target is a file path; any other target goes to standard output.
    if (const std::string* path = std::get_if<std::string>(&output.target)) {
      files.push_back({*path, output.document->Bytes()});
    } else {
      toStandardOutput.push_back(output.document);
    }
  }
  // One document kept in one piece goes out as it is; several are joined.
  std::optional<std::string_view> inPlace;
  if (toStandardOutput.size() == 1) inPlace = toStandardOutput.front()->BytesInPlace();
  std::string joined;
  // The copy is skipped only when a single document offers its bytes in place; otherwise, and also
  // with no documents, `joined` holds every document's bytes in order.
  if (!inPlace) {
    for (const drawing::DrawingDocument* document : toStandardOutput) joined += document->Bytes();
  }
  if (!toStandardOutput.empty()) {
    // Standard output is written before the files, so a failure there returns before
    // ReplaceFilesAtomically is reached.
    if (const int error = platform::WriteStandardOutput(inPlace ? *inPlace : joined)) {
      result.failedTarget = StandardOutput{};
      result.reason = std::strerror(error);
      return false;
    }
  }
  // The replacement's warnings replace what `result` held; the run then puts the drawing's notes
  // before them.
  result.warnings = platform::ReplaceFilesAtomically(files);
  return true;
}

// Reads one coordinate; a box that is no number is named in `result`
// before the failure goes on to the run's guard.
double ReadCoordinate(const AngleTexts& texts, CoordinateBox degreesBox,
                      std::string_view decimalSeparator, DesignResult& result) {
  try {
    return ReadAngle(texts, decimalSeparator);
  } catch (const UnreadableAngleText& error) {
    // The failed part's number is added to the degrees box, so part 1 of the latitude names the
    // box after LatDegrees; CoordinateBox must list each coordinate's boxes in the parts' order.
    result.unreadableBox =
        static_cast<CoordinateBox>(static_cast<int>(degreesBox) + static_cast<int>(error.part()));
    // Rethrown so that the run's guard ends the run as failed.
    throw;
  }
}

// The site's caption stands this far below the last of a face's captions.
constexpr double kPlaneCaptionGap = 0.2;

// The face the options ask for, when it is not the level dial's.
std::optional<FaceOrientation> FaceOf(const DialOptions& options, double latitude) {
  // No plane, or one that TakesLevelPath accepts at this latitude, gives none, and the level dial
  // is drawn instead.
  if (!options.plane || TakesLevelPath(*options.plane, latitude)) return std::nullopt;
  return ResolvePlane(*options.plane, latitude);
}

bool SunlessFace(const DialOptions& options, double latitude) {
  const std::optional<FaceOrientation> face = FaceOf(options, latitude);
  // The level dial is never refused as sunless here.
  return face && !SunEverShines(*face, latitude);
}

// Everything on the plate, in the order every format receives it; returns
// what could not be drawn as asked.
std::vector<std::string> DrawDial(drawing::DrawingSink& into, double latitude, double longitude,
                                  const DesignInputs& inputs, const DialOptions& options) {
  const DialZone& zone = inputs.zone;
  PlacedTexts sink(into);
  if (const std::optional<FaceOrientation> face = FaceOf(options, latitude)) {
    // Laid out once for its gnomon and, when it has marks, again with a
    // plate that holds them where it has room.
    PlaneDial dial = LayOutPlaneDial(*face, latitude, longitude, zone, options.minuteStep,
                                     options.styleThickness);
    // The points come from the first layout's gnomon; the second layout is made only when there
    // are some, otherwise the first one stands.
    const std::vector<drawing::Point> marks =
        MarkPointsToHold(dial, latitude, longitude, zone, options);
    if (!marks.empty()) {
      dial = LayOutPlaneDial(*face, latitude, longitude, zone, options.minuteStep,
                             options.styleThickness, marks);
    }
    const std::optional<double> nodus =
        HasNodus(zone, options) ? std::optional(PlaneNodusOf(dial, options)) : std::nullopt;
    sink.SetFacePoints(PlaneFacePoints(dial, nodus));
    const double captionsEnd = DrawPlaneDial(sink, dial, options.gnomonLength, nodus);
    std::vector<std::string> notes =
        DrawPlaneMarks(sink, dial, latitude, longitude, zone, options);
    if (WantsSiteCaption(zone, inputs.placeLabel)) {
      DrawSiteCaptionFrom(
          sink, SiteCaptionText(latitude, longitude, zone, inputs.placeLabel, true),
          dial.plate.rect.left, captionsEnd - kPlaneCaptionGap);
    }
    return notes;
  }
  const std::optional<double> nodus =
      HasNodus(zone, options) ? std::optional(NodusOf(latitude, options)) : std::nullopt;
  sink.SetFacePoints(HorizontalFacePoints(latitude, nodus));
  DrawFixedFrame(sink, latitude, options.styleThickness);
  DrawHourLines(sink, latitude, longitude, zone, options);
  // The table needs the tables option, its own option, and a zone that CorrectionTableApplies to.
  if (options.tables && options.correctionTable && CorrectionTableApplies(zone)) {
    DrawCorrectionTable(sink);
  }
  std::vector<std::string> notes;
  // Notes come only from the dial marks; otherwise the level path returns none.
  if (WantsDialMarks(options)) notes = DrawDialMarks(sink, latitude, longitude, zone, options);
  // Last, so that it keeps clear of every other text.
  if (WantsSiteCaption(zone, inputs.placeLabel)) {
    DrawSiteCaption(sink, SiteCaptionText(latitude, longitude, zone, inputs.placeLabel));
  }
  return notes;
}

DesignResult Ended(DesignResult result, DesignOutcome outcome, const char* statusText,
                   StatusLine& status) {
  // Every return from RunAnyDial goes through here, so the status text and the outcome are set
  // together.
  status.ShowStatus(statusText, false);
  result.outcome = outcome;
  return result;
}

// The run of any kind of dial: `sunless` says whether its face never sees
// the sun at a latitude.
DesignResult RunAnyDial(const DesignInputs& inputs, std::string_view decimalSeparator,
                        StatusLine& status, const std::vector<Output>& outputs,
                        const std::function<bool(double)>& sunless, const DialDrawer& draw) {
  DesignResult result;
  try {
    status.ShowStatus(kStartingCalculations, true);
    const double latitude =
        ReadCoordinate(inputs.latitude, CoordinateBox::LatDegrees, decimalSeparator, result);
    // The latitude is checked before the longitude is read, so a rejected latitude ends the run
    // even when the longitude box is unreadable.
    if (std::fabs(latitude) > kLatitudeLimit) {
      return Ended(result, DesignOutcome::LatitudeRejected, kLatitudeRejected, status);
    }
    const double longitude =
        ReadCoordinate(inputs.longitude, CoordinateBox::LongDegrees, decimalSeparator, result);
    if (std::fabs(longitude) > kLongitudeLimit) {
      return Ended(result, DesignOutcome::LongitudeRejected, kLongitudeRejected, status);
    }
    if (sunless(latitude)) {
      return Ended(result, DesignOutcome::SunlessFace, kSunlessFace, status);
    }

    drawing::TeeSink tee = DrawInto(outputs);
    // The drawing is made once for all outputs, before anything is saved.
    const std::vector<std::string> notes = draw(tee, latitude, longitude, inputs);

    status.ShowStatus(SavingText(outputs), true);
    if (Save(outputs, result)) {
      // The drawing's notes go before the save's warnings.
      result.warnings.insert(result.warnings.begin(), notes.begin(), notes.end());
      return Ended(result, DesignOutcome::Finished, kFinished, status);
    }
  } catch (const platform::FileError& error) {
    result.failedTarget = error.path();
    result.reason = error.reason();
  } catch (const std::exception& error) {
    result.reason = error.what();
  } catch (...) {
  }
  // A standard-output failure from Save also reaches this line, with its target and reason already
  // set.
  return Ended(result, DesignOutcome::Failed, kRunFailed, status);
}

DesignResult DrawAnyDial(const DesignInputs& inputs, std::string_view decimalSeparator,
                         drawing::DrawingSink& sink, const std::function<bool(double)>& sunless,
                         const DialDrawer& draw) {
  // Reads and checks the site as RunAnyDial does, but with no status line and no saving; the
  // drawing's notes become the result's warnings.
  DesignResult result;
  try {
    const double latitude =
        ReadCoordinate(inputs.latitude, CoordinateBox::LatDegrees, decimalSeparator, result);
    if (std::fabs(latitude) > kLatitudeLimit) {
      result.outcome = DesignOutcome::LatitudeRejected;
      return result;
    }
    const double longitude =
        ReadCoordinate(inputs.longitude, CoordinateBox::LongDegrees, decimalSeparator, result);
    if (std::fabs(longitude) > kLongitudeLimit) {
      result.outcome = DesignOutcome::LongitudeRejected;
      return result;
    }
    if (sunless(latitude)) {
      result.outcome = DesignOutcome::SunlessFace;
      return result;
    }
    result.warnings = draw(sink, latitude, longitude, inputs);
    return result;
  } catch (const std::exception& error) {
    result.reason = error.what();
  } catch (...) {
  }
  result.outcome = DesignOutcome::Failed;
  return result;
}

}  // namespace

DesignResult RunDesign(const DesignInputs& inputs, std::string_view decimalSeparator,
                       StatusLine& status, const std::vector<Output>& outputs,
                       const DialOptions& options) {
  // The options' own dial: a face the sun never reaches at this latitude is refused.
  return RunAnyDial(
      inputs, decimalSeparator, status, outputs,
      [&options](double latitude) { return SunlessFace(options, latitude); },
      [&options](drawing::DrawingSink& sink, double latitude, double longitude,
                 const DesignInputs& in) {
        return DrawDial(sink, latitude, longitude, in, options);
      });
}

DesignResult RunDesign(const DesignInputs& inputs, std::string_view decimalSeparator,
                       StatusLine& status, const std::vector<Output>& outputs,
                       const DialDrawer& draw) {
  // A caller's drawer is never refused as sunless.
  return RunAnyDial(
      inputs, decimalSeparator, status, outputs, [](double) { return false; }, draw);
}

DesignResult DrawDesign(const DesignInputs& inputs, std::string_view decimalSeparator,
                        drawing::DrawingSink& sink, const DialOptions& options) {
  // The same checks as the options' RunDesign, drawn into the one sink.
  return DrawAnyDial(
      inputs, decimalSeparator, sink,
      [&options](double latitude) { return SunlessFace(options, latitude); },
      [&options](drawing::DrawingSink& into, double latitude, double longitude,
                 const DesignInputs& in) {
        return DrawDial(into, latitude, longitude, in, options);
      });
}

DesignResult DrawDesign(const DesignInputs& inputs, std::string_view decimalSeparator,
                        drawing::DrawingSink& sink, const DialDrawer& draw) {
  return DrawAnyDial(
      inputs, decimalSeparator, sink, [](double) { return false; }, draw);
}

}  // namespace design
