#pragma once

#include "drawing/paper.h"
#include "drawing/print_length.h"

class QPagedPaintDevice;

namespace painter {

class PaintedDrawing;

// Paints `drawing` on `device` (a printer, a PDF writer) at true size, one
// drawing unit at `gnomonLength`, tiled over pages of `paper` exactly as the
// PDF template tiles them, with the same page furniture: each page's name,
// the overlap lines, the check bar and on the first page the assembly key;
// and, as the template does, without the pages that nothing of the
// drawing reaches, the first page kept.
// Sets the device's page size and orientation and keeps its margins: the
// pages are placed from the paper's corner, whether the device paints from
// there or from inside its margins. The device must not be painted on yet. Returns the number
// of pages printed; throws std::length_error where the template would, and
// std::runtime_error when the device cannot be painted on.
int PrintTrueSize(const PaintedDrawing& drawing, QPagedPaintDevice& device,
                  const drawing::PrintLength& gnomonLength, drawing::Paper paper);

}  // namespace painter
