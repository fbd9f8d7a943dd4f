#pragma once

#include <QString>

namespace maker {

struct DrawnDesign;

// Help › How to build the dial for the design drawn, as rich text: printing
// and checking the template, assembling it, where the gnomon stands on this
// face (the meridian of a level dial, the substyle of a wall or slope at its
// angle from the vertical, the line of a fin), the style's angle and the
// nodus, and how to set the face: true north for a level dial, the wall's
// facing for any other.
QString HowToBuildText(const DrawnDesign& drawn);

}  // namespace maker
