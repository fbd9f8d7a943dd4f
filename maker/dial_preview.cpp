#include "maker/dial_preview.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace maker {
namespace {

// How near the pointer a line must pass to be named, in pixels: about the
// width of a pointer's tip, whatever the zoom.
constexpr double kPickPixels = 4;
// One notch of a wheel (120 eighths of a degree) zooms by this factor.
constexpr double kZoomPerNotch = 1.25;
constexpr double kMinZoom = 0.25;
constexpr double kMaxZoom = 400;

}  // namespace

QString MeaningText(const drawing::LineMeaning& meaning) {
  switch (meaning.kind) {
    case drawing::LineMeaning::Kind::ClockTime:
      return QStringLiteral("%1:%2").arg(meaning.hour).arg(meaning.minute, 2, 10, QLatin1Char('0'));
    case drawing::LineMeaning::Kind::Dates:
      return QString::fromStdString(meaning.dates);
    case drawing::LineMeaning::Kind::Analemma:
    case drawing::LineMeaning::Kind::None:
      break;
  }
  return {};
}

DialPreview::DialPreview(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("DialPreview"));
  setMinimumSize(360, 360);
  setMouseTracking(true);
  setCursor(Qt::OpenHandCursor);
}

void DialPreview::Show(DrawnDesign drawn) {
  shown_ = std::move(drawn);
  update();
}

QTransform DialPreview::View() const {
  if (!shown_) return {};
  return shown_->drawing.PreviewTransform(QRectF(rect())) *
         QTransform(zoom_, 0, 0, zoom_, pan_.x(), pan_.y());
}

QString DialPreview::TextAt(const QPointF& position) const {
  if (!shown_) return {};
  const QTransform view = View();
  bool invertible = false;
  const QPointF at = view.inverted(&invertible).map(position);
  if (!invertible) return {};
  const double tolerance = kPickPixels / std::sqrt(std::fabs(view.determinant()));
  const auto meaning = shown_->drawing.Pick(at.x(), at.y(), tolerance);
  return meaning ? MeaningText(*meaning) : QString();
}

void DialPreview::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), Qt::white);
  if (shown_) shown_->drawing.PaintPreview(painter, View());
}

void DialPreview::wheelEvent(QWheelEvent* event) {
  const double notches = event->angleDelta().y() / 120.0;
  const double zoom = std::clamp(zoom_ * std::pow(kZoomPerNotch, notches), kMinZoom, kMaxZoom);
  // The point under the pointer stays where it is.
  const QPointF pointer = event->position();
  pan_ = pointer - (pointer - pan_) * (zoom / zoom_);
  zoom_ = zoom;
  update();
  event->accept();
}

void DialPreview::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
  dragFrom_ = event->position();
  setCursor(Qt::ClosedHandCursor);
}

void DialPreview::mouseMoveEvent(QMouseEvent* event) {
  if (dragFrom_) {
    pan_ += event->position() - *dragFrom_;
    dragFrom_ = event->position();
    update();
  }
  emit Pointed(TextAt(event->position()));
}

void DialPreview::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return QWidget::mouseReleaseEvent(event);
  dragFrom_.reset();
  setCursor(Qt::OpenHandCursor);
}

void DialPreview::leaveEvent(QEvent*) { emit Pointed({}); }

}  // namespace maker
