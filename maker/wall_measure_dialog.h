#pragma once

#include <QDateTime>
#include <QDialog>

#include <optional>
#include <string>
#include <vector>

class QDateTimeEdit;
class QDialogButtonBox;
class QLabel;
class QLineEdit;

namespace maker {

// "Measure the wall…": a wall's facing from the shadow of a pin upright on
// a level board held square against it. The user gives the shadow's angle
// and the clock time it was marked; the site and the clock are the form's,
// given as the tool's words. The tool's own reading and calculation
// (--bearing-from-shadow) answer as the user types: the facing found with
// its compass point, or the tool's reason why there is none in the
// window's words, and OK only with a facing.
class WallMeasureDialog : public QDialog {
  Q_OBJECT

 public:
  explicit WallMeasureDialog(std::vector<std::string> siteWords, QWidget* parent = nullptr);

  // The facing found, as --facing takes it; none while the shadow gives
  // none.
  const std::optional<std::string>& Facing() const { return facing_; }

  // The shadow as the user left it, to be offered again the next time.
  QString ShadowAngle() const;
  QDateTime ShadowMoment() const;
  void ShowShadow(const QString& angle, const QDateTime& moment);

 private:
  void Measure();

  std::vector<std::string> siteWords_;
  QLineEdit* angle_;
  QDateTimeEdit* moment_;
  QLabel* result_;
  QDialogButtonBox* buttons_;
  std::optional<std::string> facing_;
};

}  // namespace maker
