#pragma once

#include <QDateTime>
#include <QGroupBox>
#include <QString>

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace maker {

// The face the dial lies on, the design's keys facing, tilt and plane: the
// facing as a bearing with a compass point beside it, the two kept in
// step; the tilt; and the presets that set them (horizontal, vertical,
// polar, equatorial, east, west), which show the preset the fields make.
// "Measure the wall…" finds the facing from one shadow at the form's site
// and clock, which `siteWords` gives as the tool's words.
class PlaneGroup : public QGroupBox {
  Q_OBJECT

 public:
  explicit PlaneGroup(std::function<std::vector<std::string>()> siteWords,
                      QWidget* parent = nullptr);

  // Each key's value when the controls give it; none leaves it to the tool.
  std::optional<std::string> Facing() const;
  std::optional<std::string> Tilt() const;
  std::optional<std::string> Plane() const;

  // The level dial: no key given.
  void ShowLevel();
  // Shows a design's `value` of facing, tilt or plane, one the tool reads
  // and that does not mean the option absent, as the tool reads it.
  void ShowValue(std::string_view key, const std::string& value);
  // The control that gives `key`; none for a key of another group.
  QWidget* ControlOf(std::string_view key) const;
  // The facing as though typed (a wall measured): a polar or equatorial
  // face gives way to it.
  void SetFacing(const QString& bearing);
  // Asks for a shadow and fills the facing it gives.
  void MeasureWall();

 private:
  void FacingTyped();
  void PointChosen();
  void PresetChosen();
  void ShowPresetOfFields();

  std::function<std::vector<std::string>()> siteWords_;
  QComboBox* preset_;
  QLineEdit* facing_;
  QComboBox* facingPoint_;
  QLineEdit* tilt_;
  QPushButton* measure_;
  // The shadow last given to "Measure the wall…", offered again the next
  // time even when that one was cancelled.
  std::optional<std::pair<QString, QDateTime>> shadow_;
  // Set while one control sets the others, so that they do not answer.
  bool syncing_ = false;
};

}  // namespace maker
