#pragma once

#include <QMainWindow>

#include <string>

#include "maker/maker_settings.h"

class QAction;
class QCloseEvent;
class QMenu;

namespace maker {

class DesignForm;

// The dial maker's window: the design's form on one side, the place of the
// dial's preview on the other, and the File and Help menus. A design is
// kept in a NAME.sundial file and exported through the tool's own run.
class MakerWindow : public QMainWindow {
  Q_OBJECT

 public:
  explicit MakerWindow(std::string settingsFileName = DefaultMakerSettingsFile());
  ~MakerWindow() override;

  DesignForm& Form() const { return *form_; }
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
  void About();

  // Asks Save / Discard / Cancel when the design has unsaved changes; true
  // when the window may let the design go.
  bool MaySetDesignAside();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void CreateMenus();
  void ShowTitle();
  void ShowRecentFiles();
  void Remember(const std::string& fileName);
  void KeepSettings();
  QString ChosenFile(const QString& title, const QString& filter, const QString& suggested,
                     QString* chosenFilter = nullptr);

  std::string settingsFileName_;
  MakerSettings settings_;
  std::string fileName_;
  DesignForm* form_;
  QMenu* recentMenu_ = nullptr;
  QAction* saveAction_ = nullptr;
  QAction* saveAsAction_ = nullptr;
  QAction* exportAction_ = nullptr;
};

}  // namespace maker
