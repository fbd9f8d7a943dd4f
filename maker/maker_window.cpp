#include "maker/maker_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QStatusBar>

#include <filesystem>
#include <system_error>

#include "design_file/design_document.h"
#include "maker/design_export.h"
#include "maker/design_form.h"
#include "maker/maker_title.h"
#include "options/design_options.h"
#include "platform/gui/error_display.h"
#include "platform/gui/system_text.h"
#include "platform/paths.h"

namespace maker {
namespace {

using platform::gui::SystemBytesFromText;
using platform::gui::TextFromSystemBytes;

constexpr char kDesignFilter[] = "Sundial designs (*.sundial)";
constexpr char kDesignExtension[] = ".sundial";
constexpr char kExportFilter[] =
    "DXF drawing (*.dxf);;SVG picture, true size (*.svg);;PDF template, true size (*.pdf)";

// The file's own name, without its folder.
QString ShownName(const std::string& fileName) {
  return TextFromSystemBytes(fileName.substr(platform::ExtractFilePath(fileName).size()));
}

// The design's own name with the drawing's extension beside it, or a new
// design's in the last folder.
std::string ExportSuggestion(const std::string& designFile, const std::string& lastFolder) {
  if (designFile.empty()) return lastFolder + "Untitled.dxf";
  std::string stem = designFile;
  const std::string_view extension = kDesignExtension;
  if (stem.ends_with(extension)) stem.resize(stem.size() - extension.size());
  return stem + ".dxf";
}

// ".svg" for the filter "SVG picture, true size (*.svg)"; empty for none.
QString ExtensionOf(const QString& filter) {
  const qsizetype star = filter.lastIndexOf(QLatin1String("(*."));
  if (star < 0 || !filter.endsWith(QLatin1Char(')'))) return {};
  return filter.sliced(star + 2).chopped(1);
}

// Where the dial's preview will be drawn: a plain, empty widget until then,
// so that the form keeps its place beside it.
QWidget* PreviewPlace() {
  auto* place = new QWidget;
  place->setObjectName(QStringLiteral("PreviewPlace"));
  place->setMinimumSize(360, 360);
  return place;
}

}  // namespace

MakerWindow::MakerWindow(std::string settingsFileName)
    : settingsFileName_(std::move(settingsFileName)),
      settings_(ReadMakerSettings(settingsFileName_)),
      form_(new DesignForm) {
  auto* central = new QWidget;
  auto* layout = new QHBoxLayout(central);
  layout->addWidget(form_);
  layout->addWidget(PreviewPlace(), 1);
  setCentralWidget(central);
  CreateMenus();
  connect(form_, &DesignForm::Edited, this, [this] { setWindowModified(true); });
  connect(form_, &DesignForm::Checked, this, [this](bool valid) {
    for (QAction* action : {saveAction_, saveAsAction_, exportAction_}) action->setEnabled(valid);
  });
  statusBar();
  restoreGeometry(QByteArray::fromBase64(QByteArray::fromStdString(settings_.geometry)));
  ShowTitle();
}

MakerWindow::~MakerWindow() = default;

void MakerWindow::CreateMenus() {
  QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
  file->addAction(QStringLiteral("&New"), QKeySequence::New, this, [this] { NewDesign(); });
  file->addAction(QStringLiteral("&Open…"), QKeySequence::Open, this, [this] {
    if (!MaySetDesignAside()) return;
    const QString chosen = QFileDialog::getOpenFileName(
        this, QStringLiteral("Open Design"), TextFromSystemBytes(settings_.lastFolder),
        QLatin1String(kDesignFilter));
    if (!chosen.isEmpty()) OpenDesign(SystemBytesFromText(chosen));
  });
  recentMenu_ = file->addMenu(QStringLiteral("Open &Recent"));
  recentMenu_->setObjectName(QStringLiteral("RecentFiles"));
  saveAction_ =
      file->addAction(QStringLiteral("&Save"), QKeySequence::Save, this, [this] { Save(); });
  saveAsAction_ = file->addAction(QStringLiteral("Save &As…"), QKeySequence::SaveAs, this,
                                  [this] { SaveAs(); });
  file->addSeparator();
  exportAction_ = file->addAction(QStringLiteral("&Export…"), QKeySequence(Qt::CTRL | Qt::Key_E),
                                  this, [this] { Export(); });
  file->addSeparator();
  file->addAction(QStringLiteral("&Quit"), QKeySequence::Quit, this, &QWidget::close);
  QMenu* help = menuBar()->addMenu(QStringLiteral("&Help"));
  help->addAction(QStringLiteral("&About"), this, [this] { About(); });
  ShowRecentFiles();
}

void MakerWindow::ShowTitle() {
  const QString name = fileName_.empty() ? QStringLiteral("Untitled") : ShownName(fileName_);
  setWindowTitle(name + QStringLiteral("[*] - ") + QLatin1String(kMakerTitle));
}

void MakerWindow::ShowRecentFiles() {
  recentMenu_->clear();
  for (const std::string& recent : settings_.recentFiles) {
    recentMenu_->addAction(TextFromSystemBytes(recent), this, [this, recent] {
      if (MaySetDesignAside()) OpenDesign(recent);
    });
  }
  recentMenu_->setEnabled(!settings_.recentFiles.empty());
}

bool MakerWindow::MaySetDesignAside() {
  if (!isWindowModified()) return true;
  const QString name = fileName_.empty() ? QStringLiteral("Untitled") : ShownName(fileName_);
  // A design with a refused value cannot be saved: it would not read back.
  const bool savable = form_->Valid();
  QMessageBox box(QMessageBox::Warning, QLatin1String(kMakerTitle),
                  QStringLiteral("The design %1 has changes that are not saved.").arg(name),
                  (savable ? QMessageBox::Save : QMessageBox::NoButton) | QMessageBox::Discard |
                      QMessageBox::Cancel,
                  this);
  box.setInformativeText(savable ? QStringLiteral("Save them first?")
                                 : QStringLiteral("A marked field holds a value the tool "
                                                  "refuses, so they cannot be saved."));
  box.setDefaultButton(savable ? QMessageBox::Save : QMessageBox::Cancel);
  switch (box.exec()) {
    case QMessageBox::Save:
      return Save();
    case QMessageBox::Discard:
      return true;
    default:
      return false;
  }
}

bool MakerWindow::NewDesign() {
  if (!MaySetDesignAside()) return false;
  form_->ShowNewDesign();
  fileName_.clear();
  setWindowModified(false);
  ShowTitle();
  return true;
}

bool MakerWindow::OpenDesign(const std::string& fileName) {
  design_file::Design design;
  try {
    design = design_file::ReadDesignFile(fileName, options::DesignVocabulary());
  } catch (const design_file::DesignFileError& error) {
    platform::gui::ShowError(TextFromSystemBytes(error.what()));
    return false;
  }
  form_->Show(design);
  fileName_ = fileName;
  setWindowModified(false);
  ShowTitle();
  Remember(fileName);
  return true;
}

bool MakerWindow::Save() { return fileName_.empty() ? SaveAs() : SaveTo(fileName_); }

bool MakerWindow::SaveAs() {
  const std::string suggested =
      fileName_.empty() ? settings_.lastFolder + "Untitled" + kDesignExtension : fileName_;
  const QString chosen = ChosenFile(QStringLiteral("Save Design"), QLatin1String(kDesignFilter),
                                    TextFromSystemBytes(suggested));
  if (chosen.isEmpty()) return false;
  std::string fileName = SystemBytesFromText(chosen);
  if (!fileName.ends_with(kDesignExtension)) fileName += kDesignExtension;
  return SaveTo(fileName);
}

bool MakerWindow::SaveTo(const std::string& fileName) {
  if (!form_->Valid()) {
    statusBar()->showMessage(QStringLiteral("A marked field holds a value the tool refuses"));
    return false;
  }
  try {
    for (const std::string& warning : design_file::SaveDesign(fileName, form_->CurrentDesign())) {
      statusBar()->showMessage(TextFromSystemBytes(warning));
    }
  } catch (const std::exception& error) {
    platform::gui::ShowError(TextFromSystemBytes(error.what()));
    return false;
  }
  fileName_ = fileName;
  setWindowModified(false);
  ShowTitle();
  Remember(fileName);
  return true;
}

bool MakerWindow::Export() {
  if (!form_->Valid()) return false;
  QString filter;
  QString chosen =
      ChosenFile(QStringLiteral("Export"), QLatin1String(kExportFilter),
                 TextFromSystemBytes(ExportSuggestion(fileName_, settings_.lastFolder)), &filter);
  if (chosen.isEmpty()) return false;
  // A name typed without an extension takes the one of the format chosen.
  if (!QFileInfo(chosen).fileName().contains(QLatin1Char('.'))) chosen += ExtensionOf(filter);
  return ExportTo(SystemBytesFromText(chosen));
}

bool MakerWindow::ExportTo(const std::string& fileName) {
  if (!form_->Valid()) return false;
  if (ExportOption(fileName).empty()) {
    platform::gui::ShowError(
        QStringLiteral("Name the file with .dxf, .svg or .pdf: the extension chooses the format"));
    return false;
  }
  const ExportOutcome outcome = ExportDesign(form_->CurrentDesign(), fileName);
  if (!outcome.finished) {
    platform::gui::ShowError(TextFromSystemBytes(outcome.failure));
    return false;
  }
  QString shown = QStringLiteral("Exported ") + ShownName(fileName);
  for (const std::string& warning : outcome.warnings) {
    shown += QStringLiteral("; ") + TextFromSystemBytes(warning);
  }
  statusBar()->showMessage(shown);
  settings_.lastFolder = platform::ExtractFilePath(fileName);
  return true;
}

void MakerWindow::About() {
  QMessageBox::about(
      this, QStringLiteral("About ") + QLatin1String(kMakerTitle),
      QLatin1String(kMakerTitle) + QStringLiteral(" " ZRD_VERSION
                                                  "\n\nDesigns a horizontal sundial for one "
                                                  "place, keeps the design in a .sundial file "
                                                  "and exports it as DXF, SVG or a PDF "
                                                  "template to print at true size."));
}

QString MakerWindow::ChosenFile(const QString& title, const QString& filter,
                                const QString& suggested, QString* chosenFilter) {
  return QFileDialog::getSaveFileName(this, title, suggested, filter, chosenFilter);
}

void MakerWindow::Remember(const std::string& fileName) {
  // A name given on the command line is relative to where the program was
  // started; the list must still find the file from anywhere.
  std::error_code unknown;
  const std::filesystem::path whole = std::filesystem::absolute(fileName, unknown);
  const std::string kept = unknown ? fileName : whole.string();
  AddRecentFile(settings_, kept);
  settings_.lastFolder = platform::ExtractFilePath(kept);
  ShowRecentFiles();
  KeepSettings();
}

void MakerWindow::KeepSettings() {
  platform::gui::RunGuarded([this] { WriteMakerSettings(settingsFileName_, settings_); });
}

void MakerWindow::closeEvent(QCloseEvent* event) {
  if (!MaySetDesignAside()) {
    event->ignore();
    return;
  }
  settings_.geometry = saveGeometry().toBase64().toStdString();
  KeepSettings();
  event->accept();
}

}  // namespace maker
