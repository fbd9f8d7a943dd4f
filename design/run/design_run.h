#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "design/run/design_inputs.h"
#include "design/dials/dial_options.h"
#include "drawing/drawing_document.h"

namespace design {

// Shows the run's progress. `repaintNow` marks the texts that must be seen
// while the run is still working; the others may wait until it returns.
class StatusLine {
 public:
  virtual ~StatusLine() = default;
  virtual void ShowStatus(const std::string& text, bool repaintNow) = 0;
};

// This process's standard output, as the place an output goes.
struct StandardOutput {
  bool operator==(const StandardOutput&) const = default;
};

// Where a finished run puts one output's bytes: the file at a path (an
// empty path fails the run), or standard output.
using OutputTarget = std::variant<std::string, StandardOutput>;

// One output of a run: a document that receives every entity of the
// drawing, and where its bytes go.
struct Output {
  drawing::DrawingDocument* document;
  OutputTarget target;
};

// SunlessFace: the face asked for never sees the sun at the site.
enum class DesignOutcome { Finished, LatitudeRejected, LongitudeRejected, SunlessFace, Failed };

// The six coordinate boxes, for naming the one whose text is no number.
enum class CoordinateBox { LatDegrees, LatMinutes, LatSeconds, LongDegrees, LongMinutes, LongSeconds };

// How a run ended, and for a failed run why, in more detail than the status
// line shows.
struct DesignResult {
  DesignOutcome outcome = DesignOutcome::Finished;
  // A box whose text is no number.
  std::optional<CoordinateBox> unreadableBox;
  // An output that could not be written; with it, or alone for any other
  // failure, the reason in the system's words.
  std::optional<OutputTarget> failedTarget;
  std::string reason;
  // What a finished run could not draw as asked (no date line on the
  // plate) and what its save could not tidy away (a backup it could not
  // remove), each in one line; the run still finished.
  std::vector<std::string> warnings;
};

// The whole of "Go!": reads and checks the coordinates, draws the frame and
// the hour lines into every output's document, and saves them all. Standard
// output is written first, as it cannot be taken back; then the files are
// replaced together, none unless all are written, and none when standard
// output failed. Nothing is saved unless the run gets that far; no failure
// escapes, each ends in a status text. `options` adds what a dial maker asks
// for; by default the drawing is the window's.
DesignResult RunDesign(const DesignInputs& inputs, std::string_view decimalSeparator,
                       StatusLine& status, const std::vector<Output>& outputs,
                       const DialOptions& options = {});

// The same drawing into `sink` alone, for a window's preview: no status, no
// file, nothing saved. The outcome says whether the coordinates were taken
// and the drawing finished; its warnings are what it could not draw as asked.
DesignResult DrawDesign(const DesignInputs& inputs, std::string_view decimalSeparator,
                        drawing::DrawingSink& sink, const DialOptions& options = {});

// Draws a kind of dial of its own into `sink` for a site whose coordinates
// were read and taken (degrees, north and west positive); returns what it
// could not draw as asked. The run reads the site, draws and saves as for
// the dial above.
using DialDrawer = std::function<std::vector<std::string>(
    drawing::DrawingSink& sink, double latitude, double longitude, const DesignInputs& inputs)>;

DesignResult RunDesign(const DesignInputs& inputs, std::string_view decimalSeparator,
                       StatusLine& status, const std::vector<Output>& outputs,
                       const DialDrawer& draw);
DesignResult DrawDesign(const DesignInputs& inputs, std::string_view decimalSeparator,
                        drawing::DrawingSink& sink, const DialDrawer& draw);

}  // namespace design
