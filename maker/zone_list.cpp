/*
 * Fills a combo box with the window's fixed zone items first. On the first popup it adds each
 * world zone the database gives for the present moment, storing its --zone value and its standard
 * and summer offsets in item-data roles. ZoneValue maps the current index back to a value: items
 * below kLocalApparentTimeItem are whole hours counted from kGreenwichItem, kLocalApparentTimeItem
 * is LAT, -1 is none, and later items read their stored value. ItemOf does the reverse for a
 * design's value and appends an item when none matches, so ShowZone works both before and after
 * the world zones are added.
 */
#include "maker/zone_list.h"

#include <QAbstractItemView>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionComboBox>

#include <algorithm>
#include <chrono>

#include "design/sky/dial_zone.h"
#include "desktop/time_zones.h"
#include "options/zone_value.h"
#include "zones/world_zones.h"

namespace maker {
namespace {

// Each item past the window's holds its --zone value, and a named zone's
// offsets as a design keeps them.
constexpr int kValueRole = Qt::UserRole;
constexpr int kOffsetsRole = Qt::UserRole + 1;

// For a zone at 330 minutes both ways the label reads "name   UTC+5:30". When the summer offset
// differs, it follows after ", summer" if ahead of standard, or after ", otherwise" if behind.
QString Label(const zones::WorldZone& zone) {
  const int standard = zone.offsets.standardMinutes;
  const int summer = zone.offsets.summerMinutes;
  QString label = QString::fromStdString(zone.name + "   UTC" + design::OffsetText(standard));
  if (summer != standard) {
    const char* second = summer > standard ? ", summer UTC" : ", otherwise UTC";
    label += QString::fromStdString(second + design::OffsetText(summer));
  }
  return label;
}

// Standard offset, then summer, joined by a comma: the form that ZoneOffsetsValue reads back in
// ItemOf.
std::string OffsetsText(const zones::ZoneOffsets& offsets) {
  return design::OffsetText(offsets.standardMinutes) + "," +
         design::OffsetText(offsets.summerMinutes);
}

}  // namespace

ZoneList::ZoneList(QWidget* parent) : QComboBox(parent) {
  setObjectName(QStringLiteral("Zone"));
  // ZoneValue and ItemOf rely on these items sitting at the indices kGreenwichItem and
  // kLocalApparentTimeItem.
  addItems(desktop::TimeZoneItems());
  // The zone shown sets the list's least width.
  connect(this, &QComboBox::currentIndexChanged, this, [this] { updateGeometry(); });
}

// Runs the current text's width through the style so that frame and arrow are counted, then keeps
// the wider of that and the base hint, with the base height.
QSize ZoneList::minimumSizeHint() const {
  QStyleOptionComboBox option;
  initStyleOption(&option);
  const QSize least = QComboBox::minimumSizeHint();
  const QSize shown = style()->sizeFromContents(
      QStyle::CT_ComboBox, &option,
      QSize(fontMetrics().horizontalAdvance(currentText()), least.height()), this);
  return least.expandedTo(QSize(shown.width(), 0));
}

void ZoneList::showPopup() {
  AddWorldZones();
  QComboBox::showPopup();
}

void ZoneList::AddWorldZones() {
  if (worldAdded_) return;
  worldAdded_ = true;
  // Offsets depend on the moment, so the database is asked for the present second.
  const auto now = std::chrono::time_point_cast<std::chrono::seconds>(
      std::chrono::system_clock::now());
  // Keeps the list from emitting any signals while the items are appended.
  const QSignalBlocker quiet(this);
  for (const zones::WorldZone& zone : zones::WorldZones(now)) {
    // A design's own item for this name keeps its offsets.
    if (findData(QString::fromStdString(zone.name), kValueRole) >= 0) continue;
    addItem(Label(zone), QString::fromStdString(zone.name));
    setItemData(count() - 1, QString::fromStdString(OffsetsText(zone.offsets)), kOffsetsRole);
  }
  // The list opens wide enough for the longest name and its offsets, with
  // an item's margins and the scroll bar beside it.
  int widest = 0;
  for (int i = 0; i < count(); ++i) {
    widest = std::max(widest, view()->fontMetrics().horizontalAdvance(itemText(i)));
  }
  // Sets the popup's width to the widest text, plus one average character on each side, plus the
  // scroll bar, plus the frame on both sides.
  view()->setMinimumWidth(widest + 2 * view()->fontMetrics().averageCharWidth() +
                          view()->verticalScrollBar()->sizeHint().width() +
                          2 * view()->frameWidth());
}

std::string ZoneList::ZoneValue() const {
  const int item = currentIndex();
  if (item == kLocalApparentTimeItem) return "LAT";
  if (item < 0) return "none";
  // The hours count from Greenwich: item 17 gives "5", item 12 gives "0" and item 0 gives "-12".
  if (item < kLocalApparentTimeItem) return std::to_string(item - kGreenwichItem);
  return itemData(item, kValueRole).toString().toStdString();
}

std::optional<std::string> ZoneList::ZoneOffsets() const {
  // The fixed items and the numeric offsets carry no offsets data, and neither does index -1, so
  // each of these gives an invalid QVariant.
  const QVariant offsets = itemData(currentIndex(), kOffsetsRole);
  if (!offsets.isValid()) return std::nullopt;
  return offsets.toString().toStdString();
}

void ZoneList::ShowZone(std::string_view value, const std::optional<std::string>& offsets) {
  setCurrentIndex(ItemOf(std::string(value), offsets));
}

int ZoneList::ItemOf(const std::string& value, const std::optional<std::string>& offsets) {
  if (value == "LAT") return kLocalApparentTimeItem;
  if (value == "none") return -1;
  // For example, 180 minutes gives hours 3 and item 15, and -300 gives item 7; 330 minutes is not
  // whole hours, so it gets an item of its own.
  if (const std::optional<int> minutes = options::OffsetMinutes(value)) {
    const int hours = *minutes / design::DialZone::kMinutesPerHour;
    const bool listed = *minutes % design::DialZone::kMinutesPerHour == 0 &&
                        hours + kGreenwichItem < kLocalApparentTimeItem;
    if (listed) return hours + kGreenwichItem;
    const std::string text = design::OffsetText(*minutes);
    // Reuses an item added earlier for the same text, so repeated ShowZone calls do not duplicate
    // it.
    const int item = findData(QString::fromStdString(text), kValueRole);
    if (item >= 0) return item;
    addItem(QString::fromStdString("UTC" + text), QString::fromStdString(text));
    return count() - 1;
  }
  // A name: the design's offsets stand for the database's.
  const QString name = QString::fromStdString(value);
  // The name may already be a world zone or an earlier design's item; otherwise it is appended,
  // labelled with the bare name until offsets are given.
  int item = findData(name, kValueRole);
  if (item < 0) {
    addItem(name, name);
    item = count() - 1;
  }
  // The offsets overwrite both the label and the stored data, even on a world zone; AddWorldZones
  // later skips any name that already has an item.
  if (offsets) {
    const zones::ZoneOffsets kept = options::ZoneOffsetsValue(*offsets);
    setItemText(item, Label({value, kept}));
    setItemData(item, QString::fromStdString(OffsetsText(kept)), kOffsetsRole);
  }
  return item;
}

}  // namespace maker
