#pragma once

#include <QMainWindow>

#include <string>

#include "maker/drawn_design.h"

#include "maker/maker_settings.h"

class QAction;
class QCloseEvent;
class QMenu;
class QPrinter;
class QTimer;

namespace maker {

class DesignForm;
class DialPreview;

// The dial maker's window: the design's form on one side, the place of the
// dial's preview on the other, and the File, View and Help menus. A design is
// kept in a NAME.sundial file and exported through the tool's own run.
class MakerWindow : public QMainWindow {
  Q_OBJECT

 public:
  explicit MakerWindow(std::string settingsFileName = DefaultMakerSettingsFile());
  ~MakerWindow() override;

  DesignForm& Form() const { return *form_; }
  DialPreview& Preview() const { return *preview_; }
  // The design's file; empty for a design never saved.
  const std::string& FileName() const { return fileName_; }

  // Asks first about unsaved changes; false when the user cancelled.
  bool NewDesign();
  // Shows the design in `fileName`; false, with the reader's FILE:LINE:
  // reason shown and the window's design kept, when it cannot be read. The
  // menu items that open a file ask about unsaved changes before choosing.
  bool OpenDesign(const std::string& fileName);
  // Each false when the user cancelled or the file could not be written.
  // Saves without asking where: to FileName(), or, for a new design, where
  // the user chooses.
  bool Save();
  bool SaveAs();
  bool SaveTo(const std::string& fileName);
  bool Export();
  bool ExportTo(const std::string& fileName);
  void PrintPreview();
  void Print(DrawnParts parts = DrawnParts::kAll);
  // Prints the design shown at true size, tiled as the PDF template is, or
  // its plate and gnomon alone; a printer writing a PDF file writes it
  // through the atomic save. False when a field is refused or the printing
  // failed (the error display says why).
  bool PrintOn(QPrinter& printer, DrawnParts parts = DrawnParts::kAll);
  void HowToBuild();
  void About();

  // Asks Save / Discard / Cancel when the design has unsaved changes; true
  // when the window may let the design go.
  bool MaySetDesignAside();

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void CreateMenus();
  // About two thirds of the screen, centred: a start with no geometry kept.
  void OpenAtFirstSize();
  // Draws the form's design into the preview, when the tool takes it; a
  // refused field leaves the last design shown, greyed and said to be so.
  void ShowDesign();
  void ShowPointed(const QString& text);
  void ShowTitle();
  void ShowRecentFiles();
  void Remember(const std::string& fileName);
  void KeepSettings();
  QString ChosenFile(const QString& title, const QString& filter, const QString& suggested,
                     QString* chosenFilter = nullptr);

  std::string settingsFileName_;
  MakerSettings settings_;
  std::string fileName_;
  // The text of the design file as last opened or saved, whose comments the
  // next save keeps; empty for a new design.
  std::string savedText_;
  DesignForm* form_;
  DialPreview* preview_;
  // Runs ShowDesign once after the edits of one event: filling the form
  // from a file changes every control.
  QTimer* previewTimer_;
  // The status bar's text that names what lies under the pointer.
  QString pointed_;
  QMenu* recentMenu_ = nullptr;
  QAction* saveAction_ = nullptr;
  QAction* saveAsAction_ = nullptr;
  QAction* exportAction_ = nullptr;
  QAction* printPreviewAction_ = nullptr;
  QAction* printAction_ = nullptr;
  QAction* printPlateAction_ = nullptr;
};

}  // namespace maker
