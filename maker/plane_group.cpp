#include "maker/plane_group.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

#include <array>
#include <charconv>
#include <cstddef>
#include <iterator>
#include <utility>

#include "design/faces/compass_points.h"
#include "maker/wall_measure_dialog.h"
#include "options/dial_maker_options.h"
#include "options/options.h"
#include "platform/gui/system_text.h"

namespace maker {
namespace {

using platform::gui::SystemBytesFromText;
using platform::gui::TextFromSystemBytes;

// A preset's facing, tilt and plane as the fields and the design hold them:
// an empty text leaves the key to the tool. "Vertical" is a wall facing
// the equator, whichever hemisphere it stands in.
struct Preset {
  const char* label;
  std::optional<double> facing;
  std::optional<double> tilt;
  const char* plane;
};

constexpr Preset kPresets[] = {
    {"Horizontal", {}, {}, ""},        {"Vertical", {}, 90, ""},
    {"Polar", {}, {}, "polar"},        {"Equatorial", {}, {}, "equatorial"},
    {"East", 90, 90, ""},              {"West", 270, 90, ""},
};
// The list's last item: a facing and tilt no preset gives.
constexpr int kOtherFace = static_cast<int>(std::size(kPresets));

constexpr double kDegreesPerPoint = 360.0 / std::size(design::kCompassPoints);

// The shortest text that reads back as `value`, "." its decimal point.
std::string NumberText(double value) {
  std::array<char, 32> digits;
  const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr;
  return std::string(digits.data(), end);
}

// What a field's text stands for: the tool's own reading, or none when the
// field is empty or the tool refuses it (the form marks it).
template <typename Reader>
std::optional<double> FieldValue(const QLineEdit& field, Reader read) {
  if (field.text().isEmpty()) return std::nullopt;
  try {
    return read(SystemBytesFromText(field.text()));
  } catch (const options::UsageError&) {
    return std::nullopt;
  }
}

QString FieldText(std::optional<double> value) {
  return value ? QString::fromStdString(NumberText(*value)) : QString();
}

// A field's text for the design's `key`; none when it leaves the option to
// the tool.
std::optional<std::string> DesignValue(const QLineEdit& field, std::string_view key) {
  const std::string text = SystemBytesFromText(field.text());
  if (text.empty() || options::MeansAbsent(key, text)) return std::nullopt;
  return text;
}

}  // namespace

PlaneGroup::PlaneGroup(std::function<std::vector<std::string>()> siteWords, QWidget* parent)
    : QGroupBox(QStringLiteral("Plane"), parent), siteWords_(std::move(siteWords)) {
  preset_ = new QComboBox;
  preset_->setObjectName(QStringLiteral("PlanePreset"));
  for (const Preset& preset : kPresets) preset_->addItem(QString::fromUtf8(preset.label));
  preset_->addItem(QStringLiteral("Other"));
  facing_ = new QLineEdit;
  facing_->setObjectName(QStringLiteral("Facing"));
  facing_->setPlaceholderText(QStringLiteral("degrees from north; none: the equator"));
  facingPoint_ = new QComboBox;
  facingPoint_->setObjectName(QStringLiteral("FacingPoint"));
  facingPoint_->addItem(QString());
  for (std::string_view point : design::kCompassPoints) {
    facingPoint_->addItem(QString::fromUtf8(point.data(), static_cast<qsizetype>(point.size())));
  }
  tilt_ = new QLineEdit;
  tilt_->setObjectName(QStringLiteral("Tilt"));
  tilt_->setPlaceholderText(QStringLiteral("degrees; none: a wall with a facing, else 0"));
  measure_ = new QPushButton(QStringLiteral("Measure the wall…"));
  measure_->setObjectName(QStringLiteral("MeasureWall"));

  auto* facingRow = new QWidget;
  auto* row = new QHBoxLayout(facingRow);
  row->setContentsMargins(0, 0, 0, 0);
  row->addWidget(facing_, 1);
  row->addWidget(facingPoint_);
  auto* layout = new QFormLayout(this);
  layout->addRow(QStringLiteral("Preset"), preset_);
  layout->addRow(QStringLiteral("Facing"), facingRow);
  layout->addRow(QStringLiteral("Tilt"), tilt_);
  layout->addRow(QString(), measure_);

  // Connected before the form's own, so that the controls agree before the
  // design is read from them.
  connect(facing_, &QLineEdit::textChanged, this, [this] { FacingTyped(); });
  connect(tilt_, &QLineEdit::textChanged, this, [this] {
    if (!syncing_) ShowPresetOfFields();
  });
  connect(facingPoint_, &QComboBox::currentIndexChanged, this, [this] { PointChosen(); });
  connect(preset_, &QComboBox::currentIndexChanged, this, [this] { PresetChosen(); });
  connect(measure_, &QPushButton::clicked, this, [this] { MeasureWall(); });
}

std::optional<std::string> PlaneGroup::Facing() const { return DesignValue(*facing_, "facing"); }

std::optional<std::string> PlaneGroup::Tilt() const { return DesignValue(*tilt_, "tilt"); }

std::optional<std::string> PlaneGroup::Plane() const {
  const int index = preset_->currentIndex();
  if (index < 0 || index >= kOtherFace || *kPresets[index].plane == '\0') return std::nullopt;
  return kPresets[index].plane;
}

void PlaneGroup::ShowLevel() {
  syncing_ = true;
  preset_->setCurrentIndex(0);
  facing_->clear();
  facingPoint_->setCurrentIndex(0);
  tilt_->clear();
  syncing_ = false;
  PresetChosen();
}

void PlaneGroup::ShowValue(std::string_view key, const std::string& value) {
  if (key == "plane") {
    for (int i = 0; i < kOtherFace; ++i) {
      if (value == kPresets[i].plane) preset_->setCurrentIndex(i);
    }
  }
  if (key == "facing") facing_->setText(FieldText(options::ReadFacing(value)));
  if (key == "tilt") tilt_->setText(FieldText(options::ReadTilt(value)));
}

QWidget* PlaneGroup::ControlOf(std::string_view key) const {
  if (key == "facing") return facing_;
  if (key == "tilt") return tilt_;
  if (key == "plane") return preset_;
  return nullptr;
}

void PlaneGroup::SetFacing(const QString& bearing) {
  if (Plane()) preset_->setCurrentIndex(kOtherFace);
  facing_->setText(bearing);
}

void PlaneGroup::MeasureWall() {
  WallMeasureDialog dialog(siteWords_(), this);
  if (shadow_) dialog.ShowShadow(shadow_->first, shadow_->second);
  const bool accepted = dialog.exec() == QDialog::Accepted;
  shadow_.emplace(dialog.ShadowAngle(), dialog.ShadowMoment());
  if (accepted && dialog.Facing()) SetFacing(TextFromSystemBytes(*dialog.Facing()));
}

// The compass point shows the bearing typed when it is one of the sixteen.
void PlaneGroup::FacingTyped() {
  if (syncing_) return;
  syncing_ = true;
  const std::optional<double> bearing = FieldValue(*facing_, options::ReadFacing);
  int point = 0;
  for (std::size_t i = 0; bearing && i < std::size(design::kCompassPoints); ++i) {
    if (*bearing == kDegreesPerPoint * static_cast<double>(i)) point = static_cast<int>(i) + 1;
  }
  facingPoint_->setCurrentIndex(point);
  syncing_ = false;
  ShowPresetOfFields();
}

void PlaneGroup::PointChosen() {
  if (syncing_ || facingPoint_->currentIndex() <= 0) return;
  facing_->setText(QString::fromStdString(
      NumberText(kDegreesPerPoint * static_cast<double>(facingPoint_->currentIndex() - 1))));
}

// A preset sets the fields; a polar or equatorial face has a facing and a
// tilt of its own, so the fields are cleared and wait.
void PlaneGroup::PresetChosen() {
  const int index = preset_->currentIndex();
  const bool ownFace = Plane().has_value();
  facing_->setEnabled(!ownFace);
  facingPoint_->setEnabled(!ownFace);
  tilt_->setEnabled(!ownFace);
  if (syncing_ || index < 0 || index >= kOtherFace) return;
  syncing_ = true;
  facing_->setText(FieldText(kPresets[index].facing));
  tilt_->setText(FieldText(kPresets[index].tilt));
  syncing_ = false;
  FacingTyped();
}

// The list shows the preset that the fields give, or Other.
void PlaneGroup::ShowPresetOfFields() {
  if (Plane()) return;
  const std::optional<double> facing = FieldValue(*facing_, options::ReadFacing);
  const std::optional<double> tilt = FieldValue(*tilt_, options::ReadTilt);
  const bool typedAndRefused = (!facing && !facing_->text().isEmpty()) ||
                               (!tilt && !tilt_->text().isEmpty());
  int shown = kOtherFace;
  for (int i = 0; i < kOtherFace && !typedAndRefused; ++i) {
    const Preset& preset = kPresets[i];
    if (*preset.plane == '\0' && facing == preset.facing && tilt == preset.tilt) {
      shown = i;
    }
  }
  syncing_ = true;
  preset_->setCurrentIndex(shown);
  syncing_ = false;
}

}  // namespace maker
