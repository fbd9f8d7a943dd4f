// The dial maker's files: a design saved and opened again, a design that
// cannot be read, exports against the tool's bytes, and the window's own
// settings.
#include <gtest/gtest.h>

#include <QMenu>
#include <QStatusBar>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "maker/design_export.h"
#include "maker_test_support.h"
#include "platform/gui/error_display.h"

namespace {

using design_file::Design;

// A named design for the parameterised suite; the name becomes the test's suffix through the
// instantiation's lambda and is what PrintTo prints.
struct DesignCase {
  const char* name;
  Design design;
};

// Designs that make every kind of line and text the formats draw.
const DesignCase kDesigns[] = {
    {"new_design", {}},
    {"washington_every_dial_option",
     {{"lat", "38:53:0"},
      {"long", "77:2:0"},
      {"zone", "-5"},
      {"dst", "true"},
      {"paper", "letter"},
      {"gnomon-length", "4in"},
      {"minutes", "15"},
      {"style-thickness", "3mm"},
      {"eot-table", "true"},
      {"date-lines", "zodiac"},
      {"nodus", "0.7"},
      {"analemma", "hours"},
      {"dual-numerals", "true"}}},
    {"sydney_local_apparent_time",
     {{"lat", "-33.8688"},
      {"long", "-151.2093"},
      {"zone", "LAT"},
      {"dst", "false"},
      {"paper", "a3"},
      {"date-lines", "months"},
      {"analemma", "noon"}}},
};

// googletest finds this overload by argument-dependent lookup and uses it in failure messages, so
// a failing case shows its name instead of dumping the whole design.
void PrintTo(const DesignCase& c, std::ostream* out) { *out << c.name; }

// Adds the design parameter to MakerTest's window, folder and file helpers.
class MakerDesigns : public MakerTest, public ::testing::WithParamInterface<DesignCase> {};

// The form's design is read back after Show, so the comparison is against the design as the form
// holds it (for new_design, the form's defaults rather than the empty list). Saving it again from
// a second window must give the same bytes, so a save depends only on the design.
TEST_P(MakerDesigns, ASavedDesignOpensAsTheSameDesignAndSavesTheSameBytes) {
  const std::string first = folder_.File("first.sundial");
  const std::string second = folder_.File("second.sundial");
  maker::MakerWindow& window = OpenWindow();
  window.Form().Show(GetParam().design);
  const Design shown = window.Form().CurrentDesign();
  ASSERT_TRUE(window.SaveTo(first));

  // A second window shares nothing with the first but the saved file, so the reopened design can
  // only come from that file.
  maker::MakerWindow& reopened = OpenWindow();
  ASSERT_TRUE(reopened.OpenDesign(first));
  EXPECT_EQ(reopened.Form().CurrentDesign(), shown);
  ASSERT_TRUE(reopened.SaveTo(second));
  EXPECT_EQ(ReadFile(second), ReadFile(first));
}

TEST_P(MakerDesigns, ExportWritesTheToolsBytesForTheSameDesign) {
  const std::string design = folder_.File("dial.sundial");
  maker::MakerWindow& window = OpenWindow();
  ErrorCapture errors;
  window.Form().Show(GetParam().design);
  ASSERT_TRUE(window.SaveTo(design));
  // Each extension is paired with the tool's option for the same format, the mapping that
  // ExportOption is tested for below.
  for (const auto& [extension, option] : {std::pair{".dxf", "-o"}, std::pair{".svg", "--svg"},
                                          std::pair{".pdf", "--pdf"}}) {
    SCOPED_TRACE(extension);
    const std::string exported = folder_.File(std::string("maker") + extension);
    const std::string drawn = folder_.File(std::string("tool") + extension);
    ASSERT_TRUE(window.ExportTo(exported));
    // The tool reads the saved design file, so the maker and the tool draw from one source.
    const ToolRun run = RunTool({"--design=" + design, option, drawn});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::string bytes = ReadFile(exported);
    EXPECT_FALSE(bytes.empty());
    // EXPECT_TRUE on the comparison rather than EXPECT_EQ keeps a failure from printing both
    // files' bytes.
    EXPECT_TRUE(bytes == ReadFile(drawn));
  }
  // An export that succeeds must show no error box; the joined texts are printed if one appears.
  EXPECT_TRUE(errors.Shown().isEmpty()) << errors.Shown().join(QLatin1Char('\n')).toStdString();
}

// Test names are taken from DesignCase::name, so the names must stay unique and made of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Designs, MakerDesigns, ::testing::ValuesIn(kDesigns),
                         [](const auto& info) { return std::string(info.param.name); });

// Only the last extension counts, in any letter case. A dot in a folder name ("/a.b/") does not
// count as one, and a bare "pdf" with no dot chooses nothing.
TEST(MakerExport, TheExtensionInAnyCaseChoosesTheFormat) {
  EXPECT_EQ(maker::ExportOption("dial.dxf"), "-o");
  EXPECT_EQ(maker::ExportOption("/a.b/DIAL.SVG"), "--svg");
  EXPECT_EQ(maker::ExportOption("dial.Pdf"), "--pdf");
  EXPECT_EQ(maker::ExportOption("dial.pdf.txt"), "");
  EXPECT_EQ(maker::ExportOption("pdf"), "");
}

// An unknown extension gives exactly one error box, and no file is created under the name asked
// for.
TEST_F(MakerTest, ExportToAnotherExtensionShowsWhyAndWritesNothing) {
  maker::MakerWindow& window = OpenWindow();
  ErrorCapture errors;
  EXPECT_FALSE(window.ExportTo(folder_.File("dial.png")));
  EXPECT_EQ(errors.Shown().size(), 1);
  EXPECT_FALSE(std::filesystem::exists(folder_.File("dial.png")));
}

// Save keeps the comments of the file it replaces where they stood, the
// first lines' too, over an edit and a second save.
TEST_F(MakerTest, SaveKeepsTheCommentsOfTheDesignsFile) {
  const std::string file = folder_.File("garden.sundial");
  WriteFile(file, "; The dial for the garden in Washington\n[design]\nformat=1\n; the site\n"
                  "lat=38:53:0\nlong=77.0367\n\n; the clock\nzone=-5\n");
  maker::MakerWindow& window = OpenWindow();
  ASSERT_TRUE(window.OpenDesign(file));
  ASSERT_TRUE(window.Save());
  const std::string saved = ReadFile(file);
  // The three fragments cover a comment before the section header, a comment directly above a key,
  // and a blank line kept before a comment.
  for (const char* comment : {"; The dial for the garden in Washington\n[design]\n",
                              "; the site\nlat=38:53:0\n", "\n\n; the clock\nzone=-5\n"}) {
    EXPECT_NE(saved.find(comment), std::string::npos) << comment << "\n" << saved;
  }
  // After an edit the comment must still sit directly above the changed line, and nothing may be
  // written ahead of the file's first comment.
  Type("Latitude", QStringLiteral("40"));
  ASSERT_TRUE(window.Save());
  EXPECT_NE(ReadFile(file).find("; the site\nlat=40\n"), std::string::npos) << ReadFile(file);
  EXPECT_TRUE(ReadFile(file).starts_with("; The dial for the garden in Washington\n"));
}

// A design opened by the maker is refused past 1 MiB, as by the tool.
TEST_F(MakerTest, ADesignPastOneMebibyteIsRefusedUnread) {
  const std::string file = folder_.File("large.sundial");
  WriteFile(file, "[design]\nformat=1\n");
  // resize_file pads the file to 20 << 20 = 20971520 bytes, the number the refusal has to report.
  std::filesystem::resize_file(file, 20 << 20);
  maker::MakerWindow& window = OpenWindow();
  ErrorCapture errors;
  EXPECT_FALSE(window.OpenDesign(file));
  EXPECT_EQ(errors.Shown(), QStringList{platform::gui::ErrorBoxText(QString::fromStdString(
                                file + ": a design is at most 1 MiB; this is 20971520 bytes"))});
}

// The window shows the reader's FILE:LINE: reason, the tool's own, and
// keeps the design it had.
TEST_F(MakerTest, AnUnreadableDesignShowsWhereAndWhyAndKeepsTheDesign) {
  const std::string kept = folder_.File("kept.sundial");
  // An option's name in the file's own name stays as it is.
  const std::string broken = folder_.File("old--minutes.sundial");
  WriteFile(broken, "[design]\nformat=1\nlat=40\nminutes=7\n");
  maker::MakerWindow& window = OpenWindow();
  window.Form().Show({{"lat", "12"}, {"minutes", "10"}});
  ASSERT_TRUE(window.SaveTo(kept));
  const Design before = window.Form().CurrentDesign();
  const QString title = window.windowTitle();
  ErrorCapture errors;

  EXPECT_FALSE(window.OpenDesign(broken));

  // The tool's reason, naming the option by the file's key.
  const std::string reason = ToolReason({"--design=" + broken, "--svg=-"});
  ASSERT_EQ(reason, broken + ":4: --minutes takes 30, 20, 15, 10, 5 or off, not '7'");
  const std::string shown = broken + ":4: minutes takes 30, 20, 15, 10, 5 or off, not '7'";
  EXPECT_EQ(errors.Shown(),
            QStringList{platform::gui::ErrorBoxText(QString::fromStdString(shown))});
  // The failed open leaves the design, file name, title and modified flag exactly as they were
  // after the save to kept.
  EXPECT_EQ(window.Form().CurrentDesign(), before);
  EXPECT_EQ(window.FileName(), kept);
  EXPECT_EQ(window.windowTitle(), title);
  EXPECT_FALSE(window.isWindowModified());
}

TEST_F(MakerTest, RecentFilesAndTheLastFolderOutliveTheWindow) {
  const std::string first = folder_.File("first.sundial");
  const std::string second = folder_.File("second.sundial");
  maker::MakerWindow& window = OpenWindow();
  ASSERT_TRUE(window.SaveTo(first));
  ASSERT_TRUE(window.SaveTo(second));
  ASSERT_TRUE(window.OpenDesign(first));
  window.close();

  const maker::MakerSettings kept = maker::ReadMakerSettings(SettingsFile());
  // Saving first, then second, then opening first puts first at the front, so the list runs newest
  // first.
  EXPECT_EQ(kept.recentFiles, (std::vector<std::string>{first, second}));
  // The last folder is kept with a trailing slash, and closing the window also stores its
  // geometry.
  EXPECT_EQ(kept.lastFolder, folder_.Path() + "/");
  EXPECT_FALSE(kept.geometry.empty());

  // A fresh window reads the same settings file, and its RecentFiles menu shows the paths in the
  // stored order.
  OpenWindow();
  QMenu* recent = Find<QMenu>("RecentFiles");
  ASSERT_NE(recent, nullptr);
  QStringList shown;
  for (QAction* action : recent->actions()) shown.append(action->text());
  EXPECT_EQ(shown, (QStringList{QString::fromStdString(first), QString::fromStdString(second)}));
}

TEST(MakerSettings, KeepsTheNewestRecentFilesFirstAndEachOnce) {
  maker::MakerSettings settings;
  // Adding /d/0 to /d/9 keeps only the newest eight, /d/9 down to /d/2. Adding /d/5 again moves it
  // to the front rather than listing it twice, which gives 5, 9, 8, 7, 6, 4, 3, 2.
  for (int i = 0; i < 10; ++i) maker::AddRecentFile(settings, "/d/" + std::to_string(i));
  maker::AddRecentFile(settings, "/d/5");
  EXPECT_EQ(settings.recentFiles, (std::vector<std::string>{"/d/5", "/d/9", "/d/8", "/d/7",
                                                            "/d/6", "/d/4", "/d/3", "/d/2"}));
}

}  // namespace

namespace {

// What a design asks for that its dial cannot hold is told as the tool
// tells it, and the export still goes ahead.
TEST_F(MakerTest, ExportTellsWhatTheDialCannotHoldInTheToolsWords) {
  const std::string design = folder_.File("lat.sundial");
  maker::MakerWindow& window = OpenWindow();
  // A dial on local apparent time with a correction table and a noon analemma; the tool is
  // required to report something about the analemma.
  window.Form().Show({{"zone", "LAT"}, {"eot-table", "true"}, {"analemma", "noon"}});
  ASSERT_TRUE(window.SaveTo(design));
  ASSERT_TRUE(window.ExportTo(folder_.File("lat.svg")));

  const ToolRun run = RunTool({"--design=" + design, "--svg=" + folder_.File("tool.svg")});
  ASSERT_EQ(run.exitCode, 0);
  // Each stderr line is taken to start with this prefix. Stripping it and joining the lines with
  // "; " turns "name: A" and "name: B" into "; A; B", so the status bar must read "Exported
  // lat.svg; A; B".
  const std::string name = "ziradadozo-rezudor-dxf: ";
  std::string said;
  std::istringstream lines(run.err);
  for (std::string line; std::getline(lines, line);) said += "; " + line.substr(name.size());
  ASSERT_NE(said.find("analemma"), std::string::npos) << run.err;
  EXPECT_EQ(window.statusBar()->currentMessage().toStdString(), "Exported lat.svg" + said);
}

}  // namespace

namespace {

// The dial maker's habits follow the user, in $XDG_CONFIG_HOME, wherever
// the program was started from.
TEST(MakerSettings, LieInTheProgramsConfigurationFolder) {
  // The variable is restored after the check, and unset if it was unset before, since a variable
  // set to an empty value is not the same as one that is not set. EXPECT_EQ does not stop the
  // test, so the restore always runs.
  const bool wasSet = qEnvironmentVariableIsSet("XDG_CONFIG_HOME");
  const QByteArray was = qgetenv("XDG_CONFIG_HOME");
  qputenv("XDG_CONFIG_HOME", "/somewhere/config");
  EXPECT_EQ(maker::DefaultMakerSettingsFile(),
            "/somewhere/config/ziradadozo-rezudor/DialMaker.ini");
  if (wasSet) qputenv("XDG_CONFIG_HOME", was);
  else qunsetenv("XDG_CONFIG_HOME");
}

}  // namespace

namespace {

// A design written by hand, in its own order, letter case and spellings,
// is drawn as the tool draws the same file.
TEST_F(MakerTest, AHandWrittenDesignExportsAsTheToolDrawsTheFile) {
  const std::string design = folder_.File("hand.sundial");
  // CRLF line endings, a capitalised section and keys, a leading zero, spaces around '=', a '+'
  // sign, an exponent and an empty analemma value. The maker must read all of these as the tool
  // reads the same file.
  WriteFile(design,
            "; kept by hand\r\n[Design]\r\nMINUTES=010\r\nFormat=1\r\nlat = -33:52:0\r\n"
            "Zone=+10\r\nnodus=60mm\r\ngnomon-length=0.15e3mm\r\nanalemma=\r\n");
  maker::MakerWindow& window = OpenWindow();
  ErrorCapture errors;
  ASSERT_TRUE(window.OpenDesign(design));
  ASSERT_TRUE(window.ExportTo(folder_.File("maker.pdf")));
  const ToolRun run = RunTool({"--design=" + design, "--pdf=" + folder_.File("tool.pdf")});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_TRUE(ReadFile(folder_.File("maker.pdf")) == ReadFile(folder_.File("tool.pdf")));
  EXPECT_TRUE(errors.Shown().isEmpty());
}

}  // namespace
