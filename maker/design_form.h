#pragma once

#include <QWidget>

#include <map>
#include <string>

#include "design_file/design_document.h"
#include "places/place.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;

namespace maker {
class PlaneGroup;
class ZoneList;
}

namespace maker {

class PlaceCompletion;

// The form of a design, grouped as a dial maker thinks of it: Site, Clock,
// Plane (PlaneGroup), Dial and Size. Each control gives one key of the design file, with the
// value the tool takes; every edit is checked by the tool's own reader of
// that option, and a control whose value the tool would refuse is marked,
// with the tool's reason as its tooltip, the options it names called by
// their labels. Nothing is thrown at the user.
class DesignForm : public QWidget {
  Q_OBJECT

 public:
  explicit DesignForm(QWidget* parent = nullptr);

  // The design the controls show, keys in the order of the option table: a
  // flag always, as true or false; a value when it is given. Meaningful as
  // a design only while Valid().
  design_file::Design CurrentDesign() const;

  // Shows `design`, a design the tool's vocabulary has read, over a new
  // design's values: a key it does not hold keeps its default. Emits no
  // Edited().
  void Show(const design_file::Design& design);

  // A new design: the tool's values when none is given.
  void ShowNewDesign();

  // Whether every control holds a value the tool takes.
  bool Valid() const { return refusals_.empty(); }

  // Why the tool refuses the value of `key`, in the form's words
  // (FormWords); empty when it takes it.
  QString Refusal(std::string_view key) const;

 signals:
  // A control was changed by the user.
  void Edited();
  // Valid() may have changed.
  void Checked(bool valid);

 private:
  void CreateControls();
  void ConnectEdits();
  void Recheck();
  void Mark(std::string_view key, const QString& reason);
  QWidget* ControlOf(std::string_view key) const;
  void ShowPlace(const places::Place& town);
  // Shows the controls that belong to the dial chosen and hides the others.
  void ShowDialKind();
  void PlaceTyped(const QString& text);
  void PlaceSearched(const QString& noMatch);

  // A town's name, completed from the gazetteer; choosing one fills the
  // site.
  QLineEdit* place_;
  PlaceCompletion* placeCompletion_;
  // The name of the town chosen, or of a design's place: the design's
  // place while the field shows it.
  QString placeLabel_;
  // The tool's words for a name typed that no town has, shown under the
  // field; the form is refused meanwhile, so that the site of the town
  // before does not pass for the one typed.
  QString placeNoMatch_;
  QLabel* placeMessage_;
  QLineEdit* latitude_;
  QComboBox* latitudeSide_;
  QLineEdit* longitude_;
  QComboBox* longitudeSide_;
  ZoneList* zone_;
  QCheckBox* summerTime_;
  QComboBox* minutes_;
  QLineEdit* styleThickness_;
  QComboBox* dateLines_;
  QComboBox* nodusChoice_;
  QLineEdit* nodus_;
  QComboBox* analemma_;
  QCheckBox* correctionTable_;
  QCheckBox* dualNumerals_;
  QLineEdit* gnomonLength_;
  QComboBox* gnomonUnit_;
  QComboBox* paper_;
  PlaneGroup* plane_;
  // The kind of dial, and an analemmatic dial's width or the height of the
  // person it is sized for, each a number and its unit.
  QComboBox* dialKind_;
  QLineEdit* ellipseWidth_;
  QComboBox* ellipseWidthUnit_;
  QLineEdit* personHeight_;
  QComboBox* personHeightUnit_;
  QGroupBox* dialGroup_;
  QGroupBox* sizeGroup_;

  // Set while Show() fills the controls, so that filling is no edit.
  bool showing_ = false;
  // The refused keys and the tool's reason for each.
  std::map<std::string, QString, std::less<>> refusals_;
};

}  // namespace maker
