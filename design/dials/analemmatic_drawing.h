#pragma once

#include <optional>
#include <string>
#include <vector>

#include "design/dials/analemmatic_dial.h"
#include "design/marks/placed_texts.h"

namespace analemmatic {

// What the drawing says besides the dial's geometry.
struct DrawingWords {
  // The place the site was chosen by; empty when the coordinates were typed.
  std::string placeLabel;
  // The ellipse's width as the caption gives it ("3.254 m"); none for a
  // dial drawn in units of M.
  std::optional<std::string> width;
  // The height of the person it was sized for ("1.70 m"), when it was.
  std::optional<std::string> personHeight;
  // A second ring of numbers for the other clock.
  bool dualNumerals = false;
};

// The dial as the drawing shows it: x east and y north at latitudes of 0
// and more, turned half round south of the equator (x west, y south), so
// that the noon mark stands at the top. The unit is M.
drawing::Point InDrawing(const AnalemmaticDial& dial, drawing::Point trueEastNorth);

// Draws the ellipse, a small circle at each hour mark and a tick at each
// sub-hour mark, the hours' numbers outside the ellipse, upright as the
// dial is read from the side away from the pole, the date scale with its
// ticks and labels (the first half of the year left of it, the second
// right), a north arrow and the caption, which says so where the date
// scale is too short to stand on.
void DrawAnalemmaticDial(design::PlacedTexts& sink, const AnalemmaticDial& dial,
                         const DrawingWords& words);

// The caption's note where the date scale is shorter than 5 % of M.
inline constexpr const char* kShortScaleNote =
    "near the pole the date scale is shorter than 5 % of the half-width: stand at the centre";

}  // namespace analemmatic
