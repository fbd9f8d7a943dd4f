#pragma once

#include <optional>

#include "design/faces/face_plane.h"
#include "design_file/design_document.h"
#include "drawing/paper.h"
#include "drawing/print_length.h"
#include "painter/painted_drawing.h"

namespace maker {

// A design drawn for the window to show and print: the tool's own run, into
// a painted drawing instead of files, with the size and paper it prints at.
struct DrawnDesign {
  painter::PaintedDrawing drawing;
  drawing::PrintLength gnomonLength;
  drawing::Paper paper = drawing::Paper::A4;
  // The site's latitude, degrees, north positive.
  double latitude = 0;
  // Whether the gnomon is thick, with two feet drawn.
  bool thickStyle = false;
  // Whether the dial is analemmatic, laid out on the ground with a person
  // as its gnomon.
  bool analemmatic = false;
  // The face the dial lies on; none for the level dial.
  std::optional<design::FaceOrientation> face;
};

// What a drawing of a design holds: all the tool draws, or the plate and
// gnomon alone, without the tables beside them, for a print to cut out.
enum class DrawnParts { kAll, kPlateAndGnomon };

// Draws `design` through the tool's parser and run, saving nothing; none
// when the tool would not finish the run. `design` must be one the tool
// takes.
std::optional<DrawnDesign> DrawDesign(const design_file::Design& design,
                                      DrawnParts parts = DrawnParts::kAll);

}  // namespace maker
