/*
 * A form for editing a design, with groups of controls for the site, clock, plane, dial and size.
 * CurrentDesign reads the controls into key/value pairs in option-table order, and Show writes a
 * design back into them. While Show fills the controls, showing_ is set, so the change signals it
 * triggers neither recheck nor emit Edited. Recheck runs each key's check, the coordinate-sign and
 * place rules, and then the vocabulary's joint check. It keeps the refusals by key, frames and
 * tooltips each refused control, and emits Checked. The place field is a search: placeLabel_ holds
 * a chosen town's name until the user types over it, and placeNoMatch_ holds the search's refusal.
 */
#include "maker/design_form.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include <algorithm>
#include <optional>
#include <span>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "maker/field_words.h"
#include "maker/place_completion.h"
#include "maker/plane_group.h"
#include "maker/zone_list.h"
#include "options/design_options.h"
#include "options/dial_maker_options.h"
#include "options/option_values.h"
#include "options/options.h"
#include "options/place_options.h"
#include "options/zone_value.h"
#include "platform/gui/system_text.h"

namespace maker {
namespace {

using platform::gui::SystemBytesFromText;
using platform::gui::TextFromSystemBytes;

// A list's items and the option value each stands for; an empty value
// leaves the key out of the design.
struct Choice {
  // Shown in the list. For the coordinate sides, ShowCoordinate matches a hemisphere letter
  // against its first character.
  const char* label;
  // For the side lists this is prefixed to the typed coordinate; for the others it is the key's
  // value.
  const char* value;
};

// The order matters: index 1 is the negative side in both ShowCoordinate and SignedCoordinate.
constexpr Choice kLatitudeSides[] = {{"N", ""}, {"S", "-"}};
// The tool counts west positive.
constexpr Choice kLongitudeSides[] = {{"W", ""}, {"E", "-"}};
// Item 0 gives no value, so it leaves the key out; Show resets every list to item 0 first.
constexpr Choice kMinuteSteps[] = {{"None", ""}, {"30", "30"}, {"20", "20"},
                                   {"15", "15"},  {"10", "10"}, {"5", "5"}};
constexpr Choice kDateLineSets[] = {{"None", ""},
                                    {"Solstices and equinoxes", "solstices"},
                                    {"Zodiac signs", "zodiac"},
                                    {"First of each month", "months"}};
// Item 0 disables the nodus field and leaves the nodus out of the design.
constexpr Choice kNodusChoices[] = {{"Automatic", ""}, {"Given", "given"}};
// Show selects by position (2 for every hour, 1 for any other value), so the order must stay.
constexpr Choice kAnalemmaTimes[] = {{"None", ""}, {"At noon", "noon"}, {"At every hour", "hours"}};
// Each value is two letters: ShowGnomonLength takes a length's last two characters as its unit.
constexpr Choice kUnits[] = {{"mm", "mm"}, {"cm", "cm"}, {"in", "in"}};
constexpr Choice kPapers[] = {{"A4", "a4"}, {"Letter", "letter"}, {"A3", "a3"}};
// Choosing "analemmatic" hides the style rows in ShowDialKind and drops kStyleKeys from
// CurrentDesign.
constexpr Choice kDialKinds[] = {{"Polar style", ""}, {"Analemmatic", "analemmatic"}};
// ShowGroundLength finds the unit after the number's digits, so one- and two-letter units both
// work.
constexpr Choice kGroundUnits[] = {
    {"m", "m"}, {"cm", "cm"}, {"mm", "mm"}, {"in", "in"}, {"ft", "ft"}};
// The keys of the dials with a style, which an analemmatic dial leaves out.
constexpr std::string_view kStyleKeys[] = {"style-thickness", "nodus", "analemma", "gnomon-length",
                                           "facing",          "tilt",  "plane"};

// The coordinates a new design starts with, in DEG:MIN:SEC form; they go through ShowCoordinate
// like any design's coordinates.
constexpr char kNewLatitude[] = "51:32:0";
constexpr char kNewLongitude[] = "0:0:0";

// The style sheet Mark puts on a refused control; an empty sheet restores the default look.
constexpr char kRefusedFrame[] = "border: 2px solid #c62828;";

// Items are added in array order, so a list's index i stands for choices[i]. The list has no
// parent until a layout takes it.
template <std::size_t N>
QComboBox* ChoiceList(const char* name, const Choice (&choices)[N]) {
  auto* list = new QComboBox;
  list->setObjectName(QLatin1String(name));
  for (const Choice& choice : choices) list->addItem(QString::fromUtf8(choice.label));
  return list;
}

// An index outside the array, such as −1 for a list with no current item, reads as an empty value.
template <std::size_t N>
std::string ValueOf(const QComboBox& list, const Choice (&choices)[N]) {
  const int index = list.currentIndex();
  return index >= 0 && index < static_cast<int>(N) ? choices[index].value : "";
}

// A list's value, or nothing for the item that leaves its key out.
template <std::size_t N>
std::optional<std::string> ChosenValue(const QComboBox& list, const Choice (&choices)[N]) {
  std::string value = ValueOf(list, choices);
  if (value.empty()) return std::nullopt;
  return value;
}

// Every matching item is selected in turn, so the last match wins. A value with no match, such as
// "25" for the minute steps, leaves the current item as it was.
template <std::size_t N>
void SelectValue(QComboBox& list, const Choice (&choices)[N], std::string_view value) {
  for (std::size_t i = 0; i < N; ++i) {
    if (value == choices[i].value) list.setCurrentIndex(static_cast<int>(i));
  }
}

QLineEdit* Field(const char* name) {
  auto* field = new QLineEdit;
  field->setObjectName(QLatin1String(name));
  return field;
}

QCheckBox* Flag(const char* name, const char* text) {
  auto* box = new QCheckBox(QString::fromUtf8(text));
  box->setObjectName(QLatin1String(name));
  return box;
}

// The first widget stretches and the second keeps its size hint. The returned row is the field's
// parentWidget, which ShowDialKind uses to find the row.
QWidget* Row(QWidget* first, QWidget* second) {
  auto* row = new QWidget;
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(first, 1);
  layout->addWidget(second);
  return row;
}

// A row with an empty label shows its control with no caption.
QGroupBox* Group(const char* title, std::initializer_list<std::pair<const char*, QWidget*>> rows) {
  auto* group = new QGroupBox(QString::fromUtf8(title));
  auto* layout = new QFormLayout(group);
  for (const auto& [label, control] : rows) layout->addRow(QString::fromUtf8(label), control);
  return group;
}

std::string TextOf(const QLineEdit& field) { return SystemBytesFromText(field.text()); }

// The side a coordinate's list shows gives its sign, so the field holds
// none: a sign typed there would make the value read the other way round.
std::string SignedCoordinate(const QLineEdit& field, const QComboBox& side,
                             std::span<const Choice> sides) {
  // With no current item the index is clamped to 0. For example, side S and text "33:52:0" give
  // "-33:52:0"; an empty field still gives a value, "" or "-".
  const std::string text = TextOf(field);
  return sides[static_cast<std::size_t>(std::max(side.currentIndex(), 0))].value + text;
}

// Leading spaces are trimmed first, so " -12" counts as signed; Recheck refuses such text.
bool TypedWithSign(const QLineEdit& field) {
  const QString text = field.text().trimmed();
  return text.startsWith(QLatin1Char('-')) || text.startsWith(QLatin1Char('+'));
}

// A design's coordinate has a sign, or its hemisphere's letter last, which
// is the label of one of `sides`.
void ShowCoordinate(std::string_view value, QLineEdit& field, QComboBox& side,
                    std::span<const Choice> sides) {
  // A leading sign is dropped and sets the side. A closing hemisphere letter then overrides it:
  // "151:12:0 e" shows "151:12:0" with E selected, and "-12 N" shows N.
  bool negative = value.starts_with('-');
  if (negative || value.starts_with('+')) value.remove_prefix(1);
  char last = value.empty() ? '\0' : value.back();
  // Only ASCII lower-case letters are raised to upper case before they are compared with the
  // labels.
  if (last >= 'a' && last <= 'z') last = static_cast<char>(last - 'a' + 'A');
  for (std::size_t i = 0; i < sides.size(); ++i) {
    if (last != sides[i].label[0]) continue;
    negative = i == 1;
    value.remove_suffix(1);
    while (value.ends_with(' ')) value.remove_suffix(1);
    // The degree sign is removed as its UTF-8 bytes, as in the design's text.
    if (value.ends_with("\u00b0")) value.remove_suffix(std::string_view("\u00b0").size());
  }
  side.setCurrentIndex(negative ? 1 : 0);
  field.setText(TextFromSystemBytes(value));
}

// The place's name, kept while the field shows it (DesignForm::PlaceTyped):
// typed letters are a search, no place.
std::optional<std::string> PlaceOf(const QString& label) {
  // An empty label means no place, so the design has no place key.
  if (label.isEmpty()) return std::nullopt;
  return SystemBytesFromText(label);
}

// The town's zone by its name, with the offsets a design keeps beside it,
// as --place gives it; whether the zone keeps a summer time. A zone the
// system's database does not name leaves the clock as it was: the dial
// maker chooses one from the list.
bool ShowTownZone(const std::string& name, ZoneList& list) {
  try {
    const design::DialZone zone = options::ZoneValue(name, false);
    list.ShowZone(name, options::ZoneOffsetsText(zone));
    // Returns false only for a known zone without a summer shift; that is when ShowPlace clears
    // the summer-time box.
    return zone.summerShiftMinutes != 0;
  } catch (const options::UsageError&) {
    return true;
  }
}

// A gnomon length is a number followed at once by its unit's two letters.
void ShowGnomonLength(std::string_view value, QLineEdit& number, QComboBox& unit) {
  // The last two characters are the unit: "150mm" shows "150" and selects mm. A value shorter than
  // two characters goes whole to the unit list and leaves the number empty.
  const std::size_t split = value.size() >= 2 ? value.size() - 2 : 0;
  number.setText(TextFromSystemBytes(value.substr(0, split)));
  SelectValue(unit, kUnits, value.substr(split));
}

// A ground length is a number followed at once by its unit, one of
// kGroundUnits.
void ShowGroundLength(std::string_view value, QLineEdit& number, QComboBox& unit) {
  // The number runs up to the first character that is not a digit, point, sign or exponent letter:
  // "2.5m" shows "2.5" and selects m. With no such character, the whole value is the number.
  const std::size_t split = value.find_first_not_of("0123456789.+-eE");
  const std::size_t at = split == std::string_view::npos ? value.size() : split;
  number.setText(TextFromSystemBytes(value.substr(0, at)));
  SelectValue(unit, kGroundUnits, value.substr(at));
}

// A linear search of the vocabulary's keys; null for a name the vocabulary lacks.
const design_file::DesignKey* KeyNamed(std::string_view key) {
  for (const design_file::DesignKey& entry : options::DesignVocabulary().keys) {
    if (entry.name == key) return &entry;
  }
  return nullptr;
}

// The first entry with the key wins; later duplicates are ignored.
std::optional<std::string> KeptValue(const design_file::Design& design, std::string_view key) {
  for (const design_file::DesignValue& entry : design) {
    if (entry.key == key) return entry.value;
  }
  return std::nullopt;
}

// The offsets a design keeps beside its zone's name, unless it says none.
std::optional<std::string> KeptZoneOffsets(const design_file::Design& design) {
  // A zone-offsets value that MeansAbsent treats as absent counts as no offsets at all.
  const std::optional<std::string> offsets = KeptValue(design, "zone-offsets");
  if (offsets && options::MeansAbsent("zone-offsets", *offsets)) return std::nullopt;
  return offsets;
}

// The form's site and clock as the tool's words: what a wall's bearing
// from a shadow needs.
std::vector<std::string> SiteAndClockWords(design_file::Design design) {
  // Works on its own copy of the design and keeps only latitude, longitude, zone, zone offsets and
  // summer time.
  std::erase_if(design, [](const design_file::DesignValue& value) {
    return value.key != "lat" && value.key != "long" && value.key != "zone" &&
           value.key != "zone-offsets" && value.key != "dst";
  });
  return options::DesignWords(design);
}

// A field says what it takes in its placeholder while empty: the whole of
// it shows, with the margins the field keeps around any text.
void WidenForPlaceholder(QLineEdit& field) {
  // For example, with an "x" 7 pixels wide and a hint of 140, the margins are 140 − 119 = 21. A
  // placeholder 150 pixels wide then needs 150 + 21 + 7 = 178.
  const QFontMetrics metrics = field.fontMetrics();
  // A field's own hint is room for 17 "x"s and its margins; one more "x"
  // leaves the cursor its room.
  const int x = metrics.horizontalAdvance(QLatin1Char('x'));
  const int margins = field.sizeHint().width() - 17 * x;
  field.setMinimumWidth(metrics.horizontalAdvance(field.placeholderText()) + margins + x);
}

// Show reads these back by comparing against kTrue.
std::string FlagText(bool on) {
  return std::string(on ? design_file::kTrue : design_file::kFalse);
}

}  // namespace

// The controls must exist before they are widened and filled. Show runs before ConnectEdits, so
// filling the new design triggers no edit handler.
DesignForm::DesignForm(QWidget* parent) : QWidget(parent) {
  CreateControls();
  for (QLineEdit* field : findChildren<QLineEdit*>()) WidenForPlaceholder(*field);
  ShowNewDesign();
  ConnectEdits();
}

void DesignForm::CreateControls() {
  place_ = Field("Place");
  place_->setPlaceholderText(QStringLiteral("a town: type its name"));
  placeCompletion_ = new PlaceCompletion(place_);
  placeMessage_ = new QLabel;
  placeMessage_->setObjectName(QStringLiteral("PlaceMessage"));
  placeMessage_->setWordWrap(true);
  placeMessage_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  // Hidden until PlaceSearched receives a non-empty no-match message.
  placeMessage_->hide();
  latitude_ = Field("Latitude");
  latitudeSide_ = ChoiceList("LatitudeSide", kLatitudeSides);
  longitude_ = Field("Longitude");
  longitudeSide_ = ChoiceList("LongitudeSide", kLongitudeSides);
  for (QLineEdit* coordinate : {latitude_, longitude_}) {
    coordinate->setPlaceholderText(QStringLiteral("degrees, or DEG:MIN:SEC"));
  }
  zone_ = new ZoneList;
  summerTime_ = Flag("SummerTime", "Summer time");
  minutes_ = ChoiceList("Minutes", kMinuteSteps);
  styleThickness_ = Field("StyleThickness");
  styleThickness_->setPlaceholderText(QStringLiteral("none: a thin gnomon"));
  dateLines_ = ChoiceList("DateLines", kDateLineSets);
  nodusChoice_ = ChoiceList("NodusChoice", kNodusChoices);
  nodus_ = Field("Nodus");
  nodus_->setPlaceholderText(QStringLiteral("gnomon lengths, or mm, cm, in"));
  analemma_ = ChoiceList("Analemma", kAnalemmaTimes);
  correctionTable_ = Flag("CorrectionTable", "Correction table");
  dualNumerals_ = Flag("DualNumerals", "Dual numerals");
  gnomonLength_ = Field("GnomonLength");
  gnomonLength_->setPlaceholderText(QStringLiteral("100 mm when none"));
  gnomonUnit_ = ChoiceList("GnomonUnit", kUnits);
  paper_ = ChoiceList("Paper", kPapers);
  // The callback reads the form's design when it is called, so the plane group always sees the
  // current site and clock.
  plane_ = new PlaneGroup([this] { return SiteAndClockWords(CurrentDesign()); });
  dialKind_ = ChoiceList("DialKind", kDialKinds);
  ellipseWidth_ = Field("EllipseWidth");
  ellipseWidth_->setPlaceholderText(QStringLiteral("none: in half-widths"));
  ellipseWidthUnit_ = ChoiceList("EllipseWidthUnit", kGroundUnits);
  personHeight_ = Field("PersonHeight");
  personHeight_->setPlaceholderText(QStringLiteral("the widest a person's shadow reaches"));
  personHeightUnit_ = ChoiceList("PersonHeightUnit", kGroundUnits);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Group("Site", {{"Place", place_},
                                   {"", placeMessage_},
                                   {"Latitude", Row(latitude_, latitudeSide_)},
                                   {"Longitude", Row(longitude_, longitudeSide_)}}));
  layout->addWidget(Group("Clock", {{"Time zone", zone_}, {"", summerTime_}}));
  layout->addWidget(plane_);
  // Kept as a member because ShowDialKind hides rows of its form layout.
  dialGroup_ = Group("Dial", {{"Dial", dialKind_},
                              {"Sub-hour lines", minutes_},
                              {"Style thickness", styleThickness_},
                              {"Date lines", dateLines_},
                              {"Nodus", Row(nodusChoice_, nodus_)},
                              {"Analemma", analemma_},
                              {"", correctionTable_},
                              {"", dualNumerals_}});
  layout->addWidget(dialGroup_);
  // Kept as a member because ShowDialKind swaps the gnomon row for the ground rows.
  sizeGroup_ = Group("Size", {{"Gnomon length", Row(gnomonLength_, gnomonUnit_)},
                              {"Width", Row(ellipseWidth_, ellipseWidthUnit_)},
                              {"Person's height", Row(personHeight_, personHeightUnit_)},
                              {"Paper", paper_}});
  layout->addWidget(sizeGroup_);
  layout->addStretch();
}

void DesignForm::ConnectEdits() {
  // Shared by every control: it refreshes the nodus field and the visible rows, rechecks, and
  // emits Edited unless Show is filling the form.
  const auto edited = [this] {
    nodus_->setEnabled(nodusChoice_->currentIndex() != 0);
    ShowDialKind();
    Recheck();
    if (!showing_) emit Edited();
  };
  for (QLineEdit* field : findChildren<QLineEdit*>()) {
    // Typing a town's name changes no value until one is chosen.
    if (field != place_) connect(field, &QLineEdit::textChanged, this, edited);
  }
  connect(place_, &QLineEdit::textEdited, this, &DesignForm::PlaceTyped);
  connect(placeCompletion_, &PlaceCompletion::Chosen, this, &DesignForm::ShowPlace);
  connect(placeCompletion_, &PlaceCompletion::Searched, this, &DesignForm::PlaceSearched);
  // findChildren searches recursively, so any list or box beneath the form, including any inside
  // the zone list or plane group, is connected too.
  for (QComboBox* list : findChildren<QComboBox*>()) {
    connect(list, &QComboBox::currentIndexChanged, this, edited);
  }
  for (QCheckBox* box : findChildren<QCheckBox*>()) {
    connect(box, &QCheckBox::toggled, this, edited);
  }
}

// Values are gathered by key, then emitted in option-table order. Keys the table lacks, rows
// marked No, and values left empty are all omitted.
design_file::Design DesignForm::CurrentDesign() const {
  // Left out of the design when empty: the tool's own value then holds.
  const auto unlessEmpty = [](const QLineEdit& field) -> std::optional<std::string> {
    if (field.text().isEmpty()) return std::nullopt;
    return TextOf(field);
  };
  std::map<std::string_view, std::optional<std::string>> given = {
      {"place", PlaceOf(placeLabel_)},
      {"lat", SignedCoordinate(*latitude_, *latitudeSide_, kLatitudeSides)},
      {"long", SignedCoordinate(*longitude_, *longitudeSide_, kLongitudeSides)},
      {"zone", zone_->ZoneValue()},
      {"zone-offsets", zone_->ZoneOffsets()},
      {"dst", FlagText(summerTime_->isChecked())},
      {"paper", ValueOf(*paper_, kPapers)},
      {"eot-table", FlagText(correctionTable_->isChecked())},
      {"dual-numerals", FlagText(dualNumerals_->isChecked())},
      {"minutes", ChosenValue(*minutes_, kMinuteSteps)},
      {"date-lines", ChosenValue(*dateLines_, kDateLineSets)},
      {"analemma", ChosenValue(*analemma_, kAnalemmaTimes)},
      {"style-thickness", unlessEmpty(*styleThickness_)},
      {"gnomon-length", unlessEmpty(*gnomonLength_)},
      {"facing", plane_->Facing()},
      {"tilt", plane_->Tilt()},
      {"plane", plane_->Plane()},
  };
  // The unit is appended only to a typed number: "120" becomes "120mm".
  if (given["gnomon-length"]) *given["gnomon-length"] += ValueOf(*gnomonUnit_, kUnits);
  // A nodus given with an empty field is refused, not left out.
  if (nodusChoice_->currentIndex() != 0) given["nodus"] = TextOf(*nodus_);
  // In an analemmatic design the ground lengths get their units, and every style key is erased
  // after being gathered.
  if (ValueOf(*dialKind_, kDialKinds) == "analemmatic") {
    given["dial"] = "analemmatic";
    given["ellipse-width"] = unlessEmpty(*ellipseWidth_);
    given["person-height"] = unlessEmpty(*personHeight_);
    if (given["ellipse-width"]) {
      *given["ellipse-width"] += ValueOf(*ellipseWidthUnit_, kGroundUnits);
    }
    if (given["person-height"]) {
      *given["person-height"] += ValueOf(*personHeightUnit_, kGroundUnits);
    }
    // What does not apply to a dial whose gnomon is a person is hidden,
    // and left out.
    for (const std::string_view key : kStyleKeys) given.erase(key);
  }
  design_file::Design design;
  // The option table fixes the design's key order, whatever order the map holds.
  for (const options::OptionRow& row : options::OptionTable()) {
    if (row.inDesign == options::InDesign::No) continue;
    const auto value = given.find(row.name);
    if (value != given.end() && value->second) {
      design.push_back({std::string(row.name), *value->second});
    }
  }
  return design;
}

// An empty design leaves every control at its default.
void DesignForm::ShowNewDesign() { Show({}); }

// Every control is reset first, so keys the design lacks show their defaults. The entries are then
// applied in order, so a later duplicate key overrides an earlier one.
void DesignForm::Show(const design_file::Design& design) {
  showing_ = true;
  ShowCoordinate(kNewLatitude, *latitude_, *latitudeSide_, kLatitudeSides);
  ShowCoordinate(kNewLongitude, *longitude_, *longitudeSide_, kLongitudeSides);
  zone_->ShowGreenwich();
  plane_->ShowLevel();
  for (QCheckBox* box : {summerTime_, correctionTable_, dualNumerals_}) box->setChecked(false);
  for (QComboBox* list : {minutes_, dateLines_, nodusChoice_, analemma_, gnomonUnit_, paper_,
                          dialKind_, ellipseWidthUnit_, personHeightUnit_}) {
    list->setCurrentIndex(0);
  }
  for (QLineEdit* field :
       {place_, styleThickness_, nodus_, gnomonLength_, ellipseWidth_, personHeight_}) {
    field->clear();
  }
  placeLabel_.clear();
  // Clears any no-match message; its Recheck returns at once while showing_ is set.
  PlaceSearched({});
  for (const design_file::DesignValue& entry : design) {
    const std::string_view key = entry.key;
    const std::string& value = entry.value;
    // The form already shows the option as not given.
    if (options::MeansAbsent(key, value)) continue;
    if (key == "place") {
      placeLabel_ = TextFromSystemBytes(value);
      place_->setText(placeLabel_);
    }
    if (key == "lat") ShowCoordinate(value, *latitude_, *latitudeSide_, kLatitudeSides);
    if (key == "long") ShowCoordinate(value, *longitude_, *longitudeSide_, kLongitudeSides);
    // The zone's offsets are looked up across the whole design, wherever they appear in it.
    if (key == "zone") zone_->ShowZone(value, KeptZoneOffsets(design));
    if (key == "dst") summerTime_->setChecked(value == design_file::kTrue);
    if (key == "eot-table") correctionTable_->setChecked(value == design_file::kTrue);
    if (key == "dual-numerals") dualNumerals_->setChecked(value == design_file::kTrue);
    if (key == "minutes") {
      // The value is read as a number and back to text, so the step matches its list item; a step
      // not in the list stays at None.
      SelectValue(*minutes_, kMinuteSteps, std::to_string(options::ReadMinuteStep(value)));
    }
    if (key == "date-lines") SelectValue(*dateLines_, kDateLineSets, value);
    if (key == "analemma") {
      // Any analemma value that is not every hour shows At noon; absent values were skipped above.
      const bool hours = options::ReadAnalemma(value) == design::AnalemmaTimes::EveryHour;
      analemma_->setCurrentIndex(hours ? 2 : 1);
    }
    if (key == "style-thickness") styleThickness_->setText(TextFromSystemBytes(value));
    if (key == "nodus") {
      nodusChoice_->setCurrentIndex(1);
      nodus_->setText(TextFromSystemBytes(value));
    }
    if (key == "gnomon-length") ShowGnomonLength(value, *gnomonLength_, *gnomonUnit_);
    if (key == "paper") SelectValue(*paper_, kPapers, value);
    if (key == "dial") SelectValue(*dialKind_, kDialKinds, value);
    if (key == "ellipse-width") ShowGroundLength(value, *ellipseWidth_, *ellipseWidthUnit_);
    if (key == "person-height") ShowGroundLength(value, *personHeight_, *personHeightUnit_);
    // Keys the plane group has a control for are passed to it.
    if (plane_->ControlOf(key) != nullptr) plane_->ShowValue(key, value);
  }
  nodus_->setEnabled(nodusChoice_->currentIndex() != 0);
  ShowDialKind();
  // showing_ is cleared before the one Recheck, so the whole design is checked once, and Edited is
  // not emitted.
  showing_ = false;
  Recheck();
}

// An empty string when the key is not refused.
QString DesignForm::Refusal(std::string_view key) const {
  const auto refusal = refusals_.find(key);
  return refusal == refusals_.end() ? QString() : refusal->second;
}

// The order matters. Each key's own check runs first, then the sign and place rules. The joint
// check runs only when none of those refused, and only its first refusal is kept. Finally every
// in-design row is marked, which also clears the marks of keys no longer refused.
void DesignForm::Recheck() {
  if (showing_) return;
  refusals_.clear();
  const design_file::Design design = CurrentDesign();
  for (const design_file::DesignValue& entry : design) {
    const design_file::DesignKey* key = KeyNamed(entry.key);
    if (key == nullptr || !key->check) continue;
    try {
      key->check(entry.value);
    } catch (const std::exception& refusal) {
      // FormWords turns the tool's refusal into the form's wording.
      refusals_[entry.key] = FormWords(refusal.what());
    }
  }
  // A sign typed in a coordinate field replaces any earlier refusal of that key.
  for (const auto& [field, side, key] : {std::tuple{latitude_, "N or S", "lat"},
                                         std::tuple{longitude_, "E or W", "long"}}) {
    if (TypedWithSign(*field)) {
      refusals_[key] = QStringLiteral("%1: the list beside the field gives the side (%2): type "
                                      "the degrees without a sign")
                           .arg(FieldLabel(key), QLatin1String(side));
    }
  }
  if (!placeNoMatch_.isEmpty()) refusals_["place"] = placeNoMatch_;
  if (refusals_.empty()) {
    try {
      options::DesignVocabulary().checkTogether(design);
    } catch (const design_file::KeyRefusal& refusal) {
      refusals_[refusal.key()] = FormWords(refusal.what());
    }
  }
  for (const options::OptionRow& row : options::OptionTable()) {
    if (row.inDesign == options::InDesign::Yes) Mark(row.name, Refusal(row.name));
  }
  emit Checked(Valid());
}

// A key with no control is not marked. An empty reason clears both the tooltip and the frame.
void DesignForm::Mark(std::string_view key, const QString& reason) {
  QWidget* control = ControlOf(key);
  if (control == nullptr) return;
  control->setToolTip(reason);
  control->setStyleSheet(reason.isEmpty() ? QString() : QLatin1String(kRefusedFrame));
}

// Keys not in this table fall through to the plane group, which may also return null.
QWidget* DesignForm::ControlOf(std::string_view key) const {
  const std::pair<std::string_view, QWidget*> controls[] = {
      {"place", place_},
      {"lat", latitude_},
      {"long", longitude_},
      {"zone", zone_},
      {"dst", summerTime_},
      {"minutes", minutes_},
      {"style-thickness", styleThickness_},
      {"eot-table", correctionTable_},
      {"date-lines", dateLines_},
      {"nodus", nodus_},
      {"analemma", analemma_},
      {"dual-numerals", dualNumerals_},
      {"gnomon-length", gnomonLength_},
      {"paper", paper_},
      {"dial", dialKind_},
      {"ellipse-width", ellipseWidth_},
      {"person-height", personHeight_},
  };
  for (const auto& [name, control] : controls) {
    if (name == key) return control;
  }
  return plane_->ControlOf(key);
}

void DesignForm::ShowDialKind() {
  const bool analemmatic = ValueOf(*dialKind_, kDialKinds) == "analemmatic";
  plane_->setVisible(!analemmatic);
  // Group gave each group a QFormLayout, which makes this cast hold. Rows are found by their
  // widget, which for nodus_ and the lengths is the row that wraps them.
  auto* dial = static_cast<QFormLayout*>(dialGroup_->layout());
  for (QWidget* styleOnly : {static_cast<QWidget*>(styleThickness_), nodus_->parentWidget(),
                             static_cast<QWidget*>(analemma_)}) {
    dial->setRowVisible(styleOnly, !analemmatic);
  }
  auto* size = static_cast<QFormLayout*>(sizeGroup_->layout());
  size->setRowVisible(gnomonLength_->parentWidget(), !analemmatic);
  size->setRowVisible(ellipseWidth_->parentWidget(), analemmatic);
  size->setRowVisible(personHeight_->parentWidget(), analemmatic);
}

// A user's choice: the town's site fills the coordinates, each edit as
// though typed, and its name becomes the design's place.
void DesignForm::ShowPlace(const places::Place& town) {
  // Taken from the field, which the completion has filled with the chosen town's name.
  placeLabel_ = place_->text();
  placeNoMatch_.clear();
  placeMessage_->hide();
  const options::PlaceSite site = options::SiteOfPlace(town);
  ShowCoordinate(site.latitude, *latitude_, *latitudeSide_, kLatitudeSides);
  ShowCoordinate(site.longitude, *longitude_, *longitudeSide_, kLongitudeSides);
  // Summer time ticked for the town before stays only where the new town's
  // clock has one.
  if (!ShowTownZone(town.zone, *zone_)) summerTime_->setChecked(false);
  Recheck();
  emit Edited();
}

// Typing over the place's name takes it out of the design; the site stays.
void DesignForm::PlaceTyped(const QString& text) {
  // Ignored when no place is held or the text still equals its name; typing even one letter over
  // the name takes the place out.
  if (placeLabel_.isEmpty() || text == placeLabel_) return;
  placeLabel_.clear();
  Recheck();
  emit Edited();
}

void DesignForm::PlaceSearched(const QString& noMatch) {
  // A repeated message changes nothing; an empty one hides the message and lifts the place's
  // refusal.
  if (noMatch == placeNoMatch_) return;
  placeNoMatch_ = noMatch;
  placeMessage_->setText(noMatch);
  placeMessage_->setVisible(!noMatch.isEmpty());
  Recheck();
}

}  // namespace maker
