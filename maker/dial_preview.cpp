#include "maker/dial_preview.h"

#include <QImage>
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
// Around the plate, in gnomon lengths: room for the numerals a level dial
// sets in a band outside its plate.
constexpr double kPlateMargin = 0.2;

constexpr char kOutdatedNotice[] =
    "Showing the last valid design: a marked field holds a value the tool refuses";
// The notice's band across the top, and how faint the outdated design is
// drawn beneath it.
constexpr int kNoticePadding = 6;
constexpr double kOutdatedOpacity = 0.45;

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
  outdated_ = false;
  update();
}

void DialPreview::ShowOutdated() {
  outdated_ = true;
  update();
}

QString DialPreview::Notice() const {
  return outdated_ && shown_ ? QString::fromUtf8(kOutdatedNotice) : QString();
}

void DialPreview::Fit() {
  zoom_ = 1;
  pan_ = QPointF();
  update();
}

void DialPreview::SetFraming(Framing framing) {
  framing_ = framing;
  Fit();
}

QTransform DialPreview::View() const {
  if (!shown_) return {};
  const painter::PaintedDrawing& drawing = shown_->drawing;
  const QTransform fitted =
      framing_ == Framing::Plate
          ? painter::PaintedDrawing::FittedTransform(drawing.PlateExtent(), QRectF(rect()),
                                                     kPlateMargin)
          : drawing.PreviewTransform(QRectF(rect()));
  return fitted * QTransform(zoom_, 0, 0, zoom_, pan_.x(), pan_.y());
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
  if (!shown_) return;
  if (outdated_) {
    PaintOutdated(painter);
  } else {
    shown_->drawing.PaintPreview(painter, View());
  }
}

// The last valid design in faint grey, not to be taken for the form's,
// and the notice that says why across the top.
void DialPreview::PaintOutdated(QPainter& painter) const {
  QImage design(size(), QImage::Format_RGB32);
  design.fill(Qt::white);
  {
    QPainter into(&design);
    shown_->drawing.PaintPreview(into, View());
  }
  painter.setOpacity(kOutdatedOpacity);
  painter.drawImage(0, 0, design.convertToFormat(QImage::Format_Grayscale8));
  painter.setOpacity(1);
  const QRect text = fontMetrics().boundingRect(
      QRect(kNoticePadding, kNoticePadding, width() - 2 * kNoticePadding, 0),
      Qt::AlignLeft | Qt::TextWordWrap, Notice());
  painter.fillRect(QRect(0, 0, width(), text.bottom() + kNoticePadding),
                   QColor(0xff, 0xf3, 0xc4));
  painter.setPen(QColor(0x8a, 0x1c, 0x1c));
  painter.drawText(text, Qt::AlignLeft | Qt::TextWordWrap, Notice());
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

void DialPreview::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return QWidget::mouseDoubleClickEvent(event);
  Fit();
}

void DialPreview::leaveEvent(QEvent*) { emit Pointed({}); }

}  // namespace maker
