#include "painter/painter_text.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTransform>

namespace painter {
namespace {

// Large enough that the glyphs' metrics keep their shape once scaled down.
constexpr int kReferencePixels = 100;

}  // namespace

QFont TextFont() {
  QFont font(QStringLiteral("Helvetica"));
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(kReferencePixels);
  return font;
}

double TextWidth(const QString& text, double height) {
  return QFontMetricsF(TextFont()).horizontalAdvance(text) * height / kReferencePixels;
}

void PaintText(QPainter& painter, const QString& text, double height, double rotation, double x,
               double y, bool centred) {
  const QTransform base = painter.worldTransform();
  const double scale = height / kReferencePixels;
  QTransform local;
  local.translate(x, y);
  local.rotate(rotation);
  // The painter's y points up; a glyph's points down.
  local.scale(scale, -scale);
  painter.setWorldTransform(local * base);
  const double shift = centred ? QFontMetricsF(painter.font()).horizontalAdvance(text) / 2 : 0;
  painter.drawText(QPointF(-shift, 0), text);
  painter.setWorldTransform(base);
}

}  // namespace painter
