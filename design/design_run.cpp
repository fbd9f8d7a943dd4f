/*
 * Reads the site's latitude and longitude from their texts, turns away out-of-range coordinates
 * and a face the sun never reaches, then draws the dial and, for a full run, saves it. RunDesign
 * draws through one tee into every output's document, shows status texts and writes files and
 * standard output. DrawDesign makes the same checks in the same order but draws into the caller's
 * sink, with no status and no saving. Both report through a DesignResult that is filled in as the
 * run goes, so a failure keeps whatever was already named, such as an unreadable box.
 */
#include "design/design_run.h"

#include <cmath>
#include <cstring>
#include <optional>
#include <string_view>

#include "design/coordinate_limits.h"
#include "design/correction_table.h"
#include "design/dial_marks.h"
#include "design/face_plane.h"
#include "design/fixed_frame.h"
#include "design/horizontal_face.h"
#include "design/hour_lines.h"
#include "design/placed_texts.h"
#include "design/plane_drawing.h"
#include "design/plane_marks.h"
#include "design/read_angle.h"
#include "design/site_caption.h"
#include "design/status_texts.h"
#include "drawing/tee_sink.h"
#include "platform/atomic_file.h"
#include "platform/errors.h"
#include "platform/standard_output.h"

namespace design {
namespace {

// Every output's document sits behind the one tee, so each format receives the same drawing calls
// in the same order.
drawing::TeeSink DrawInto(const std::vector<Output>& outputs) {
  std::vector<drawing::DrawingSink*> sinks;
  for (const Output& output : outputs) sinks.push_back(output.document);
  return drawing::TeeSink(std::move(sinks));
}

// "Saving DXF File" for the window's one drawing; a run that saves other
// formats, or several, names them: "Saving DXF, SVG and PDF Files".
std::string SavingText(const std::vector<Output>& outputs) {
  std::string text = "Saving";
  for (std::size_t i = 0; i < outputs.size(); ++i) {
    const bool last = i + 1 == outputs.size();
    // With DXF, SVG and PDF: i=0 appends " DXF", i=1 appends ", SVG", i=2 is last and appends "
    // and PDF". With no outputs at all the text is "Saving Files".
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
    // A target holding a path is a file; any other target goes to standard output.
    if (const std::string* path = std::get_if<std::string>(&output.target)) {
      files.push_back({*path, output.document->Bytes()});
    } else {
      toStandardOutput.push_back(output.document);
    }
  }
  // One document kept in one piece goes out as it is; several are joined.
  std::optional<std::string_view> inPlace;
  // Exactly one document for standard output is sent through BytesInPlace when that gives a view;
  // otherwise, or with several documents, their Bytes are joined in output order.
  if (toStandardOutput.size() == 1) inPlace = toStandardOutput.front()->BytesInPlace();
  std::string joined;
  if (!inPlace) {
    for (const drawing::DrawingDocument* document : toStandardOutput) joined += document->Bytes();
  }
  if (!toStandardOutput.empty()) {
    // Standard output is written before any file, so its failure returns before
    // ReplaceFilesAtomically is reached.
    if (const int error = platform::WriteStandardOutput(inPlace ? *inPlace : joined)) {
      result.failedTarget = StandardOutput{};
      result.reason = std::strerror(error);
      return false;
    }
  }
  // The file step's warnings replace any earlier ones; RunDesign then puts the drawing's notes in
  // front of them.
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
    // The box is the degrees box moved on by the error's part: part 0 names the degrees box
    // itself, so each coordinate's boxes must follow its degrees box in CoordinateBox in the
    // parts' order.
    result.unreadableBox =
        static_cast<CoordinateBox>(static_cast<int>(degreesBox) + static_cast<int>(error.part()));
    // Rethrown so that the caller's catch ends the run as Failed, with unreadableBox still set.
    throw;
  }
}

// The site's caption stands this far below the last of a face's captions.
constexpr double kPlaneCaptionGap = 0.2;

// The face the options ask for, when it is not the level dial's.
std::optional<FaceOrientation> FaceOf(const DialOptions& options, double latitude) {
  // No plane asked for, or one that takes the level path at this latitude, gives none, and
  // DrawDial draws the horizontal dial.
  if (!options.plane || TakesLevelPath(*options.plane, latitude)) return std::nullopt;
  return ResolvePlane(*options.plane, latitude);
}

// The level dial never counts as sunless here; only a resolved face on which SunEverShines is
// false does.
bool SunlessFace(const DialOptions& options, double latitude) {
  const std::optional<FaceOrientation> face = FaceOf(options, latitude);
  return face && !SunEverShines(*face, latitude);
}

// Everything on the plate, in the order every format receives it; returns
// what could not be drawn as asked.
std::vector<std::string> DrawDial(drawing::DrawingSink& into, double latitude, double longitude,
                                  const DesignInputs& inputs, const DialOptions& options) {
  const DialZone& zone = inputs.zone;
  PlacedTexts sink(into);
  if (const std::optional<FaceOrientation> face = FaceOf(options, latitude)) {
    // A face of its own: its layout, marks and captions replace the whole horizontal path below.
    const PlaneDial dial = LayOutPlaneDial(*face, latitude, longitude, zone, options.minuteStep,
                                           options.styleThickness);
    const std::optional<double> nodus =
        HasNodus(zone, options) ? std::optional(PlaneNodusOf(options)) : std::nullopt;
    sink.SetFacePoints(PlaneFacePoints(dial, nodus));
    // The returned height is where the face's captions end; the site caption is set a gap below it
    // at the plate's left edge.
    const double captionsEnd = DrawPlaneDial(sink, dial, options.gnomonLength, nodus);
    std::vector<std::string> notes =
        DrawPlaneMarks(sink, dial, latitude, longitude, zone, options);
    if (WantsSiteCaption(zone, inputs.placeLabel)) {
      DrawSiteCaptionFrom(sink, SiteCaptionText(latitude, longitude, zone, inputs.placeLabel),
                          dial.plate.rect.left, captionsEnd - kPlaneCaptionGap);
    }
    return notes;
  }
  const std::optional<double> nodus =
      HasNodus(zone, options) ? std::optional(NodusOf(latitude, options)) : std::nullopt;
  sink.SetFacePoints(HorizontalFacePoints(latitude, nodus));
  DrawFixedFrame(sink, latitude, options.styleThickness);
  DrawHourLines(sink, latitude, longitude, zone, options);
  // The correction table is drawn only when tables are wanted, this table is asked for, and the
  // zone is one it applies to.
  if (options.tables && options.correctionTable && CorrectionTableApplies(zone)) {
    DrawCorrectionTable(sink);
  }
  std::vector<std::string> notes;
  if (WantsDialMarks(options)) notes = DrawDialMarks(sink, latitude, longitude, zone, options);
  // Last, so that it keeps clear of every other text.
  if (WantsSiteCaption(zone, inputs.placeLabel)) {
    DrawSiteCaption(sink, SiteCaptionText(latitude, longitude, zone, inputs.placeLabel));
  }
  return notes;
}

// The final status text is shown with false, where the progress texts use true, and the outcome is
// set on the result that is returned.
DesignResult Ended(DesignResult result, DesignOutcome outcome, const char* statusText,
                   StatusLine& status) {
  status.ShowStatus(statusText, false);
  result.outcome = outcome;
  return result;
}

}  // namespace

DesignResult RunDesign(const DesignInputs& inputs, std::string_view decimalSeparator,
                       StatusLine& status, const std::vector<Output>& outputs,
                       const DialOptions& options) {
  DesignResult result;
  try {
    status.ShowStatus(kStartingCalculations, true);
    const double latitude =
        ReadCoordinate(inputs.latitude, CoordinateBox::LatDegrees, decimalSeparator, result);
    // Latitude is checked before longitude is read, so an out-of-range latitude is reported even
    // when the longitude box holds no number.
    if (std::fabs(latitude) > kLatitudeLimit) {
      return Ended(result, DesignOutcome::LatitudeRejected, kLatitudeRejected, status);
    }
    const double longitude =
        ReadCoordinate(inputs.longitude, CoordinateBox::LongDegrees, decimalSeparator, result);
    if (std::fabs(longitude) > kLongitudeLimit) {
      return Ended(result, DesignOutcome::LongitudeRejected, kLongitudeRejected, status);
    }
    // Checked before the tee is built, so a sunless face draws nothing and writes nothing.
    if (SunlessFace(options, latitude)) {
      return Ended(result, DesignOutcome::SunlessFace, kSunlessFace, status);
    }

    drawing::TeeSink tee = DrawInto(outputs);
    const std::vector<std::string> notes = DrawDial(tee, latitude, longitude, inputs, options);

    status.ShowStatus(SavingText(outputs), true);
    // A false Save has already set failedTarget and reason; control falls through to the Failed
    // ending below.
    if (Save(outputs, result)) {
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
  return Ended(result, DesignOutcome::Failed, kRunFailed, status);
}

// Makes RunDesign's checks in the same order, but draws into `sink` without status texts or
// saving; the drawing's notes become the warnings.
DesignResult DrawDesign(const DesignInputs& inputs, std::string_view decimalSeparator,
                        drawing::DrawingSink& sink, const DialOptions& options) {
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
    if (SunlessFace(options, latitude)) {
      result.outcome = DesignOutcome::SunlessFace;
      return result;
    }
    result.warnings = DrawDial(sink, latitude, longitude, inputs, options);
    return result;
  } catch (const std::exception& error) {
    result.reason = error.what();
  } catch (...) {
  }
  result.outcome = DesignOutcome::Failed;
  return result;
}

}  // namespace design
