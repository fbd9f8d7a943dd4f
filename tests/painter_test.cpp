// The painted drawing: at true size on a PDF writer's or a printer's pages,
// laid out as the PDF template lays them out, and fitted into a preview.
#include <gtest/gtest.h>

#include <QImage>
#include <QMarginsF>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QRect>
#include <algorithm>
#include <optional>
#include <regex>
#include <stdexcept>
#include <string>
#include <vector>

#include "design/dials/dial_options.h"
#include "painted_design.h"
#include "painter/painted_drawing.h"
#include "painter/true_size_print.h"
#include "pdf/pdf_document.h"
#include "poppler_reading.h"
#include "temp_folder.h"

namespace {

constexpr double kPointsPerMm = 72 / 25.4;

// A PDF writer; a printer writing a PDF file, painting from the paper's
// corner or, as a printer does by default, from inside its margins.
enum class Device { PdfWriter, Printer, PrinterInMargins };

struct PrintCase {
  const char* name;
  drawing::Paper paper;
  drawing::PrintLength gnomonLength;
  bool everyMark;
  Device device;
  double checkMm;
};

const PrintCase kPrintCases[] = {
    {"A4 one page", drawing::Paper::A4, {20, drawing::LengthUnit::Millimetre}, false,
     Device::PdfWriter, 100},
    {"A4 plain", drawing::Paper::A4, {100, drawing::LengthUnit::Millimetre}, false,
     Device::PdfWriter, 100},
    {"A4 every mark, printer", drawing::Paper::A4, {150, drawing::LengthUnit::Millimetre}, true,
     Device::Printer, 100},
    {"Letter", drawing::Paper::Letter, {4, drawing::LengthUnit::Inch}, true, Device::PdfWriter,
     101.6},
    {"Letter printer", drawing::Paper::Letter, {0.8, drawing::LengthUnit::Inch}, false,
     Device::Printer, 101.6},
    {"A4 printer in margins", drawing::Paper::A4, {80, drawing::LengthUnit::Millimetre}, true,
     Device::PrinterInMargins, 100},
    {"A3 turned", drawing::Paper::A3, {25, drawing::LengthUnit::Centimetre}, false,
     Device::PdfWriter, 100},
};

void PrintTo(const PrintCase& c, std::ostream* out) { *out << c.name; }

class TrueSizePrint : public ::testing::TestWithParam<PrintCase> {
 protected:
  void SetUp() override {
    if (!HavePoppler()) GTEST_SKIP() << "poppler-utils missing";
    const PrintCase& c = GetParam();
    design::DialOptions options = c.everyMark ? HeaviestDial() : design::DialOptions{};
    pdf::PdfDocument document(c.gnomonLength, c.paper);
    painter::PaintedDrawing painted;
    ASSERT_EQ(PaintDesign(painted, document, template_, options).outcome,
              design::DesignOutcome::Finished);
    if (c.device != Device::PdfWriter) {
      QPrinter printer(QPrinter::HighResolution);
      printer.setOutputFormat(QPrinter::PdfFormat);
      printer.setOutputFileName(QString::fromStdString(printed_));
      printer.setFullPage(c.device == Device::Printer);
      printer.setPageMargins(QMarginsF(20, 30, 25, 35), QPageLayout::Point);
      pages_ = painter::PrintTrueSize(painted, printer, c.gnomonLength, c.paper);
    } else {
      QPdfWriter writer(QString::fromStdString(printed_));
      writer.setPageMargins(QMarginsF(10, 12, 14, 16), QPageLayout::Point);
      pages_ = painter::PrintTrueSize(painted, writer, c.gnomonLength, c.paper);
    }
  }

  TempFolder folder_;
  std::string template_ = folder_.File("template.pdf");
  std::string printed_ = folder_.File("printed.pdf");
  int pages_ = 0;
};

TEST_P(TrueSizePrint, LaysOutTheTemplatesPages) {
  const std::vector<PageSize> expected = PageSizes(template_);
  const std::vector<PageSize> printed = PageSizes(printed_);
  ASSERT_EQ(printed.size(), expected.size());
  EXPECT_EQ(pages_, static_cast<int>(expected.size()));
  for (std::size_t page = 0; page < printed.size(); ++page) {
    EXPECT_NEAR(printed[page].width, expected[page].width, 1) << "page " << page + 1;
    EXPECT_NEAR(printed[page].height, expected[page].height, 1) << "page " << page + 1;
  }
}

// Rendered at 254 dpi, ten pixels to the millimetre: the bar measures its
// length to within two tenths of a millimetre and lies where the
// template's does to within half a millimetre, on the first page and the
// last.
TEST_P(TrueSizePrint, PrintsTheCheckBarAtItsLengthAndPlace) {
  for (int page : {1, pages_}) {
    const PixelRun bar = LongestBlackRunAt(Render(printed_, page, 254, folder_));
    const PixelRun expected = LongestBlackRunAt(Render(template_, page, 254, folder_));
    EXPECT_NEAR(bar.length * 72.0 / 254, GetParam().checkMm * kPointsPerMm, 0.2 * kPointsPerMm)
        << "page " << page;
    EXPECT_NEAR(bar.x, expected.x, 5) << "page " << page;
    EXPECT_NEAR(bar.y, expected.y, 5) << "page " << page;
  }
}

// The names of pages a page bears, its own and its neighbours' on the
// overlap lines ("B2", "C2"), in order: two readers read the page's texts
// in different orders.
std::vector<std::string> PageNames(const std::string& text) {
  static const std::regex kName("\\b[A-Z]{1,2}[0-9]{1,3}\\b");
  std::vector<std::string> names;
  for (auto at = std::sregex_iterator(text.begin(), text.end(), kName);
       at != std::sregex_iterator(); ++at) {
    names.push_back(at->str());
  }
  std::sort(names.begin(), names.end());
  return names;
}

// Every page is named as the template names it, the key only on the first;
// the pages the template leaves out, blank, are left out too.
TEST_P(TrueSizePrint, NamesThePagesAsTheTemplateDoes) {
  for (int page = 1; page <= pages_; ++page) {
    const std::string printed = PageText(printed_, page);
    const std::string expected = PageText(template_, page);
    EXPECT_EQ(PageNames(printed), PageNames(expected)) << "page " << page;
    EXPECT_FALSE(PageNames(printed).empty()) << "page " << page << "\n" << printed;
    for (const std::string& words :
         {std::string("page ") + std::to_string(page) + " of " + std::to_string(pages_),
          std::string("Assembly ("), std::string("X: not printed"),
          std::string("overlap: lay the left edge of page"),
          std::string("this bar must measure exactly")}) {
      EXPECT_EQ(printed.find(words) != std::string::npos,
                expected.find(words) != std::string::npos)
          << "page " << page << ": " << words << "\n" << printed;
    }
  }
}

int BluePixels(const std::string& pdf, int page, const TempFolder& folder) {
  const Raster raster = Render(pdf, page, 72, folder);
  int blue = 0;
  for (int y = 0; y < raster.height; ++y) {
    for (int x = 0; x < raster.width; ++x) blue += Blue(raster.At(x, y));
  }
  return blue;
}

// A page shows part of the drawing in its blue where the template's page
// does, and is blank where the template's is (a corner beyond the plate).
TEST_P(TrueSizePrint, ShowsTheDrawingOnTheTemplatesPages) {
  for (int page = 1; page <= pages_; ++page) {
    EXPECT_EQ(BluePixels(printed_, page, folder_) > 50, BluePixels(template_, page, folder_) > 50)
        << "page " << page;
  }
}

INSTANTIATE_TEST_SUITE_P(Papers, TrueSizePrint, ::testing::ValuesIn(kPrintCases));

// A drawing too large for the template is refused before anything is
// printed, as the PDF writer refuses it.
TEST(TrueSizePrintLimit, RefusesMoreThanTheTemplatesPages) {
  TempFolder folder;
  const std::string path = folder.File("printed.pdf");
  painter::PaintedDrawing painted;
  painted.AddLine(0, 0, 10, 10);
  {
    QPdfWriter writer(QString::fromStdString(path));
    EXPECT_THROW(painter::PrintTrueSize(painted, writer, {5000, drawing::LengthUnit::Millimetre},
                                        drawing::Paper::A4),
                 std::length_error);
  }
  EXPECT_EQ(folder.EntryCount(), 0u);
}

// The box of every pixel that is not white.
QRect InkBox(const QImage& image) {
  QRect box;
  for (int y = 0; y < image.height(); ++y) {
    const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      if ((line[x] & 0xFFFFFF) != 0xFFFFFF) box |= QRect(x, y, 1, 1);
    }
  }
  return box;
}

painter::PaintedDrawing PaintedDial(const design::DialOptions& options) {
  TempFolder folder;
  pdf::PdfDocument document({100, drawing::LengthUnit::Millimetre}, drawing::Paper::A4);
  painter::PaintedDrawing painted;
  EXPECT_EQ(PaintDesign(painted, document, folder.File("t.pdf"), options).outcome,
            design::DesignOutcome::Finished);
  return painted;
}

QImage Preview(const painter::PaintedDrawing& painted, const QRectF& target) {
  QImage image(1200, 900, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  painted.PaintPreview(painter, target);
  return image;
}

// The plate fills the rectangle across its tighter side, with no more than
// the picture's margin to spare, and stays inside it however the rectangle
// is shaped and wherever it lies.
TEST(Preview, FitsTheDrawingIntoTheRectangle) {
  const painter::PaintedDrawing painted = PaintedDial(HeaviestDial());
  const double width = painted.Extent().MaxX() - painted.Extent().MinX();
  const double height = painted.Extent().MaxY() - painted.Extent().MinY();
  const QRectF targets[] = {{0, 0, 1200, 900}, {100, 50, 1000, 300}, {700, 20, 300, 860},
                            {10, 10, 80, 60}};
  for (const QRectF& target : targets) {
    const QRect ink = InkBox(Preview(painted, target));
    SCOPED_TRACE(testing::Message() << "target " << target.x() << "," << target.y() << " "
                                    << target.width() << "x" << target.height());
    ASSERT_FALSE(ink.isNull());
    EXPECT_TRUE(target.adjusted(-1, -1, 1, 1).contains(QRectF(ink)));
    const double scale = std::min(target.width() / (width + 0.2), target.height() / (height + 0.2));
    EXPECT_NEAR(ink.width(), width * scale, width * scale * 0.05 + 3);
    EXPECT_NEAR(ink.height(), height * scale, height * scale * 0.05 + 3);
    EXPECT_NEAR(ink.center().x(), target.center().x(), target.width() * 0.05 + 2);
    EXPECT_NEAR(ink.center().y(), target.center().y(), target.height() * 0.05 + 2);
  }
}

// A window's view, zoomed and panned from the fitted one, moves and scales
// the picture with it.
TEST(Preview, FollowsAZoomedAndPannedView) {
  const painter::PaintedDrawing painted = PaintedDial({});
  const QRectF target(0, 0, 400, 300);
  const QRect fitted = InkBox(Preview(painted, target));
  QTransform zoomed = painted.PreviewTransform(target);
  zoomed *= QTransform::fromScale(2, 2);
  zoomed *= QTransform::fromTranslate(150, 100);
  QImage image(1200, 900, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  painted.PaintPreview(painter, zoomed);
  painter.end();
  const QRect ink = InkBox(image);
  EXPECT_NEAR(ink.left(), 2 * fitted.left() + 150, 3);
  EXPECT_NEAR(ink.top(), 2 * fitted.top() + 100, 3);
  EXPECT_NEAR(ink.width(), 2 * fitted.width(), 4);
  EXPECT_NEAR(ink.height(), 2 * fitted.height(), 4);
}

int Count(const QImage& image, bool (*colour)(QRgb)) {
  int count = 0;
  for (int y = 0; y < image.height(); ++y) {
    const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < image.width(); ++x) count += colour(line[x]);
  }
  return count;
}

// Red or blue, or the lighter shade of either at a line's smoothed edge.
bool Reddish(QRgb p) { return qRed(p) > qGreen(p) + 30 && qRed(p) > qBlue(p) + 30; }
bool Bluish(QRgb p) { return qBlue(p) > qRed(p) + 30 && qBlue(p) > qGreen(p) + 30; }

struct ColourCase {
  const char* entity;
  void (*draw)(painter::PaintedDrawing&);
  bool (*colour)(QRgb);
};

// A line, an arc, a circle or a text of each kind, alone: each in the
// colour the picture and the template give it.
const ColourCase kColourCases[] = {
    {"hour line", [](painter::PaintedDrawing& d) { d.AddLine(0, 0, 1, 0.5); }, Bluish},
    {"sub-hour line", [](painter::PaintedDrawing& d) { d.AddSubHourLine(0, 0, 1, 0.5); },
     Bluish},
    {"arc", [](painter::PaintedDrawing& d) { d.AddArc(0, 0, 1, 10, 80); }, Bluish},
    {"text", [](painter::PaintedDrawing& d) { d.AddText("XII", 0, 0, 0); }, Bluish},
    {"first half-year's date line",
     [](painter::PaintedDrawing& d) {
       d.AddMarkLine(drawing::MarkKind::DatesFirstHalf, 0, 0, 1, 0.5);
     },
     Bluish},
    {"second half-year's date line",
     [](painter::PaintedDrawing& d) {
       d.AddMarkLine(drawing::MarkKind::DatesSecondHalf, 0, 0, 1, 0.5);
     },
     Reddish},
    {"second half-year's circle",
     [](painter::PaintedDrawing& d) {
       d.AddMarkCircle(drawing::MarkKind::DatesSecondHalf, 0, 0, 0.5);
     },
     Reddish},
    {"second half-year's date",
     [](painter::PaintedDrawing& d) {
       d.AddMarkText(drawing::MarkKind::DatesSecondHalf, "Aug 1", 0, 0, 0);
     },
     Reddish},
    {"analemma",
     [](painter::PaintedDrawing& d) { d.AddMarkLine(drawing::MarkKind::Analemma, 0, 0, 1, 0.5); },
     Bluish},
    {"nodus",
     [](painter::PaintedDrawing& d) { d.AddMarkCircle(drawing::MarkKind::Nodus, 0, 0, 0.5); },
     Bluish},
};

TEST(Preview, ShowsEachKindInItsColour) {
  for (const ColourCase& c : kColourCases) {
    painter::PaintedDrawing painted;
    c.draw(painted);
    const QImage image = Preview(painted, QRectF(0, 0, 400, 300));
    const int all = Count(image, [](QRgb p) { return (p & 0xFFFFFF) != 0xFFFFFF; });
    EXPECT_GT(Count(image, c.colour), all / 2) << c.entity;
    EXPECT_EQ(Count(image, c.colour == Reddish ? Bluish : Reddish), 0) << c.entity;
  }
}

// A split noon, a sub-hour line, a date line and the frame around them.
painter::PaintedDrawing MeantLines() {
  painter::PaintedDrawing drawing;
  drawing.AddLine(-1, 0, -1, 1);
  drawing.SetLineMeaning(drawing::LineMeaning::ClockTime(12, 0));
  drawing.AddLine(-0.02, 0, -0.02, 1);
  drawing.AddLine(0.02, 0, 0.02, 1);
  drawing.SetLineMeaning(drawing::LineMeaning::ClockTime(14, 35));
  drawing.AddSubHourLine(0.4, 0.5, 0.8, 1);
  drawing.SetLineMeaning(drawing::LineMeaning::Dates("Mar 20 / Sep 23"));
  drawing.AddMarkLine(drawing::MarkKind::DatesFirstHalf, -1, 0.3, 0, 0.35);
  drawing.AddMarkLine(drawing::MarkKind::DatesFirstHalf, 0, 0.35, 1, 0.3);
  // An analemma names its clock time for a list of points; the preview
  // reads the dial by the lines it is read against.
  drawing.SetLineMeaning(drawing::LineMeaning::Analemma(12, 0));
  drawing.AddMarkLine(drawing::MarkKind::Analemma, 0.5, 0.1, 0.5, 0.2);
  drawing.SetLineMeaning({});
  drawing.AddLine(1, 0, 1, 1);
  return drawing;
}

}  // namespace

namespace drawing {
void PrintTo(const LineMeaning& meaning, std::ostream* out) {
  *out << static_cast<int>(meaning.kind) << " " << meaning.hour << ":" << meaning.minute << " "
       << meaning.dates;
}
}  // namespace drawing

namespace {

struct PickCase {
  double x, y, tolerance;
  std::optional<drawing::LineMeaning> meaning;
};

const PickCase kPicks[] = {
    {0.03, 0.8, 0.02, drawing::LineMeaning::ClockTime(12, 0)},
    {-0.035, 0.8, 0.02, drawing::LineMeaning::ClockTime(12, 0)},
    {0.6, 0.76, 0.02, drawing::LineMeaning::ClockTime(14, 35)},
    // Beyond the line's inner end.
    {0.3, 0.375, 0.02, std::nullopt},
    {0.5, 0.34, 0.02, drawing::LineMeaning::Dates("Mar 20 / Sep 23")},
    // Nearer the date line than the noon line.
    {0.035, 0.347, 0.02, drawing::LineMeaning::Dates("Mar 20 / Sep 23")},
    {0.025, 0.33, 0.02, drawing::LineMeaning::ClockTime(12, 0)},
    // Lines that stand for nothing: the frame, the analemma.
    {-1, 0.8, 0.02, std::nullopt},
    {1.005, 0.8, 0.02, std::nullopt},
    {0.5, 0.15, 0.02, std::nullopt},
    {0.06, 0.8, 0.02, std::nullopt},
};

TEST(Pick, NamesWhatTheNearestLineStandsFor) {
  const painter::PaintedDrawing drawing = MeantLines();
  for (const PickCase& c : kPicks) {
    EXPECT_EQ(drawing.Pick(c.x, c.y, c.tolerance), c.meaning) << c.x << ", " << c.y;
  }
}

}  // namespace
