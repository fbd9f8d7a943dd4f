#pragma once

#include <QFont>
#include <QString>

class QPainter;

namespace painter {

// The font every text is painted in, at a fixed pixel size that
// PaintText scales to the text's height.
QFont TextFont();

// How far `text` in TextFont() at `height` advances, in the units of
// `height`.
double TextWidth(const QString& text, double height);

// `text` in TextFont() at `height` (its font size, in the painter's units
// with y up), its baseline through (x, y) turned counter-clockwise by
// `rotation` degrees; starting there, or centred there when `centred`.
void PaintText(QPainter& painter, const QString& text, double height, double rotation, double x,
               double y, bool centred);

}  // namespace painter
