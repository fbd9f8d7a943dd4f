/*
 * Checks how the design window keeps its settings in an INI file and where that file lives.
 * Building a form reads the file once to fill the controls; destroying it writes every key back in
 * a single change of the file, keeps lines the program does not own, and shows an error when the
 * file cannot be written. The zone index is stored minus 12, with -13 for no selection.
 * ChooseProgramFolders picks the settings file and output folder, and SettingsMayBeWritten decides
 * whether a file may be saved; ContentChanges counts file changes through inotify.
 */
#include <gtest/gtest.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <filesystem>
#include <string>
#include <string_view>

#include "gui_test_support.h"
#include "app/settings_paths.h"
#include "numeric_locale.h"
#include "platform/gui/system_text.h"
#include "platform/ini/ini_file.h"
#include "platform/paths.h"

namespace {

using app::THorizontalForm;
namespace fs = std::filesystem;

class WindowSettings : public WindowTest {
 protected:
  // Reads a key straight from the file as saved, not from the window; the "<missing>" default
  // tells an absent key apart from an empty value.
  std::string Stored(const char* section, const char* key) const {
    return platform::IniFile(SettingsFile()).ReadString(section, key, "<missing>");
  }
};

TEST_F(WindowSettings, WithoutAFileTheWindowOpensWithDefaultsAndClosingStoresThem) {
  const THorizontalForm& form = OpenForm();
  EXPECT_EQ(form.LongDegrees->text(), "0");
  EXPECT_EQ(form.LongMinutes->text(), "0");
  EXPECT_EQ(form.LongSeconds->text(), "0");
  EXPECT_EQ(form.LatDegrees->text(), "51");
  EXPECT_EQ(form.LatMinutes->text(), "32");
  EXPECT_EQ(form.LatSeconds->text(), "0.0");
  EXPECT_EQ(form.TimeZone->currentText(), "GMT   UK/Portugal");
  EXPECT_FALSE(form.DaylightSaving->isChecked());
  // The default drawing sits in the program's own folder.
  const QString defaultFile = QCoreApplication::applicationDirPath() + "/Ziradadozo Rezudor.dxf";
  EXPECT_EQ(form.FileName->text(), defaultFile);

  CloseForm();
  EXPECT_EQ(Stored("Location", "Long Degrees"), "0");
  EXPECT_EQ(Stored("Location", "Long Minutes"), "0");
  EXPECT_EQ(Stored("Location", "Long Seconds"), "0");
  EXPECT_EQ(Stored("Location", "Lat Degrees"), "51");
  EXPECT_EQ(Stored("Location", "Lat Minutes"), "32");
  EXPECT_EQ(Stored("Location", "Lat Seconds"), "0.0");
  // Index 12 (GMT) is stored as 0, the index minus 12.
  EXPECT_EQ(Stored("Location", "Time Zone Index"), "0");
  EXPECT_EQ(Stored("Location", "DST"), "0");
  EXPECT_EQ(Stored("General", "Last File"), defaultFile.toStdString());
}

TEST_F(WindowSettings, WhatTheWindowHoldsComesBackNextTime) {
  struct Inputs {
    const char* texts[6];
    int zoneIndex;
    bool daylightSaving;
    const char* fileName;
  };
  // Texts that are not valid numbers, are empty or use an exponent must come back exactly as
  // typed; zone index 26 is the last item, -1 is no selection, and the file names include
  // non-ASCII and relative ones.
  const Inputs runs[] = {
      {{"-0", "75", "abc", "", "12.5e1", "-3"}, 26, true, "/tmp/Sonnenuhr für Zürich.dxf"},
      {{"1", "2", "3", "4", "5", "6"}, -1, false, "relative.dxf"},
      {{"-12", "0", "0", "0", "0", "0"}, 0, false, ""},
  };
  for (const Inputs& run : runs) {
    SCOPED_TRACE(run.fileName);
    THorizontalForm* form = &OpenForm();
    QLineEdit* const boxes[] = {form->LongDegrees, form->LongMinutes, form->LongSeconds,
                                form->LatDegrees,  form->LatMinutes,  form->LatSeconds};
    for (int i = 0; i < 6; ++i) boxes[i]->setText(QString::fromUtf8(run.texts[i]));
    form->TimeZone->setCurrentIndex(run.zoneIndex);
    form->DaylightSaving->setChecked(run.daylightSaving);
    form->FileName->setText(QString::fromUtf8(run.fileName));
    CloseForm();

    // Reopening builds a fresh form, so each value must have gone through the file.
    form = &OpenForm();
    const QLineEdit* const reopened[] = {form->LongDegrees, form->LongMinutes, form->LongSeconds,
                                         form->LatDegrees,  form->LatMinutes,  form->LatSeconds};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(reopened[i]->text(), QString::fromUtf8(run.texts[i]));
    EXPECT_EQ(form->TimeZone->currentIndex(), run.zoneIndex);
    EXPECT_EQ(form->DaylightSaving->isChecked(), run.daylightSaving);
    EXPECT_EQ(form->FileName->text(), QString::fromUtf8(run.fileName));
    CloseForm();
  }
  // The last run selected index 0, stored as -12.
  EXPECT_EQ(Stored("Location", "Time Zone Index"), "-12");
}

TEST_F(WindowSettings, TheDefaultSecondsReadAsANumberInACommaLocaleAndStoredTextsAsStored) {
  NumericLocale comma("de_DE.UTF-8");
  if (!comma.Active()) GTEST_SKIP() << "the de_DE.UTF-8 locale is not installed";
  THorizontalForm* form = &OpenForm();
  // The default seconds appear with the locale's comma and Go accepts them, so the default is a
  // number formatted for the locale, not fixed text.
  EXPECT_EQ(form->LatSeconds->text(), "0,0");
  form->FileName->setText(QString::fromStdString(folder_.File("dial.dxf")));
  form->GoButton->click();
  EXPECT_EQ(form->Label3->text(), "Finished");
  CloseForm();

  // A text read from the file is shown as stored, even when its separator does not match the
  // locale.
  WriteFile(SettingsFile(), "[Location]\nLat Seconds=0.0\n");
  EXPECT_EQ(OpenForm().LatSeconds->text(), "0.0");
}

TEST_F(WindowSettings, BytesThatAreNotUtf8GoBackAsTheyCame) {
  // The folder name, the file name and one stored value hold bytes that are not valid UTF-8; Go
  // must still write to that path and closing must store them byte for byte.
  const std::string folder = folder_.File("caf\xe9 dir");
  ASSERT_TRUE(fs::create_directory(folder));
  const std::string settings =
      "[Location]\n"
      "Long Degrees=\xb0\xff\n"
      "Lat Degrees=51\n"
      "[General]\n"
      "Last File=" + folder + "/Sonnenuhr f\xfcr Z\xfcrich.dxf\n";
  WriteFile(SettingsFile(), settings);
  THorizontalForm& form = OpenForm();
  form.LongDegrees->setText("0");
  form.GoButton->click();
  EXPECT_EQ(form.Label3->text(), "Finished");
  EXPECT_TRUE(fs::exists(folder + "/Sonnenuhr f\xfcr Z\xfcrich.dxf"));
  form.LongDegrees->setText(platform::gui::TextFromSystemBytes("\xb0\xff"));
  CloseForm();
  EXPECT_EQ(Stored("Location", "Long Degrees"), "\xb0\xff");
  EXPECT_EQ(Stored("General", "Last File"), folder + "/Sonnenuhr f\xfcr Z\xfcrich.dxf");
}

TEST_F(WindowSettings, ClosingMakesTheSettingsFolderWhenItIsMissing) {
  // The settings file's parent folders do not exist yet; destroying the form must create them and
  // store the defaults.
  const std::string settings = folder_.File("config/ziradadozo-rezudor/Sundial.ini");
  auto form = std::make_unique<THorizontalForm>(settings);
  form.reset();
  EXPECT_EQ(platform::IniFile(settings).ReadString("Location", "Lat Degrees", ""), "51");
}

// The settings path beside the executable in the first table; only this path can be reported
// writable there.
constexpr char kBeside[] = "/opt/zrd/Sundial.ini";

TEST(ProgramFolders, BesideTheProgramWhenItMayBeWrittenThereElseTheUsersFolders) {
  struct Case {
    const char* name;
    bool besideMayBeWritten;
    const char* configHome;
    const char* home;
    app::ProgramFolders expected;
  };
  // When the program folder may not be written, an absolute, non-empty configuration home is used,
  // and otherwise the home folder's .config; a trailing slash on home gives the same result, and
  // the output folder is then home with one trailing slash.
  const Case cases[] = {
      {"writable program folder", true, "/cfg", "/home/ann",
       {kBeside, "/opt/zrd/"}},
      {"configuration home set", false, "/cfg", "/home/ann",
       {"/cfg/ziradadozo-rezudor/Sundial.ini", "/home/ann/"}},
      {"configuration home unset", false, nullptr, "/home/ann/",
       {"/home/ann/.config/ziradadozo-rezudor/Sundial.ini", "/home/ann/"}},
      {"configuration home relative", false, "cfg", "/home/ann",
       {"/home/ann/.config/ziradadozo-rezudor/Sundial.ini", "/home/ann/"}},
      {"configuration home empty", false, "", "/home/ann",
       {"/home/ann/.config/ziradadozo-rezudor/Sundial.ini", "/home/ann/"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const app::ProgramFolders folders = app::ChooseProgramFolders(
        "/opt/zrd/ziradadozo-rezudor-design", c.configHome, c.home,
        [&c](const std::string& path) {
          return app::SettingsFileFacts{false, c.besideMayBeWritten && path == kBeside};
        });
    EXPECT_EQ(folders.settingsFile, c.expected.settingsFile);
    EXPECT_EQ(folders.outputFolder, c.expected.outputFolder);
  }
}

// An installed program must not litter a bin folder on the PATH with its
// settings and drawings, even one the user may write; a program in its
// build folder or a folder of its own keeps them beside itself.
TEST(ProgramFolders, AProgramInABinFolderKeepsItsFilesInTheUsersFolders) {
  struct Case {
    const char* executable;
    // Of "Sundial.ini" beside the executable.
    bool exists;
    bool mayBeWritten;
    app::ProgramFolders expected;
  };
  constexpr char kConfig[] = "/home/ann/.config/ziradadozo-rezudor/Sundial.ini";
  // An executable in a folder named exactly bin, or in a folder that may not be written, keeps its
  // files in the user's folders unless a writable settings file already sits beside it; any other
  // writable folder, including sbin, bin2 or a folder below bin, keeps them beside the program.
  const Case cases[] = {
      // Installed: ~/.local, /usr/local, /usr, /opt, a copy in ~/bin.
      {"/home/ann/.local/bin/zrd", false, true, {kConfig, "/home/ann/"}},
      {"/usr/local/bin/zrd", false, true, {kConfig, "/home/ann/"}},
      {"/usr/bin/zrd", false, false, {kConfig, "/home/ann/"}},
      {"/opt/zrd/bin/zrd", false, true, {kConfig, "/home/ann/"}},
      {"/home/ann/bin/zrd", false, true, {kConfig, "/home/ann/"}},
      {"/bin/zrd", false, false, {kConfig, "/home/ann/"}},
      // Settings stored beside an installed program by earlier versions
      // stay in use while they may be written.
      {"/home/ann/.local/bin/zrd", true, true,
       {"/home/ann/.local/bin/Sundial.ini", "/home/ann/"}},
      {"/usr/bin/zrd", true, false, {kConfig, "/home/ann/"}},
      // The build folder and folders of the program's own.
      {"/work/build/app/zrd", false, true, {"/work/build/app/Sundial.ini", "/work/build/app/"}},
      {"/home/ann/sundial/zrd", true, true,
       {"/home/ann/sundial/Sundial.ini", "/home/ann/sundial/"}},
      {"/home/ann/bin/sundial/zrd", false, true,
       {"/home/ann/bin/sundial/Sundial.ini", "/home/ann/bin/sundial/"}},
      {"/home/ann/sbin/zrd", false, true, {"/home/ann/sbin/Sundial.ini", "/home/ann/sbin/"}},
      {"/home/ann/bin2/zrd", false, true, {"/home/ann/bin2/Sundial.ini", "/home/ann/bin2/"}},
      {"/media/stick/zrd", false, false, {kConfig, "/home/ann/"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.executable) + (c.exists ? ", settings beside" : ""));
    // Only the path beside the executable gets the case's facts; every other path reports a
    // default SettingsFileFacts.
    const std::string beside = platform::ExtractFilePath(c.executable) + "Sundial.ini";
    const app::ProgramFolders folders = app::ChooseProgramFolders(
        c.executable, nullptr, "/home/ann", [&](const std::string& path) {
          return path == beside ? app::SettingsFileFacts{c.exists, c.mayBeWritten}
                                : app::SettingsFileFacts{};
        });
    EXPECT_EQ(folders.settingsFile, c.expected.settingsFile);
    EXPECT_EQ(folders.outputFolder, c.expected.outputFolder);
  }
}

TEST(ProgramFolders, SettingsMayBeWrittenWhereTheFileOrANewOneCanBeSaved_Unprivileged) {
  // Permission bits do not restrict root, so the cases would give other answers under it.
  if (::geteuid() == 0) GTEST_SKIP() << "root may write anywhere";
  struct Case {
    const char* name;
    bool fileExists;
    bool fileWritable;
    bool folderWritable;
    bool expected;
  };
  const Case cases[] = {
      {"no file, open folder", false, false, true, true},
      {"writable file, open folder", true, true, true, true},
      {"no file, closed folder", false, false, false, false},
      {"read-only file, open folder", true, false, true, false},
      // Saved in place: the folder takes no temporary file.
      {"writable file, closed folder", true, true, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder folder;
    const std::string settings = folder.File("Sundial.ini");
    if (c.fileExists) {
      WriteFile(settings, "[Location]\n");
      // Owner read alone clears the write bit; the closed-folder cases lose the folder's write bit
      // below.
      if (!c.fileWritable) fs::permissions(settings, fs::perms::owner_read);
    }
    if (!c.folderWritable) {
      fs::permissions(folder.Path(), fs::perms::owner_read | fs::perms::owner_exec);
    }
    EXPECT_EQ(app::SettingsMayBeWritten(settings), c.expected);
  }
}

// No selection is stored as -13, one below the -12 of the first item, so it maps to no item when
// read back.
TEST_F(WindowSettings, NoZoneSelectedIsStoredAsMinusThirteen) {
  THorizontalForm& form = OpenForm();
  form.TimeZone->setCurrentIndex(-1);
  CloseForm();
  EXPECT_EQ(Stored("Location", "Time Zone Index"), "-13");
}

TEST_F(WindowSettings, StoredZoneSelectsItsItemOrNone) {
  struct Case {
    const char* stored;
    int index;
  };
  // The stored value plus 12 selects an item when it falls within 0 to 26: "-5" gives 7 and "14"
  // gives 26; "0x0D" reads as 13 and "$FFFFFFFF" as -1, giving 25 and 11; out-of-range values,
  // including -13 and both 32-bit limits, select nothing, while unreadable or empty text falls
  // back to index 12.
  const Case cases[] = {
      {"-5", 7},          {"14", 26},         {"13", 25},          {"0x0D", 25},
      {"$FFFFFFFF", 11},  {"-12", 0},         {"15", -1},          {"-13", -1},
      {"2147483647", -1}, {"-2147483648", -1}, {"abc", 12},        {"3x", 12},
      {"", 12},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    WriteFile(SettingsFile(), std::string("[Location]\nTime Zone Index=") + c.stored + "\n");
    EXPECT_EQ(OpenForm().TimeZone->currentIndex(), c.index);
    CloseForm();
  }
}

TEST_F(WindowSettings, StoredDaylightSavingTicksTheBoxWhenNotZero) {
  struct Case {
    const char* stored;
    bool ticked;
  };
  // Any integer other than 0 ticks the box; non-numeric text such as "yes", or an empty value,
  // leaves it clear.
  const Case cases[] = {{"1", true},    {"2", true}, {"-1", true},
                        {"0", false},   {"yes", false}, {"", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    WriteFile(SettingsFile(), std::string("[Location]\nDST=") + c.stored + "\n");
    EXPECT_EQ(OpenForm().DaylightSaving->isChecked(), c.ticked);
    CloseForm();
  }
}

TEST_F(WindowSettings, AnEmptyStoredTextStaysEmpty) {
  WriteFile(SettingsFile(), "[Location]\nLong Degrees=\n");
  // Only a key present and empty stays empty; keys absent from the file take their defaults, as
  // Long Minutes does.
  const THorizontalForm& form = OpenForm();
  EXPECT_EQ(form.LongDegrees->text(), "");
  EXPECT_EQ(form.LongMinutes->text(), "0");
  CloseForm();
  EXPECT_EQ(Stored("Location", "Long Degrees"), "");
}

TEST_F(WindowSettings, LinesTheProgramDoesNotOwnSurviveASave) {
  WriteFile(SettingsFile(),
            "; written by hand\n"
            "[Location]\n"
            "Colour=sandstone\n"
            "Lat Degrees=40\n"
            "[Maker]\n"
            "Name=A. Mason\n");
  EXPECT_EQ(OpenForm().LatDegrees->text(), "40");
  CloseForm();
  const std::string saved = ReadFile(SettingsFile());
  // Comments, unknown keys in an owned section and whole foreign sections must all remain after
  // the save.
  for (const char* line : {"; written by hand", "Colour=sandstone", "[Maker]", "Name=A. Mason"}) {
    EXPECT_NE(saved.find(line), std::string::npos) << line;
  }
  EXPECT_EQ(Stored("Location", "Lat Degrees"), "40");
}

// Counts, from the moment it is made, how many times a file in a folder took
// new content: it was created, something was renamed over it, or it was
// written in place (one run of writes, however many calls it took).
class ContentChanges {
 public:
  // IN_NONBLOCK lets Of drain events without waiting and IN_CLOEXEC keeps the descriptor out of
  // child processes; the watch is on the folder, so each event carries the file's name.
  explicit ContentChanges(const std::string& folder)
      : fd_(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
    // Every save opens the file first, which ends a run of writes.
    ::inotify_add_watch(fd_, folder.c_str(), IN_OPEN | IN_CREATE | IN_MOVED_TO | IN_MODIFY);
  }
  ContentChanges(const ContentChanges&) = delete;
  ContentChanges& operator=(const ContentChanges&) = delete;
  ~ContentChanges() { ::close(fd_); }

  // Drains every queued event and counts those for name: a create or a rename onto it counts once,
  // and a modify counts only when the previous event for the file was not a modify. For example
  // open, modify, modify gives 1; open, modify, open, modify gives 2; a temporary file renamed
  // over it gives 1 for the rename alone.
  int Of(std::string_view name) {
    int changes = 0;
    bool writing = false;
    // Each event is a header followed by len bytes of name, so the next one starts the header size
    // plus len further on; the buffer is aligned for the header cast, and events with no name
    // concern the folder itself.
    alignas(inotify_event) char buffer[64 * 1024];
    for (ssize_t length; (length = ::read(fd_, buffer, sizeof buffer)) > 0;) {
      for (char* at = buffer; at < buffer + length;) {
        const auto* event = reinterpret_cast<const inotify_event*>(at);
        at += sizeof(inotify_event) + event->len;
        if (event->len == 0 || name != event->name) continue;
        const bool write = (event->mask & IN_MODIFY) != 0;
        if ((event->mask & (IN_CREATE | IN_MOVED_TO)) != 0 || (write && !writing)) ++changes;
        writing = write;
      }
    }
    return changes;
  }

 private:
  int fd_;
};

// A crash between two writes would leave some keys saved and the rest not.
TEST_F(WindowSettings, ClosingSavesEveryKeyInOneWrite_Unprivileged) {
  struct Case {
    const char* name;
    const char* existing;  // nullptr: no file
    // The file may be written, its folder takes no new file: it is
    // rewritten in place.
    bool closedFolder;
  };
  const Case cases[] = {{"new file", nullptr, false},
                        {"existing file", "; mine\n[Location]\nLat Degrees=40\n", false},
                        {"rewritten in place", "[Location]\nLat Degrees=40\n", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Root writes through any folder's permissions; the run as an
    // unprivileged user covers this case.
    if (c.closedFolder && ::geteuid() == 0) continue;
    TempFolder folder;
    const std::string settings = folder.File("Sundial.ini");
    if (c.existing != nullptr) WriteFile(settings, c.existing);
    if (c.closedFolder) {
      // The file keeps owner read and write while the folder loses its write bit, so the only way
      // to save is in place.
      fs::permissions(settings, fs::perms::owner_read | fs::perms::owner_write);
      fs::permissions(folder.Path(), fs::perms::owner_read | fs::perms::owner_exec);
    }
    auto form = std::make_unique<THorizontalForm>(settings);
    form->LatDegrees->setText("12");
    // Watching starts after the form is built and edited, so only the save on destruction is
    // counted.
    ContentChanges changes(folder.Path());
    form.reset();
    EXPECT_EQ(changes.Of("Sundial.ini"), 1);
    EXPECT_EQ(platform::IniFile(settings).ReadString("Location", "Lat Degrees", ""), "12");
  }
}

// Every control gets its value from one reading of the file, so a file
// replaced while the window opens never gives it values of two versions.
TEST_F(WindowSettings, OpeningReadsTheSettingsOnce) {
  TempFolder folder;
  const std::string settings = folder.File("Sundial.ini");
  WriteFile(settings, "[Location]\nLat Degrees=40\n");
  const int watch = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
  // The closes keep the kernel from merging one open with the next.
  ASSERT_GE(::inotify_add_watch(watch, settings.c_str(), IN_OPEN | IN_CLOSE_NOWRITE), 0);
  // Building the form is where the file is read; the loop then drains the queued events without
  // blocking.
  auto form = std::make_unique<THorizontalForm>(settings);
  int opens = 0;
  alignas(inotify_event) char buffer[4096];
  for (ssize_t length; (length = ::read(watch, buffer, sizeof buffer)) > 0;) {
    for (char* at = buffer; at < buffer + length;) {
      const auto* event = reinterpret_cast<const inotify_event*>(at);
      at += sizeof(inotify_event) + event->len;
      if ((event->mask & IN_OPEN) != 0) ++opens;
    }
  }
  ::close(watch);
  // A single IN_OPEN event for the file, together with the value read, shows that one reading
  // filled the form.
  EXPECT_EQ(opens, 1);
  EXPECT_EQ(form->LatDegrees->text(), "40");
}

TEST_F(WindowSettings, UnwritableSettingsShowTheErrorAndTheWindowStillCloses_Unprivileged) {
  if (::geteuid() == 0) GTEST_SKIP() << "root may write anywhere";
  struct Case {
    const char* name;
    const char* existing;  // nullptr: no file
  };
  const Case cases[] = {{"read-only file", "[Location]\nLat Degrees=40\n"},
                        {"no file in a closed folder", nullptr}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder folder;
    const std::string settings = folder.File("Sundial.ini");
    if (c.existing != nullptr) {
      WriteFile(settings, c.existing);
      fs::permissions(settings, fs::perms::owner_read);
    }
    // The folder loses its write bit in both cases, so no new or temporary file can be made in it.
    fs::permissions(folder.Path(), fs::perms::owner_read | fs::perms::owner_exec);

    ErrorCapture errors;
    auto form = std::make_unique<THorizontalForm>(settings);
    form->LatDegrees->setText("12");
    form.reset();
    // Exactly one error is shown, naming the settings path, and the form is still destroyed.
    EXPECT_EQ(errors.Shown(), QStringList({QString::fromStdString("Unable to write to " + settings + ".")}));
    if (c.existing != nullptr) {
      // A failed save leaves an existing file's content unchanged and creates no file where none
      // was.
      EXPECT_EQ(ReadFile(settings), c.existing);
    } else {
      EXPECT_FALSE(fs::exists(settings));
    }
  }
}

}  // namespace
