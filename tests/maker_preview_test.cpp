// The dial maker's preview, the names under the pointer, and printing at
// true size through the printer.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QWheelEvent>
#include <QStatusBar>

#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

#include "maker/dial_preview.h"
#include "maker_test_support.h"
#include "poppler_reading.h"

namespace {

constexpr double kPointsPerMm = 72 / 25.4;

// A London dial on local apparent time: its hour lines leave the gnomon's
// foot at the angles of the textbook formula.
const design_file::Design kLondon = {{"lat", "51:32:0"}, {"long", "0"},       {"zone", "LAT"},
                                     {"minutes", "30"},  {"date-lines", "solstices"}};

class MakerPreview : public MakerTest {
 protected:
  // The preview once the window has caught up with the edits, at a size of
  // its own rather than the one the hidden window's layout gives it.
  maker::DialPreview& Preview() {
    QApplication::processEvents();
    maker::DialPreview& preview = window_->Preview();
    preview.setFixedSize(600, 600);
    return preview;
  }

  QImage Picture() { return Preview().grab().toImage(); }

  // Turns the wheel by `notches` over the drawing's point (x, y).
  void ZoomAt(double x, double y, int notches) {
    const QPointF at = Preview().View().map(QPointF(x, y));
    QWheelEvent wheel(at, Preview().mapToGlobal(at), QPoint(), QPoint(0, 120 * notches),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&Preview(), &wheel);
  }

  // Moves the pointer over the drawing's point (x, y) and returns what the
  // status bar then says.
  QString StatusOver(double x, double y) {
    const QPointF at = Preview().View().map(QPointF(x, y));
    QMouseEvent move(QEvent::MouseMove, at, Preview().mapToGlobal(at), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&Preview(), &move);
    return window_->statusBar()->currentMessage();
  }
};

// Whether every pixel of `picture` below row `top` is a grey, as the
// greyed preview paints it.
bool GreyBelow(const QImage& picture, int top) {
  for (int y = top; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) {
      const QColor colour = picture.pixelColor(x, y);
      if (colour.red() != colour.green() || colour.green() != colour.blue()) return false;
    }
  }
  return true;
}

// The notice's band stays within the top sixth of the preview.
constexpr int kBelowTheNotice = 100;

TEST_F(MakerPreview, FollowsAnEditAndShowsTheLastValidDesignGreyedWhileAFieldIsRefused) {
  OpenWindow();
  const QImage first = Picture();
  EXPECT_TRUE(Preview().Notice().isEmpty());
  // The date lines are drawn in colour.
  EXPECT_FALSE(GreyBelow(first, kBelowTheNotice));
  Type("Latitude", QStringLiteral("20"));
  const QImage edited = Picture();
  EXPECT_NE(edited, first);
  // Refused by the tool's reader, and by the form alone: a sign where the
  // list beside the field gives the side.
  QImage greyed;
  for (const char* refused : {"twenty", "-30"}) {
    Type("Latitude", QString::fromUtf8(refused));
    ASSERT_FALSE(window_->Form().Valid()) << refused;
    EXPECT_TRUE(Preview().Notice().contains(QLatin1String("showing the last valid design"),
                                            Qt::CaseInsensitive))
        << refused;
    const QImage shown = Picture();
    EXPECT_NE(shown, edited) << refused;
    EXPECT_TRUE(GreyBelow(shown, kBelowTheNotice)) << refused;
    // The same design, the one for "20", whatever was refused.
    if (!greyed.isNull()) {
      EXPECT_EQ(shown, greyed) << refused;
    }
    greyed = shown;
  }
  Type("Latitude", QStringLiteral("51:32:0"));
  EXPECT_TRUE(Preview().Notice().isEmpty());
  EXPECT_EQ(Picture(), first);
}

// A point `r` gnomon lengths out along the line of `hour` (12 = noon, the
// noon line pointing up, the morning on the left) on the London dial.
QPointF OnHourLine(double hour, double r) {
  const double latitude = (51 + 32.0 / 60) * std::numbers::pi / 180;
  const double hourAngle = (hour - 12) * 15 * std::numbers::pi / 180;
  const double fromNoon = std::atan(std::sin(latitude) * std::tan(hourAngle));
  return {r * std::sin(fromNoon), r * std::cos(fromNoon)};
}

TEST_F(MakerPreview, TheStatusBarNamesTheLineUnderThePointer) {
  OpenWindow().Form().Show(kLondon);
  // The lines run on past the plate, where the whole sheet shows them.
  Preview().SetFraming(maker::DialPreview::Framing::Sheet);
  // Zoomed in about the gnomon's foot, which stays where it was.
  const QPointF foot = Preview().View().map(QPointF(0, 0));
  ZoomAt(0, 0, 4);
  EXPECT_LT(QLineF(Preview().View().map(QPointF(0, 0)), foot).length(), 0.5);
  struct Case {
    QPointF at;
    QString named;
  };
  const Case cases[] = {
      {OnHourLine(10.5, 0.7), QStringLiteral("10:30")},
      {OnHourLine(15, 0.6), QStringLiteral("15:00")},
      {{-0.5, 0.43}, QStringLiteral("Mar 20 / Sep 22")},
      {{-0.5, 0.075}, QStringLiteral("Jun 21")},
      // Between the lines of 8:30 and 9:00, and between the date lines.
      {{-0.5, 0.56}, QString()},
      {{-0.5, 0.3}, QString()},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(StatusOver(c.at.x(), c.at.y()), c.named) << c.at.x() << ", " << c.at.y();
  }
  // Leaving the plate takes the name away.
  ASSERT_EQ(StatusOver(-0.5, 0.43), QStringLiteral("Mar 20 / Sep 22"));
  QEvent leave(QEvent::Leave);
  QApplication::sendEvent(&Preview(), &leave);
  EXPECT_EQ(window_->statusBar()->currentMessage(), QString());
}

// A wall's dial is shown as it hangs: the sky up, the morning on the left
// as one faces the wall. On a wall facing due south the hour lines leave
// the centre downward, each at atan(cos(latitude) tan(hour angle)) from
// the noon line: the points are found on the screen from the physics, not
// from the drawing's frame, so a preview turned over or mirrored fails.
TEST_F(MakerPreview, ShowsAWallsDialSkySideUp) {
  design_file::Design wall = kLondon;
  wall.erase(wall.begin() + 3, wall.end());
  wall.push_back({"tilt", "90"});
  OpenWindow().Form().Show(wall);
  const QTransform view = Preview().View();
  const QPointF centre = view.map(QPointF(0, 0));
  const double unit = std::sqrt(std::fabs(view.determinant()));
  const double latitude = (51 + 32.0 / 60) * std::numbers::pi / 180;
  const auto onScreen = [&](double hour, double r) {
    const double hourAngle = (hour - 12) * 15 * std::numbers::pi / 180;
    const double fromNoon = std::atan(std::cos(latitude) * std::tan(hourAngle));
    // Screen y runs down: the lines hang below the centre.
    return centre + r * unit * QPointF(std::sin(fromNoon), std::cos(fromNoon));
  };
  struct Case {
    QPointF at;
    QString named;
  };
  const Case cases[] = {
      {onScreen(12, 1), QStringLiteral("12:00")},
      {onScreen(9, 1), QStringLiteral("9:00")},
      {onScreen(15, 0.8), QStringLiteral("15:00")},
      {centre - QPointF(0, unit), QString()},
  };
  for (const Case& c : cases) {
    const QPointF at = view.inverted().map(c.at);
    EXPECT_EQ(StatusOver(at.x(), at.y()), c.named) << c.at.x() << ", " << c.at.y();
  }
}

TEST_F(MakerPreview, PrintPreviewShowsThePagesWithoutAnError) {
  OpenWindow();
  ErrorCapture errors;
  int pages = 0;
  WhenModalShows([&](QWidget* modal) {
    auto* pagesShown = modal->findChild<QPrintPreviewWidget*>();
    ASSERT_NE(pagesShown, nullptr);
    pages = pagesShown->pageCount();
  });
  window_->PrintPreview();
  EXPECT_EQ(errors.Shown(), QStringList());
  // The new design's plate at 100 mm, as its template tiles it over A4.
  const std::string exported = folder_.File("template.pdf");
  ASSERT_TRUE(window_->ExportTo(exported));
  if (HavePoppler()) {
    EXPECT_EQ(pages, static_cast<int>(PageSizes(exported).size()));
  }
  EXPECT_GT(pages, 0);
}

TEST_F(MakerPreview, DraggingMovesTheDialWithThePointer) {
  OpenWindow();
  const QPointF from = Preview().View().map(QPointF(0, 0));
  const QPointF to = from + QPointF(30, -20);
  QMouseEvent press(QEvent::MouseButtonPress, from, Preview().mapToGlobal(from), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
  QMouseEvent move(QEvent::MouseMove, to, Preview().mapToGlobal(to), Qt::NoButton,
                   Qt::LeftButton, Qt::NoModifier);
  QMouseEvent release(QEvent::MouseButtonRelease, to, Preview().mapToGlobal(to), Qt::LeftButton,
                      Qt::NoButton, Qt::NoModifier);
  for (QMouseEvent* event : {&press, &move, &release}) {
    QApplication::sendEvent(&Preview(), event);
  }
  EXPECT_LT(QLineF(Preview().View().map(QPointF(0, 0)), to).length(), 0.5);
}

struct GuideCase {
  const char* name;
  design_file::Design design;
  // Words the guide must hold for this face, and words it must not.
  std::vector<const char*> says;
  std::vector<const char*> never;
};

void PrintTo(const GuideCase& c, std::ostream* out) { *out << c.name; }

class MakerGuide : public MakerPreview, public ::testing::WithParamInterface<GuideCase> {};

// Zürich, 47.37 N 8.54 E, read by Central European Time: its 12 o'clock
// line stands off the meridian. On a wall facing 200 degrees, 20 west of
// south, the substyle stands atan(sin 20 / tan 47.37) = 17.5 degrees from
// the vertical, toward the east, which is on the right as one faces the
// wall; the style makes asin(cos 47.37 cos 20) = 39.5 degrees with it. An
// east wall lies in the meridian's plane, so its fin rises as the earth's
// axis does, at the latitude.
const GuideCase kGuides[] = {
    {"level_dial_by_zone_time",
     {{"lat", "47.37"}, {"long", "-8.54"}, {"zone", "1"}, {"nodus", "0.5"},
      {"style-thickness", "3mm"}},
     {"on the meridian", "not the 12 o'clock line", "47.4\u00b0 to the plate",
      "north pole", "true north", "The nodus", "check bar", "thick"},
     {"noon line", "substyle", "Measure the wall"}},
    {"level_dial_in_the_south",
     {{"lat", "-33.87"}, {"long", "-151.21"}, {"zone", "10"}},
     {"on the meridian", "south pole", "true south"},
     {"noon line", "true north", "The nodus", "thick"}},
    {"wall_facing_south_south_west",
     {{"lat", "47.37"}, {"long", "-8.54"}, {"zone", "1"}, {"facing", "200"}, {"tilt", "90"}},
     {"on the substyle", "17.5\u00b0 to the right of the line straight down",
      "makes 39.5\u00b0 with the face", "a wall that faces 200.0\u00b0 from true north (SSW)",
      "Measure the wall\u2026"},
     {"noon line", "meridian", "Set the plate level"}},
    {"east_wall",
     {{"lat", "47.37"}, {"long", "-8.54"}, {"zone", "1"}, {"facing", "90"}, {"tilt", "90"}},
     {"a fin", "rises 47.4\u00b0 from the horizontal", "parallel to the face",
      "faces 90.0\u00b0 from true north (E)", "Measure the wall\u2026"},
     {"noon line", "substyle"}},
    {"analemmatic_dial",
     {{"lat", "40"}, {"long", "74"}, {"zone", "-5"}, {"dial", "analemmatic"}},
     {"north-south line", "centre", "distances east and north", "stand upright on the scale"},
     {"gnomon", "check bar", "Measure the wall"}},
};

TEST_P(MakerGuide, HowToBuildTheDialIsWrittenForTheFaceChosen) {
  const GuideCase& c = GetParam();
  OpenWindow().Form().Show(c.design);
  QString shown;
  WhenModalShows([&](QWidget* modal) {
    auto* box = qobject_cast<QMessageBox*>(modal);
    ASSERT_NE(box, nullptr);
    shown = box->text();
  });
  MenuAction(QStringLiteral("&How to build the dial"))->trigger();
  for (const char* words : c.says) {
    EXPECT_TRUE(shown.contains(QString::fromUtf8(words))) << words << "\n" << shown.toStdString();
  }
  for (const char* words : c.never) {
    EXPECT_FALSE(shown.contains(QString::fromUtf8(words))) << words << "\n" << shown.toStdString();
  }
}

INSTANTIATE_TEST_SUITE_P(Faces, MakerGuide, ::testing::ValuesIn(kGuides),
                         [](const auto& info) { return std::string(info.param.name); });

// Turns the wheel and drags, so that the view is anything but fitted.
void MoveAway(maker::DialPreview& preview) {
  const QPointF at(150, 200);
  QWheelEvent wheel(at, preview.mapToGlobal(at), QPoint(), QPoint(0, 360), Qt::NoButton,
                    Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(&preview, &wheel);
  QMouseEvent press(QEvent::MouseButtonPress, at, preview.mapToGlobal(at), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&preview, &press);
  const QPointF to(260, 120);
  QMouseEvent move(QEvent::MouseMove, to, preview.mapToGlobal(to), Qt::NoButton, Qt::LeftButton,
                   Qt::NoModifier);
  QApplication::sendEvent(&preview, &move);
  QMouseEvent release(QEvent::MouseButtonRelease, to, preview.mapToGlobal(to), Qt::LeftButton,
                      Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(&preview, &release);
}

// Each way back to the fitted view: View > Fit, its key, a double-click,
// and a design opened or started.
TEST_F(MakerPreview, FitOpenAndNewReturnToTheFittedView) {
  const std::string file = folder_.File("london.sundial");
  ASSERT_NO_THROW(design_file::SaveDesign(file, kLondon));
  OpenWindow();
  MenuAction(QStringLiteral("&Sheet"))->trigger();
  const QTransform fitted = Preview().View();
  EXPECT_EQ(MenuAction(QStringLiteral("&Fit"))->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_0));
  const std::function<void()> ways[] = {
      [&] { MenuAction(QStringLiteral("&Fit"))->trigger(); },
      [&] {
        const QPointF at(300, 300);
        QMouseEvent twice(QEvent::MouseButtonDblClick, at, Preview().mapToGlobal(at),
                          Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&Preview(), &twice);
      },
      [&] { ASSERT_TRUE(window_->NewDesign()); },
  };
  int way = 0;
  for (const auto& back : ways) {
    MoveAway(Preview());
    ASSERT_NE(Preview().View(), fitted) << way;
    back();
    EXPECT_EQ(Preview().View(), fitted) << way;
    ++way;
  }
  MoveAway(Preview());
  ASSERT_TRUE(window_->OpenDesign(file));
  EXPECT_EQ(Preview().View(), Preview().Shown()->drawing.PreviewTransform(QRectF(Preview().rect())));
}

// The plate's outline in the widget's pixels.
QRectF PlateOnScreen(maker::DialPreview& preview) {
  const drawing::DrawingExtent plate = preview.Shown()->drawing.PlateExtent();
  return preview.View().mapRect(
      QRectF(QPointF(plate.MinX(), plate.MinY()), QPointF(plate.MaxX(), plate.MaxY())));
}

// The Plate view fills the preview with the face; the Sheet view holds the
// whole drawing, its tables and captions too.
TEST_F(MakerPreview, ThePlateViewFillsThePreviewWithTheFaceAndTheSheetHoldsEverything) {
  design_file::Design withTable = kLondon;
  withTable[2] = {"zone", "0"};
  withTable.push_back({"eot-table", "true"});
  OpenWindow().Form().Show(withTable);
  // The plate first.
  EXPECT_EQ(Preview().CurrentFraming(), maker::DialPreview::Framing::Plate);
  EXPECT_TRUE(MenuAction(QStringLiteral("&Plate"))->isChecked());
  const QTransform first = Preview().View();
  MenuAction(QStringLiteral("&Sheet"))->trigger();
  const QRectF widget(Preview().rect());
  const drawing::DrawingExtent whole = Preview().Shown()->drawing.Extent();
  const QRectF everything(QPointF(whole.MinX(), whole.MinY()), QPointF(whole.MaxX(), whole.MaxY()));
  const QRectF sheetPlate = PlateOnScreen(Preview());
  EXPECT_TRUE(widget.contains(Preview().View().mapRect(everything)));

  MenuAction(QStringLiteral("&Plate"))->trigger();
  EXPECT_EQ(Preview().View(), first);
  const QRectF plate = PlateOnScreen(Preview());
  EXPECT_TRUE(widget.contains(plate));
  EXPECT_GT(std::max(plate.width() / widget.width(), plate.height() / widget.height()), 0.7);
  EXPECT_GT(plate.width(), sheetPlate.width() * 1.2);
  EXPECT_LT(QLineF(plate.center(), widget.center()).length(), 1);
  EXPECT_FALSE(widget.contains(Preview().View().mapRect(everything)));

  MenuAction(QStringLiteral("&Sheet"))->trigger();
  EXPECT_EQ(PlateOnScreen(Preview()), sheetPlate);
}

TEST_F(MakerPreview, PrintAndExportWaitForEveryFieldToBeValid) {
  OpenWindow();
  Type("Latitude", QStringLiteral("95"));
  for (const char* item : {"&Export…", "Print Pre&view…", "&Print…"}) {
    EXPECT_FALSE(MenuAction(QString::fromUtf8(item))->isEnabled()) << item;
  }
  Type("Latitude", QStringLiteral("45"));
  for (const char* item : {"&Export…", "Print Pre&view…", "&Print…"}) {
    EXPECT_TRUE(MenuAction(QString::fromUtf8(item))->isEnabled()) << item;
  }
}

// Printed to a PDF file, the dial has the template's pages and its check
// bar measures 100 mm; the export of the same design is the template.
TEST_F(MakerPreview, PrintingToAPdfFileLaysOutTheTemplate) {
  if (!HavePoppler()) GTEST_SKIP() << "poppler-utils missing";
  design_file::Design design = kLondon;
  design.push_back({"gnomon-length", "150mm"});
  OpenWindow().Form().Show(design);
  const std::string exported = folder_.File("template.pdf");
  const std::string printed = folder_.File("printed.pdf");
  ASSERT_TRUE(window_->ExportTo(exported));
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(QString::fromStdString(printed));
  ASSERT_TRUE(window_->PrintOn(printer));
  const std::size_t pages = PageSizes(exported).size();
  ASSERT_GT(pages, 1u);
  EXPECT_EQ(PageSizes(printed).size(), pages);
  const PixelRun bar = LongestBlackRunAt(Render(printed, 1, 254, folder_));
  EXPECT_NEAR(bar.length * 72.0 / 254, 100 * kPointsPerMm, 0.2 * kPointsPerMm);
}

// The plate and gnomon alone: the dial as printed in full, without the
// tables beside it (the hour lines' angles, the correction table).
TEST_F(MakerPreview, PrintsThePlateAndGnomonWithoutTheTables) {
  if (!HavePoppler()) GTEST_SKIP() << "poppler-utils missing";
  OpenWindow().Form().Show(
      {{"lat", "51:32:0"}, {"long", "0"}, {"zone", "0"}, {"eot-table", "true"}});
  const auto printed = [this](maker::DrawnParts parts, const char* name) {
    const std::string file = folder_.File(name);
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(file));
    EXPECT_TRUE(window_->PrintOn(printer, parts));
    std::string text;
    for (std::size_t page = 1; page <= PageSizes(file).size(); ++page) {
      text += PageText(file, static_cast<int>(page));
    }
    return text;
  };
  const std::string all = printed(maker::DrawnParts::kAll, "all.pdf");
  const std::string plate = printed(maker::DrawnParts::kPlateAndGnomon, "plate.pdf");
  for (const char* table : {"Add to dial time", "Jan 15", "4 am"}) {
    EXPECT_NE(all.find(table), std::string::npos) << table;
    EXPECT_EQ(plate.find(table), std::string::npos) << table;
  }
  for (const char* part : {"12\n", "Assembly (", "must measure exactly 100 mm"}) {
    EXPECT_NE(plate.find(part), std::string::npos) << part;
  }
}

}  // namespace
