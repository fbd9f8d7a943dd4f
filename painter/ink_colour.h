/*
 * Turns a drawing's red, green and blue ink into a Qt colour.
 */
#pragma once

#include <QColor>

#include "drawing/ink.h"

namespace painter {

inline QColor ColourOf(const drawing::Rgb& ink) {
  return QColor::fromRgbF(ink.red, ink.green, ink.blue);
}

}  // namespace painter
