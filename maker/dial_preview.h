#pragma once

#include <QPointF>
#include <QTransform>
#include <QWidget>

#include <optional>

#include "drawing/line_meaning.h"
#include "maker/drawn_design.h"

namespace maker {

// "10:30" for a clock-time line, the dates for a date line; empty for a
// line that stands for nothing in particular.
QString MeaningText(const drawing::LineMeaning& meaning);

// The dial as it will be drawn, every layer in its colour: fitted to the
// view, zoomed with the wheel about the pointer and panned by dragging; a
// double-click fits it again. Moving the pointer over a line names what it
// stands for (Pointed).
class DialPreview : public QWidget {
  Q_OBJECT

 public:
  // What the fitted view holds: the whole drawing with its tables and
  // captions, or the plate alone, as large as it goes, as it first does.
  enum class Framing { Sheet, Plate };

  explicit DialPreview(QWidget* parent = nullptr);

  // Shows `drawn` in place of the design shown before, keeping the zoom
  // and the pan; the design is current again.
  void Show(DrawnDesign drawn);
  // The design shown; none before the first Show().
  const std::optional<DrawnDesign>& Shown() const { return shown_; }

  // The design shown is no longer the form's: it is greyed, with Notice()
  // across its top, until the next Show().
  void ShowOutdated();
  // What the preview says on its face; empty while the design is current.
  QString Notice() const;

  // Back to the fitted view: no zoom, no pan.
  void Fit();
  void SetFraming(Framing framing);
  Framing CurrentFraming() const { return framing_; }

  // Maps drawing units onto the widget: fitted, then zoomed and panned.
  QTransform View() const;
  // What lies under `position`, in the widget's pixels: the text of the
  // nearest meaningful line within a few pixels, or empty.
  QString TextAt(const QPointF& position) const;

 signals:
  // The pointer moved over `text` (empty: over nothing that has a name).
  void Pointed(const QString& text);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  void PaintOutdated(QPainter& painter) const;

  std::optional<DrawnDesign> shown_;
  bool outdated_ = false;
  Framing framing_ = Framing::Plate;
  double zoom_ = 1;
  QPointF pan_;
  std::optional<QPointF> dragFrom_;
};

}  // namespace maker
