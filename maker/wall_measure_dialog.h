#pragma once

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
// (--bearing-from-shadow) answer as the user types: the bearing found, or
// the tool's reason why there is none, and OK only with a bearing.
class WallMeasureDialog : public QDialog {
  Q_OBJECT

 public:
  explicit WallMeasureDialog(std::vector<std::string> siteWords, QWidget* parent = nullptr);

  // The facing found, as --facing takes it; none while the shadow gives
  // none.
  const std::optional<std::string>& Facing() const { return facing_; }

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
