#pragma once

#include <QComboBox>

#include <optional>
#include <string>
#include <string_view>

namespace maker {

// The Clock group's list: the window's whole-hour zones and local apparent
// time first, then the world's zones by name with their offsets. Asking the
// zone database for some 600 zones takes a moment, so the names are added
// when the list is first opened, never while the maker starts. A design's
// zone that is neither (an offset with minutes, a name) gets an item of its
// own.
class ZoneList : public QComboBox {
  Q_OBJECT

 public:
  explicit ZoneList(QWidget* parent = nullptr);

  void showPopup() override;
  // Room for the zone shown, its name and offsets whole.
  QSize minimumSizeHint() const override;

  // Adds the world's zones, once.
  void AddWorldZones();

  // The --zone value of the item shown.
  std::string ZoneValue() const;
  // The offsets a named zone stands for, as a design keeps them
  // ("+5:30,+5:30"); none for any other zone.
  std::optional<std::string> ZoneOffsets() const;

  // Shows the zone `value`, with the offsets a design keeps for a name.
  // `value` is one the tool takes.
  void ShowZone(std::string_view value, const std::optional<std::string>& offsets);

  void ShowGreenwich() { setCurrentIndex(kGreenwichItem); }

  // The items the window's list holds, before any of the world's zones.
  static constexpr int kGreenwichItem = 12;
  static constexpr int kLocalApparentTimeItem = 26;

 private:
  int ItemOf(const std::string& value, const std::optional<std::string>& offsets);

  bool worldAdded_ = false;
};

}  // namespace maker
