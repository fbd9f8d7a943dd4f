// The dial maker's title, its modified marker and the question before
// unsaved changes are let go.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStringDecoder>
#include <QAbstractItemView>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QCheckBox>
#include <QFileDialog>
#include <QKeySequence>
#include <QMenu>
#include <QMessageBox>

#include <string>

#include "maker/dial_preview.h"
#include "maker/zone_list.h"
#include "maker_test_support.h"

namespace {

using design_file::Design;

// Qt puts the modified marker in place of "[*]" only when the window is shown modified, so
// windowTitle() returns the title with "[*]" still in it, modified or not.
const QString kUntitled = QStringLiteral("Untitled[*] - Ziradadozo Rezudor Dial Maker");

TEST_F(MakerTest, TheTitleNamesTheDesignAndMarksUnsavedChanges) {
  maker::MakerWindow& window = OpenWindow();
  EXPECT_EQ(window.windowTitle(), kUntitled);
  EXPECT_FALSE(window.isWindowModified());

  Type("Latitude", QStringLiteral("40"));
  EXPECT_TRUE(window.isWindowModified());

  // A successful save names the title after the file and clears the modified state.
  ASSERT_TRUE(window.SaveTo(folder_.File("Washington.sundial")));
  EXPECT_EQ(window.windowTitle(),
            QStringLiteral("Washington.sundial[*] - Ziradadozo Rezudor Dial Maker"));
  EXPECT_FALSE(window.isWindowModified());

  Find<QCheckBox>("SummerTime")->setChecked(true);
  EXPECT_TRUE(window.isWindowModified());
  // Reopening the saved file drops the checkbox change, so the window is unmodified again.
  ASSERT_TRUE(window.OpenDesign(folder_.File("Washington.sundial")));
  EXPECT_FALSE(window.isWindowModified());
}

TEST_F(MakerTest, ShowingADesignIsNoChange) {
  maker::MakerWindow& window = OpenWindow();
  // Loading values through the form, unlike a user's typing, leaves the window unmodified.
  window.Form().Show({{"lat", "10"}, {"minutes", "5"}});
  EXPECT_FALSE(window.isWindowModified());
}

// One answer to the unsaved-changes box and what it should lead to; `name` labels the case in test
// names and failure output.
struct QuestionCase {
  const char* name;
  QMessageBox::StandardButton answer;
  // Whether New went ahead, and whether the edit reached the file.
  bool goesOn;
  bool saved;
};

void PrintTo(const QuestionCase& c, std::ostream* out) { *out << c.name; }

class MakerQuestion : public MakerTest, public ::testing::WithParamInterface<QuestionCase> {};

// Save goes on and writes the edit, Discard goes on without writing, and Cancel neither goes on
// nor writes.
const QuestionCase kAnswers[] = {
    {"save", QMessageBox::Save, true, true},
    {"discard", QMessageBox::Discard, true, false},
    {"cancel", QMessageBox::Cancel, false, false},
};

TEST_P(MakerQuestion, NewWithUnsavedChangesAsksFirst) {
  const QuestionCase& c = GetParam();
  const std::string file = folder_.File("dial.sundial");
  maker::MakerWindow& window = OpenWindow();
  // Saving first gives the box a file name to show and leaves the file holding the design from
  // before the edit.
  ASSERT_TRUE(window.SaveTo(file));
  Type("Latitude", QStringLiteral("40"));
  // Kept so the form and the file can be compared with the edit after the answer.
  const Design edited = window.Form().CurrentDesign();
  bool asked = false;
  // The callback answers the box when it opens; `asked` proves that it opened at all.
  WhenModalShows([&](QWidget* modal) {
    auto* box = qobject_cast<QMessageBox*>(modal);
    ASSERT_NE(box, nullptr);
    asked = true;
    EXPECT_EQ(box->standardButtons(),
              QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
    EXPECT_TRUE(box->text().contains(QStringLiteral("dial.sundial")));
    box->button(c.answer)->click();
  });

  EXPECT_EQ(window.NewDesign(), c.goesOn);

  EXPECT_TRUE(asked);
  // Traced for "cancel": goesOn is false, so the window stays modified, the form still equals
  // `edited`, and the file still holds the design saved before the edit. For "save", all three
  // flip except that the file matches `edited`.
  EXPECT_EQ(window.isWindowModified(), !c.goesOn);
  EXPECT_EQ(window.Form().CurrentDesign() == edited, !c.goesOn);
  EXPECT_EQ(ReadFile(file) == design_file::DesignText(edited), c.saved);
  if (c.goesOn) {
    EXPECT_EQ(window.windowTitle(), kUntitled);
  }
}

// The generator turns each case's name into the test's suffix, such as ".../save".
INSTANTIATE_TEST_SUITE_P(Answers, MakerQuestion, ::testing::ValuesIn(kAnswers),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MakerTest, ClosingWithUnsavedChangesAsksAndCancelKeepsTheWindow) {
  maker::MakerWindow& window = OpenWindow();
  // The window is shown so that close() acts on a visible window and isVisible() can tell whether
  // Cancel kept it.
  window.show();
  Type("Latitude", QStringLiteral("40"));
  WhenModalShows([](QWidget* modal) {
    qobject_cast<QMessageBox*>(modal)->button(QMessageBox::Cancel)->click();
  });
  // close() returns false when Cancel stops it.
  EXPECT_FALSE(window.close());
  EXPECT_TRUE(window.isVisible());

  WhenModalShows([](QWidget* modal) {
    qobject_cast<QMessageBox*>(modal)->button(QMessageBox::Discard)->click();
  });
  EXPECT_TRUE(window.close());
}

// No callback is set here, because a window with no changes asks nothing.
TEST_F(MakerTest, NoQuestionWithoutChanges) {
  maker::MakerWindow& window = OpenWindow();
  window.show();
  EXPECT_TRUE(window.NewDesign());
  EXPECT_TRUE(window.close());
}

}  // namespace

namespace {

// Ctrl+E's dialog: a name typed without an extension takes the format
// chosen in the dialog, and the file is the tool's.
TEST_F(MakerTest, ExportThroughTheDialogTakesTheChosenFormatsExtension) {
  OpenWindow();
  // Gathers any error the window shows while exporting; none is expected.
  ErrorCapture errors;
  QAction* exportAction = MenuAction(QStringLiteral("&Export…"));
  ASSERT_NE(exportAction, nullptr);
  EXPECT_EQ(exportAction->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_E));
  // The name has no extension, so the dialog's chosen filter must add ".svg".
  const std::string named = folder_.File("dial");
  WhenModalShows([&named](QWidget* modal) {
    auto* dialog = qobject_cast<QFileDialog*>(modal);
    ASSERT_NE(dialog, nullptr);
    dialog->selectNameFilter(QStringLiteral("SVG picture, true size (*.svg)"));
    dialog->selectFile(QString::fromStdString(named));
    // QFileDialog keeps accept() to itself; QDialog's is the one a button calls.
    static_cast<QDialog*>(dialog)->accept();
  });
  exportAction->trigger();
  // The tool, given only an output file, writes the reference that the export from a fresh window
  // must equal byte for byte.
  const ToolRun run = RunTool({"--svg=" + folder_.File("tool.svg")});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_TRUE(ReadFile(named + ".svg") == ReadFile(folder_.File("tool.svg")));
  EXPECT_TRUE(errors.Shown().isEmpty());
}

TEST_F(MakerTest, OpeningARecentFileWithUnsavedChangesAsksFirst) {
  const std::string file = folder_.File("kept.sundial");
  maker::MakerWindow& window = OpenWindow();
  window.Form().Show({{"lat", "12"}});
  ASSERT_TRUE(window.SaveTo(file));
  Type("Latitude", QStringLiteral("40"));
  // The save above puts the file first in the recent-files menu; value(0) yields null if the menu
  // is empty, which the assert catches.
  QAction* recent = Find<QMenu>("RecentFiles")->actions().value(0);
  ASSERT_NE(recent, nullptr);

  WhenModalShows([](QWidget* modal) {
    qobject_cast<QMessageBox*>(modal)->button(QMessageBox::Cancel)->click();
  });
  recent->trigger();
  // Cancel leaves the typed latitude in place, and it is the design's first entry.
  EXPECT_EQ(window.Form().CurrentDesign().front().value, "40");
  EXPECT_TRUE(window.isWindowModified());

  WhenModalShows([](QWidget* modal) {
    qobject_cast<QMessageBox*>(modal)->button(QMessageBox::Discard)->click();
  });
  recent->trigger();
  EXPECT_EQ(window.Form().CurrentDesign().front().value, "12");
  EXPECT_FALSE(window.isWindowModified());
}

// A design with a refused value would not read back: the question offers
// no Save then.
TEST_F(MakerTest, TheQuestionOffersNoSaveWhileAFieldIsRefused) {
  maker::MakerWindow& window = OpenWindow();
  // A word where a number belongs is refused by the field.
  Type("Latitude", QStringLiteral("fifty"));
  WhenModalShows([](QWidget* modal) {
    auto* box = qobject_cast<QMessageBox*>(modal);
    ASSERT_NE(box, nullptr);
    // Saving would write a value that cannot be read back, so only Discard and Cancel are offered.
    EXPECT_EQ(box->standardButtons(), QMessageBox::Discard | QMessageBox::Cancel);
    box->button(QMessageBox::Cancel)->click();
  });
  EXPECT_FALSE(window.NewDesign());
}

}  // namespace

namespace {

TEST_F(MakerTest, AFailedSaveShowsWhyAndTheDesignStaysUnsaved) {
  maker::MakerWindow& window = OpenWindow();
  Type("Latitude", QStringLiteral("40"));
  ErrorCapture errors;
  // The folder does not exist, so the write fails and one error naming the path is shown.
  EXPECT_FALSE(window.SaveTo(folder_.File("no such folder/dial.sundial")));
  ASSERT_EQ(errors.Shown().size(), 1);
  EXPECT_TRUE(errors.Shown().front().contains(QStringLiteral("no such folder")));
  // A failed save must not take the file name, so the title stays untitled and the edit stays
  // unsaved.
  EXPECT_TRUE(window.FileName().empty());
  EXPECT_EQ(window.windowTitle(), kUntitled);
  EXPECT_TRUE(window.isWindowModified());
}

}  // namespace

namespace {

// Whether `text` is UTF-8 read as Latin-1: every character a byte, and the
// bytes well-formed UTF-8 with more than ASCII in it ("wallâ\u0080¦" for
// "wall…"). A C1 control is never meant in a window's text either.
bool Mojibake(const QString& text) {
  bool beyondAscii = false;
  for (const QChar c : text) {
    // A C1 control (0x80 to 0x9f) marks the text as broken at once.
    if (c.unicode() >= 0x80 && c.unicode() < 0xa0) return true;
    // A character above 0xff cannot be a single byte read as Latin-1, so the text is taken as real
    // Unicode.
    if (c.unicode() > 0xff) return false;
    beyondAscii = beyondAscii || c.unicode() >= 0x80;
  }
  // Pure ASCII reads the same in both encodings.
  if (!beyondAscii) return false;
  QStringDecoder utf8(QStringDecoder::Utf8);
  const QString decoded = utf8(text.toLatin1());
  // For "Zürich, 47.4°" the Latin-1 bytes are not well-formed UTF-8, so hasError() makes the
  // result false. Bytes that do decode, and decode to something different, were UTF-8 all along.
  return !utf8.hasError() && decoded != text;
}

// Every text a window or dialog shows: titles, labels, buttons, group
// titles, placeholders, tooltips, list items and menu items.
QStringList ShownTexts(const QWidget& root) {
  // The root's own title and tooltip count too, not only its children's.
  QStringList texts = {root.windowTitle(), root.toolTip()};
  for (const QWidget* widget : root.findChildren<QWidget*>()) {
    texts << widget->toolTip() << widget->windowTitle();
    if (const auto* label = qobject_cast<const QLabel*>(widget)) texts << label->text();
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) texts << button->text();
    if (const auto* group = qobject_cast<const QGroupBox*>(widget)) texts << group->title();
    if (const auto* field = qobject_cast<const QLineEdit*>(widget)) {
      // A field's current text is shown as well as its placeholder.
      texts << field->placeholderText() << field->text();
    }
    if (const auto* list = qobject_cast<const QComboBox*>(widget)) {
      for (int i = 0; i < list->count(); ++i) texts << list->itemText(i);
    }
  }
  // Actions are not widgets, so menu items are gathered apart.
  for (const QAction* action : root.findChildren<QAction*>()) texts << action->text();
  return texts;
}

TEST(WindowText, MojibakeIsToldFromTextsThatReadRight) {
  EXPECT_TRUE(Mojibake(QLatin1String("Measure the wall\xe2\x80\xa6")));
  EXPECT_TRUE(Mojibake(QLatin1String("Z\xc3\xbcrich")));
  EXPECT_FALSE(Mojibake(QStringLiteral("Measure the wall…")));
  EXPECT_FALSE(Mojibake(QStringLiteral("Zürich, 47.4°")));
  EXPECT_FALSE(Mojibake(QStringLiteral("plain")));
}

// Every text the maker shows reads as written, in its one encoding: the
// window, its help and about boxes, Measure the wall, and the preview's
// notice. Each round-trips through UTF-8 too.
TEST_F(MakerTest, EveryTextTheMakerShowsReadsRight) {
  maker::MakerWindow& window = OpenWindow();
  window.Form().Show({{"lat", "47.37"}, {"facing", "200"}, {"tilt", "90"}, {"nodus", "0.5"}});
  QStringList texts = ShownTexts(window);
  // Each menu item opens a modal box; its texts and the box's main text are gathered while it is
  // open.
  for (const char* item : {"&How to build the dial", "&About"}) {
    WhenModalShows([&](QWidget* modal) {
      texts << ShownTexts(*modal);
      if (auto* box = qobject_cast<QMessageBox*>(modal)) texts << box->text();
    });
    MenuAction(QString::fromUtf8(item))->trigger();
  }
  // The Measure the wall dialog is gathered the same way when its button is clicked.
  WhenModalShows([&](QWidget* modal) { texts << ShownTexts(*modal); });
  Find<QPushButton>("MeasureWall")->click();
  Type("Latitude", QStringLiteral("fifty"));
  // The refused latitude must reach the preview before its notice is read.
  QApplication::processEvents();
  texts << window.Preview().Notice() << window.Form().Refusal("lat");
  // Guards against a collection that silently gathered almost nothing.
  EXPECT_GT(texts.size(), 100);
  for (const QString& text : texts) {
    EXPECT_FALSE(Mojibake(text)) << text.toStdString();
    // UTF-8 cannot carry an unpaired surrogate, so such a text would not come back equal.
    EXPECT_EQ(QString::fromUtf8(text.toUtf8()), text) << text.toStdString();
  }
}

}  // namespace

namespace {

// Room for what the form says: each field's placeholder whole, each zone's
// name and offsets whole, in the list and in the zone shown, once the
// world's zones are listed.
TEST_F(MakerTest, AFirstStartShowsEveryPlaceholderAndZoneWhole) {
  maker::MakerWindow& window = OpenWindow();
  window.show();
  auto* zone = Find<QComboBox>("Zone");
  // The full zone list gives the longest names the combo box must fit.
  qobject_cast<maker::ZoneList*>(zone)->AddWorldZones();
  QApplication::processEvents();
  // A line edit's frame and text margins, 4 pixels a side.
  constexpr int kFieldMargins = 8;
  for (const QLineEdit* field : window.findChildren<QLineEdit*>()) {
    // Fields without a placeholder have nothing to fit.
    if (field->placeholderText().isEmpty()) continue;
    EXPECT_GE(field->width() - kFieldMargins,
              field->fontMetrics().horizontalAdvance(field->placeholderText()))
        << field->objectName().toStdString();
  }
  // Finds the widest item by pixel advance; on a tie the earlier index is kept.
  int longest = 0;
  for (int i = 0; i < zone->count(); ++i) {
    const int width = zone->fontMetrics().horizontalAdvance(zone->itemText(i));
    if (width > zone->fontMetrics().horizontalAdvance(zone->itemText(longest))) longest = i;
  }
  const int needed = zone->fontMetrics().horizontalAdvance(zone->itemText(longest));
  // The popup list must be wide enough for the widest name.
  EXPECT_GE(zone->view()->minimumWidth(), needed);
  zone->setCurrentIndex(longest);
  QApplication::processEvents();
  // With the widest item selected, the style's edit-field rectangle is the room the closed box
  // gives its text.
  QStyleOptionComboBox option;
  option.initFrom(zone);
  const QRect room = zone->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                   QStyle::SC_ComboBoxEditField, zone);
  EXPECT_GE(room.width(), needed) << zone->itemText(longest).toStdString();
}

}  // namespace
