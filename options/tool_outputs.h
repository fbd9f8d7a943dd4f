#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "analemmatic/ground_points.h"
#include "analemmatic/layout_plan.h"
#include "design/run/design_run.h"
#include "dxf/dxf_writer.h"
#include "options/correction_csv_document.h"
#include "options/options.h"
#include "pdf/pdf_document.h"
#include "points/points_table.h"
#include "svg/svg_document.h"

namespace options {

// The documents the tool writes for its options, each with the file named
// for it, and the correction table when it goes with them. The tool and a
// window that exports a design both draw through these, so that the same
// options make the same bytes.
class ToolDocuments {
 public:
  ToolDocuments(const Options& options, bool withCorrectionCsv);
  // The list points into the object itself.
  ToolDocuments(const ToolDocuments&) = delete;
  ToolDocuments& operator=(const ToolDocuments&) = delete;

  bool AnyAsked() const;
  std::vector<design::Output> Outputs();
  // The documents an analemmatic dial tells its layout to.
  std::vector<analemmatic::DialReader*> DialReaders();

 private:
  struct Asked {
    drawing::DrawingDocument* document;
    std::optional<std::string> fileName;
  };

  bool withCorrectionCsv_;
  dxf::DxfWriter drawing_;
  svg::SvgDocument picture_;
  pdf::PdfDocument printTemplate_;
  points::PointsTable pointsTable_;
  // An analemmatic dial's table of points and its layout plan, in place of
  // the others' table and tiled template.
  analemmatic::GroundPoints groundPoints_;
  analemmatic::LayoutPlan layoutPlan_;
  CorrectionCsvDocument correctionCsv_;
  std::array<Asked, 4> asked_;
};

// What the options ask for that the dial cannot hold, in the tool's words:
// a correction table or an analemma on local apparent time. The run then
// draws the dial without it.
std::vector<std::string> NothingToDraw(const Options& options);

// The design run of `options` into every document asked for, its
// coordinates read with the separator the options choose.
design::DesignResult RunToolDesign(const Options& options, ToolDocuments& documents,
                                   design::StatusLine& status);

// The same drawing into `sink` alone, saving nothing: what a window shows
// of the design the options describe.
design::DesignResult DrawToolDesign(const Options& options, drawing::DrawingSink& sink);

}  // namespace options
