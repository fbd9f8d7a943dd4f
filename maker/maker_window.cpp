/*
 * The dial maker's main window: a scrolling form beside the dial preview, under File, View and
 * Help menus. DesignForm's signals drive it: Edited marks the window modified, and Checked enables
 * or disables the save, export and print actions and restarts a zero-interval single-shot timer,
 * so ShowDesign redraws the preview once after all the edits of one event. New, Open, the recent
 * list and closing first ask MaySetDesignAside. A successful open or save goes through Remember,
 * which updates the recent list and last folder and writes the settings at once; the geometry is
 * written only on close.
 */
#include "maker/maker_window.h"

#include <QAction>
#include <QActionGroup>
#include <QBuffer>
#include <QCloseEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QScrollArea>
#include <QScrollBar>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "design_file/design_document.h"
#include "maker/build_guide.h"
#include "maker/design_export.h"
#include "maker/design_form.h"
#include "maker/dial_preview.h"
#include "maker/field_words.h"
#include "maker/maker_title.h"
#include "options/design_options.h"
#include "painter/true_size_print.h"
#include "platform/atomic_file.h"
#include "platform/gui/error_display.h"
#include "platform/gui/system_text.h"
#include "platform/paths.h"

namespace maker {
namespace {

using platform::gui::SystemBytesFromText;
using platform::gui::TextFromSystemBytes;

constexpr char kDesignFilter[] = "Sundial designs (*.sundial)";
constexpr char kDesignExtension[] = ".sundial";
// ExtensionOf reads each entry's extension from its closing "(*.ext)", so every entry must end
// that way.
constexpr char kExportFilter[] =
    "DXF drawing (*.dxf);;SVG picture, true size (*.svg);;PDF template, true size (*.pdf)";

// The file's own name, without its folder.
QString ShownName(const std::string& fileName) {
  // The folder part keeps its trailing separator (ExportSuggestion appends a name straight to a
  // folder), so its length is where the name starts: "/home/a/garden.sundial" gives
  // "garden.sundial".
  return TextFromSystemBytes(fileName.substr(platform::ExtractFilePath(fileName).size()));
}

// The design's own name with the drawing's extension beside it, or a new
// design's in the last folder.
std::string ExportSuggestion(const std::string& designFile, const std::string& lastFolder) {
  // A design never saved suggests "Untitled.dxf" in the last folder; an empty last folder leaves
  // the bare name.
  if (designFile.empty()) return lastFolder + "Untitled.dxf";
  std::string stem = designFile;
  const std::string_view extension = kDesignExtension;
  // "garden.sundial" becomes "garden.dxf"; a name without the design extension just gains ".dxf".
  if (stem.ends_with(extension)) stem.resize(stem.size() - extension.size());
  return stem + ".dxf";
}

// ".svg" for the filter "SVG picture, true size (*.svg)"; empty for none.
QString ExtensionOf(const QString& filter) {
  // For "SVG picture, true size (*.svg)", star is the index of "(", sliced(star + 2) gives ".svg)"
  // and chopped(1) gives ".svg". Without "(*." or a closing ")" the result is empty, and Export
  // then appends nothing.
  const qsizetype star = filter.lastIndexOf(QLatin1String("(*."));
  if (star < 0 || !filter.endsWith(QLatin1Char(')'))) return {};
  return filter.sliced(star + 2).chopped(1);
}

// The share of the screen's width a first start opens at, the dial large
// beside the form, and of its height at least; the form's whole height
// when the screen has it.
constexpr double kFirstShareOfScreen = 2.0 / 3;
// What a first start leaves of the screen's height to the window's frame.
constexpr double kMostOfScreenHeight = 0.92;

// The form at its full width, scrolled up and down when the window is
// lower than the form: on a small screen the fields keep their width and
// the window fits.
class FormArea : public QScrollArea {
 public:
  explicit FormArea(QWidget* form) {
    setObjectName(QStringLiteral("FormArea"));
    setFrameShape(QFrame::NoFrame);
    // The focus goes to the form's fields, from the first one at start.
    setFocusPolicy(Qt::NoFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Resizable, the form takes the area's full height; with the horizontal bar off, the area's
    // width comes from WidthFor instead of scrolling.
    setWidgetResizable(true);
    setWidget(form);
    // The filter watches the form so that its layout changes reach eventFilter below.
    form->installEventFilter(this);
  }

  QSize minimumSizeHint() const override {
    // The least width fits the whole form, so the window cannot be narrowed until fields are cut;
    // the least height is the scroll area's own, so the form scrolls instead.
    return {WidthFor(widget()->minimumSizeHint()), QScrollArea::minimumSizeHint().height()};
  }
  QSize sizeHint() const override {
    const QSize form = widget()->sizeHint();
    return {WidthFor(form), form.height()};
  }

 protected:
  // A field that grows (a long zone's name chosen) widens the area.
  bool eventFilter(QObject* watched, QEvent* event) override {
    // updateGeometry makes the enclosing layout ask for sizeHint again and pick up the new width.
    if (watched == widget() && event->type() == QEvent::LayoutRequest) updateGeometry();
    return QScrollArea::eventFilter(watched, event);
  }

 private:
  int WidthFor(QSize form) const {
    // Room for the vertical bar is kept even when it is hidden, so a bar that appears never covers
    // the fields: a form 400 wide with a 15 wide bar and NoFrame gives 415.
    return form.width() + verticalScrollBar()->sizeHint().width() + 2 * frameWidth();
  }
};

}  // namespace

// settings_ is read from settingsFileName_ in this list, which works only because
// settingsFileName_ is declared before settings_.
MakerWindow::MakerWindow(std::string settingsFileName)
    : settingsFileName_(std::move(settingsFileName)),
      settings_(ReadMakerSettings(settingsFileName_)),
      form_(new DesignForm),
      preview_(new DialPreview),
      previewTimer_(new QTimer(this)) {
  auto* central = new QWidget;
  auto* layout = new QHBoxLayout(central);
  layout->addWidget(new FormArea(form_));
  layout->addWidget(preview_, 1);
  setCentralWidget(central);
  CreateMenus();
  // Only fields that exist now get the filter; a field added later would let its own keys win over
  // the menus' shortcuts.
  for (QLineEdit* field : form_->findChildren<QLineEdit*>()) field->installEventFilter(this);
  previewTimer_->setSingleShot(true);
  // With a zero interval and one shot, every start in the same event restarts one pending timeout,
  // so a burst of Checked signals gives a single ShowDesign.
  previewTimer_->setInterval(0);
  connect(previewTimer_, &QTimer::timeout, this, [this] { ShowDesign(); });
  connect(form_, &DesignForm::Edited, this, [this] { setWindowModified(true); });
  connect(form_, &DesignForm::Checked, this, [this](bool valid) {
    for (QAction* action :
         {saveAction_, saveAsAction_, exportAction_, printPreviewAction_, printAction_,
          printPlateAction_}) {
      action->setEnabled(valid);
    }
    // The preview is redrawn even when the form is invalid, so that ShowDesign greys it out.
    previewTimer_->start();
  });
  connect(preview_, &DialPreview::Pointed, this, [this](const QString& text) {
    ShowPointed(text);
  });
  // Draws the form's starting design now, without waiting for a first Checked.
  ShowDesign();
  // statusBar() creates the bar before the size is restored or chosen, so its height is part of
  // the window when measured.
  statusBar();
  // An empty or unreadable saved geometry makes restoreGeometry fail, and the window falls back to
  // its first size.
  if (!restoreGeometry(QByteArray::fromBase64(QByteArray::fromStdString(settings_.geometry)))) {
    OpenAtFirstSize();
  }
  ShowTitle();
}

void MakerWindow::OpenAtFirstSize() {
  const QScreen* shown = screen();
  // Without a screen the window keeps the size Qt gives it.
  if (shown == nullptr) return;
  const QRect available = shown->availableGeometry();
  const int wholeForm = centralWidget()->sizeHint().height() + menuBar()->sizeHint().height() +
                        statusBar()->sizeHint().height();
  // The share of the height, raised to the whole form, capped at the most: with 1000 available,
  // 666 becomes 800 for an 800 form; an 1100 form is capped at 920.
  const int height = std::min(std::max(static_cast<int>(available.height() * kFirstShareOfScreen),
                                       wholeForm),
                              static_cast<int>(available.height() * kMostOfScreenHeight));
  // A screen too narrow for the form and the preview's least width gets
  // the window's least width, still centred.
  const int width = std::max(static_cast<int>(available.width() * kFirstShareOfScreen),
                             minimumSizeHint().width());
  QRect first(0, 0, width, height);
  first.moveCenter(available.center());
  setGeometry(first);
}

MakerWindow::~MakerWindow() = default;

// A text field keeps some keys for itself before any shortcut sees them: on
// X11, Ctrl+E moves to the end of the line. The menus' keys come first, so
// that Ctrl+E exports wherever the focus is; a key whose command is off
// goes to the field as before.
bool MakerWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::ShortcutOverride) return QMainWindow::eventFilter(watched, event);
  const auto* key = static_cast<QKeyEvent*>(event);
  // The filter stands between the field and the override: ignoring the event leaves the key to the
  // shortcut, and returning true keeps the field from claiming it.
  const QKeySequence pressed(key->keyCombination());
  // Actions of every menu are searched, because menus are children of the menu bar; the recent
  // files' entries have no shortcuts and never match.
  for (QAction* action : menuBar()->findChildren<QAction*>()) {
    if (action->isEnabled() && action->shortcuts().contains(pressed)) {
      event->ignore();
      return true;
    }
  }
  return QMainWindow::eventFilter(watched, event);
}

void MakerWindow::CreateMenus() {
  QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
  file->addAction(QStringLiteral("&New"), QKeySequence::New, this, [this] { NewDesign(); });
  file->addAction(QStringLiteral("&Open…"), QKeySequence::Open, this, [this] {
    if (!MaySetDesignAside()) return;
    const QString chosen = QFileDialog::getOpenFileName(
        this, QStringLiteral("Open Design"), TextFromSystemBytes(settings_.lastFolder),
        QLatin1String(kDesignFilter));
    // The dialog's text is turned back into the system's bytes, the form every file name here is
    // kept in.
    if (!chosen.isEmpty()) OpenDesign(SystemBytesFromText(chosen));
  });
  recentMenu_ = file->addMenu(QStringLiteral("Open &Recent"));
  recentMenu_->setObjectName(QStringLiteral("RecentFiles"));
  saveAction_ =
      file->addAction(QStringLiteral("&Save"), QKeySequence::Save, this, [this] { Save(); });
  saveAsAction_ = file->addAction(QStringLiteral("Save &As…"), QKeySequence::SaveAs, this,
                                  [this] { SaveAs(); });
  file->addSeparator();
  // Export has no standard key, so Ctrl+E is set here, and eventFilter lets it pass through text
  // fields.
  exportAction_ = file->addAction(QStringLiteral("&Export…"), QKeySequence(Qt::CTRL | Qt::Key_E),
                                  this, [this] { Export(); });
  file->addSeparator();
  printPreviewAction_ =
      file->addAction(QStringLiteral("Print Pre&view…"), this, [this] { PrintPreview(); });
  printAction_ =
      file->addAction(QStringLiteral("&Print…"), QKeySequence::Print, this, [this] { Print(); });
  printPlateAction_ = file->addAction(QStringLiteral("Print Plate and &Gnomon…"), this,
                                      [this] { Print(DrawnParts::kPlateAndGnomon); });
  file->addSeparator();
  // Quit closes the window, so closeEvent still asks about unsaved changes and saves the settings.
  file->addAction(QStringLiteral("&Quit"), QKeySequence::Quit, this, &QWidget::close);
  QMenu* view = menuBar()->addMenu(QStringLiteral("&View"));
  view->addAction(QStringLiteral("&Fit"), QKeySequence(Qt::CTRL | Qt::Key_0), preview_,
                  &DialPreview::Fit);
  view->addSeparator();
  // The group makes Sheet and Plate exclusive, one checked at a time.
  auto* framings = new QActionGroup(this);
  for (const auto& [text, framing] :
       {std::pair{"&Sheet", DialPreview::Framing::Sheet},
        std::pair{"&Plate", DialPreview::Framing::Plate}}) {
    QAction* action = view->addAction(QString::fromUtf8(text), this,
                                      [this, framing] { preview_->SetFraming(framing); });
    action->setCheckable(true);
    // The check starts at the preview's current framing instead of assuming Sheet.
    action->setChecked(framing == preview_->CurrentFraming());
    framings->addAction(action);
  }
  QMenu* help = menuBar()->addMenu(QStringLiteral("&Help"));
  help->addAction(QStringLiteral("&How to build the dial"), this, [this] { HowToBuild(); });
  help->addAction(QStringLiteral("&About"), this, [this] { About(); });
  // recentMenu_ must exist before it is filled, so this comes after the File menu is built.
  ShowRecentFiles();
}

void MakerWindow::ShowDesign() {
  if (!form_->Valid()) {
    preview_->ShowOutdated();
    return;
  }
  // A valid form can still fail to draw; the preview then greys the last dial out, as for a
  // refused field.
  if (std::optional<DrawnDesign> drawn = DrawDesign(form_->CurrentDesign())) {
    preview_->Show(std::move(*drawn));
  } else {
    preview_->ShowOutdated();
  }
}

void MakerWindow::ShowPointed(const QString& text) {
  // Another message (an export's) stays until the pointer names something.
  if (!text.isEmpty()) {
    statusBar()->showMessage(text);
  } else if (!pointed_.isEmpty() && statusBar()->currentMessage() == pointed_) {
    statusBar()->clearMessage();
  }
  pointed_ = text;
}

void MakerWindow::ShowTitle() {
  const QString name = fileName_.empty() ? QStringLiteral("Untitled") : ShownName(fileName_);
  // "[*]" is where Qt puts its mark when windowModified is set.
  setWindowTitle(name + QStringLiteral("[*] - ") + QLatin1String(kMakerTitle));
}

void MakerWindow::ShowRecentFiles() {
  recentMenu_->clear();
  for (const std::string& recent : settings_.recentFiles) {
    // The name is captured by value, as the menu and the list are rebuilt on each Remember.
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
      // A cancelled or failed save returns false, so the design is kept and the caller stops.
      return Save();
    case QMessageBox::Discard:
      return true;
    default:
      // Cancel, or closing the box, keeps the design.
      return false;
  }
}

bool MakerWindow::NewDesign() {
  if (!MaySetDesignAside()) return false;
  form_->ShowNewDesign();
  preview_->Fit();
  fileName_.clear();
  // Clearing fileName_ makes the next Save ask where; clearing savedText_ leaves no earlier
  // comments to keep.
  savedText_.clear();
  setWindowModified(false);
  ShowTitle();
  return true;
}

bool MakerWindow::OpenDesign(const std::string& fileName) {
  design_file::OpenedDesign opened;
  try {
    opened = design_file::OpenDesignFile(fileName, options::DesignVocabulary());
  } catch (const design_file::DesignFileError& error) {
    // The file name goes in as the design vocabulary echoes it, which DesignFileWords keeps
    // unchanged.
    platform::gui::ShowError(
        DesignFileWords(error.what(), options::DesignVocabulary().echo(fileName)));
    // The form, file name and modified mark are untouched.
    return false;
  }
  form_->Show(opened.design);
  savedText_ = std::move(opened.text);
  preview_->Fit();
  fileName_ = fileName;
  // Cleared after the form is filled, so any Edited signal emitted while filling leaves no mark.
  setWindowModified(false);
  ShowTitle();
  Remember(fileName);
  return true;
}

// A design never saved has no name to save to, so Save turns into Save As.
bool MakerWindow::Save() { return fileName_.empty() ? SaveAs() : SaveTo(fileName_); }

bool MakerWindow::SaveAs() {
  const std::string suggested =
      fileName_.empty() ? settings_.lastFolder + "Untitled" + kDesignExtension : fileName_;
  const QString chosen = ChosenFile(QStringLiteral("Save Design"), QLatin1String(kDesignFilter),
                                    TextFromSystemBytes(suggested));
  if (chosen.isEmpty()) return false;
  std::string fileName = SystemBytesFromText(chosen);
  // A name typed without the extension gains it: "garden" becomes "garden.sundial".
  if (!fileName.ends_with(kDesignExtension)) fileName += kDesignExtension;
  return SaveTo(fileName);
}

bool MakerWindow::SaveTo(const std::string& fileName) {
  // Such a design would not read back, so nothing is written.
  if (!form_->Valid()) {
    statusBar()->showMessage(QStringLiteral("A marked field holds a value the tool refuses"));
    return false;
  }
  try {
    const design_file::Design design = form_->CurrentDesign();
    // SaveDesign is given the last text so the file keeps its comments; each warning replaces the
    // previous one in the bar, leaving the last.
    for (const std::string& warning : design_file::SaveDesign(fileName, design, savedText_)) {
      statusBar()->showMessage(TextFromSystemBytes(warning));
    }
    // The text is rebuilt from the design and the old text, as the base for the next save.
    savedText_ = design_file::DesignText(design, savedText_);
  } catch (const std::exception& error) {
    // A failed save leaves the file name and the modified mark as they were.
    platform::gui::ShowError(TextFromSystemBytes(error.what()));
    return false;
  }
  // Only a finished save takes over the name, which Save Under and Remember then use.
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
  // An empty option means the extension names no format the tool exports.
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
  // Warnings follow the file's name on one line: "Exported garden.dxf; first; second".
  QString shown = QStringLiteral("Exported ") + ShownName(fileName);
  for (const std::string& warning : outcome.warnings) {
    shown += QStringLiteral("; ") + TextFromSystemBytes(warning);
  }
  statusBar()->showMessage(shown);
  // The folder is kept in memory only; it is written by the next Remember or on close.
  settings_.lastFolder = platform::ExtractFilePath(fileName);
  return true;
}

void MakerWindow::PrintPreview() {
  if (!form_->Valid()) return;
  QPrintPreviewDialog dialog(this);
  // The dialog may ask for pages more than once, as its settings change; each time PrintOn draws
  // afresh.
  connect(&dialog, &QPrintPreviewDialog::paintRequested, this,
          [this](QPrinter* printer) { PrintOn(*printer); });
  dialog.exec();
}

void MakerWindow::Print(DrawnParts parts) {
  if (!form_->Valid()) return;
  QPrinter printer(QPrinter::HighResolution);
  QPrintDialog dialog(&printer, this);
  // A cancelled dialog prints nothing.
  if (dialog.exec() == QDialog::Accepted) PrintOn(printer, parts);
}

bool MakerWindow::PrintOn(QPrinter& printer, DrawnParts parts) {
  // The last edit's design, even before the preview has caught up.
  if (previewTimer_->isActive()) {
    previewTimer_->stop();
    ShowDesign();
  }
  std::optional<DrawnDesign> plate;
  // Plate and gnomon are drawn apart on each print; the whole dial is the one the preview already
  // holds.
  if (parts != DrawnParts::kAll && form_->Valid()) {
    plate = DrawDesign(form_->CurrentDesign(), parts);
  }
  const std::optional<DrawnDesign>& shown = parts == DrawnParts::kAll ? preview_->Shown() : plate;
  // A refused field, or a design that did not draw, prints nothing.
  if (!form_->Valid() || !shown) return false;
  try {
    // Only a printer writing a PDF file names one; any other output is drawn on the printer
    // directly.
    const QString pdfFile = printer.outputFormat() == QPrinter::PdfFormat
                                ? printer.outputFileName()
                                : QString();
    if (pdfFile.isEmpty()) {
      painter::PrintTrueSize(shown->drawing, printer, shown->gnomonLength, shown->paper);
      return true;
    }
    // The printer would write the file in place; made in memory, it is
    // saved as every file the programs write is, whole or not at all.
    QBuffer bytes;
    bytes.open(QIODevice::WriteOnly);
    {
      // The writer is destroyed at the end of the block, so the PDF is complete before its bytes
      // are taken.
      QPdfWriter writer(&bytes);
      writer.setCreator(QLatin1String(kMakerTitle));
      painter::PrintTrueSize(shown->drawing, writer, shown->gnomonLength, shown->paper);
    }
    // One file, its name in the system's bytes with the whole PDF as content, is replaced at once;
    // its warnings go to the status bar.
    for (const std::string& warning : platform::ReplaceFilesAtomically(
             {{SystemBytesFromText(pdfFile), bytes.data().toStdString()}})) {
      statusBar()->showMessage(TextFromSystemBytes(warning));
    }
    return true;
  } catch (const std::exception& error) {
    platform::gui::ShowError(TextFromSystemBytes(error.what()));
    return false;
  }
}

void MakerWindow::HowToBuild() {
  // The guide is for the design the form holds, as the preview shows it.
  if (previewTimer_->isActive()) {
    previewTimer_->stop();
    ShowDesign();
  }
  const std::optional<DrawnDesign>& shown = preview_->Shown();
  QMessageBox box(QMessageBox::NoIcon, QStringLiteral("How to build the dial"),
                  shown ? HowToBuildText(*shown) : QString(), QMessageBox::Close, this);
  // HowToBuildText's markup is shown formatted, not as plain text.
  box.setTextFormat(Qt::RichText);
  box.exec();
}

void MakerWindow::About() {
  QMessageBox::about(
      this, QStringLiteral("About ") + QLatin1String(kMakerTitle),
      QLatin1String(kMakerTitle) + QStringLiteral(" " ZRD_VERSION
                                                  "\n\nDesigns a sundial for one place, on "
                                                  "level ground or any wall or slope, keeps "
                                                  "the design in a .sundial file and exports "
                                                  "it as DXF, SVG or a PDF template to print "
                                                  "at true size."));
}

QString MakerWindow::ChosenFile(const QString& title, const QString& filter,
                                const QString& suggested, QString* chosenFilter) {
  // The save and export dialogs both go through here; chosenFilter, when given, receives the
  // filter the user picked.
  return QFileDialog::getSaveFileName(this, title, suggested, filter, chosenFilter);
}

void MakerWindow::Remember(const std::string& fileName) {
  // A name given on the command line is relative to where the program was
  // started; the list must still find the file from anywhere.
  std::error_code unknown;
  // When the absolute path cannot be found, the name is kept as given.
  const std::filesystem::path whole = std::filesystem::absolute(fileName, unknown);
  const std::string kept = unknown ? fileName : whole.string();
  AddRecentFile(settings_, kept);
  // The folder of the remembered file becomes the default for the next open, save or export.
  settings_.lastFolder = platform::ExtractFilePath(kept);
  ShowRecentFiles();
  KeepSettings();
}

void MakerWindow::KeepSettings() {
  // WriteMakerSettings can throw platform::FileError; it runs under RunGuarded, as main's whole
  // run does.
  platform::gui::RunGuarded([this] { WriteMakerSettings(settingsFileName_, settings_); });
}

void MakerWindow::closeEvent(QCloseEvent* event) {
  if (!MaySetDesignAside()) {
    // Ignoring the event keeps the window open with its design.
    event->ignore();
    return;
  }
  // The geometry is taken only here, so a window moved and then ended without closing keeps its
  // old one.
  settings_.geometry = saveGeometry().toBase64().toStdString();
  KeepSettings();
  event->accept();
}

}  // namespace maker
