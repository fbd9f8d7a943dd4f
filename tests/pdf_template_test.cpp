// The PDF template as poppler-utils read it back: its pages, their sizes,
// their texts, the check bar's printed length and that every page shows
// part of the drawing.
#include <gtest/gtest.h>
#include <locale.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "poppler_reading.h"
#include "run_tool.h"
#include "tool_usage.h"
#include "svg_picture.h"
#include "temp_folder.h"

namespace {

constexpr double kPointsPerMm = 72 / 25.4;

struct PaperCase {
  const char* paper;
  const char* gnomonLength;
  PageSize upright;
  double checkMm;
  const char* checkText;
  bool onePage;
  // A wall facing this way, whose template has pages the drawing leaves
  // blank.
  const char* facing = nullptr;
};

const PaperCase kPapers[] = {
    {"a4", "100mm", {595.28, 841.89}, 100, "100 mm", false},
    {"a4", "20mm", {595.28, 841.89}, 100, "100 mm", true},
    {"letter", "4in", {612, 792}, 101.6, "4 in", false},
    {"letter", "0.8in", {612, 792}, 101.6, "4 in", true},
    {"a3", "9cm", {841.89, 1190.55}, 100, "100 mm", false},
    {"a4", "150mm", {595.28, 841.89}, 100, "100 mm", false, "160"},
};

void PrintTo(const PaperCase& c, std::ostream* out) {
  *out << c.paper << " " << c.gnomonLength << (c.facing ? " wall" : "");
}

class PdfTemplate : public ::testing::TestWithParam<PaperCase> {
 protected:
  void SetUp() override {
    if (!HavePoppler()) GTEST_SKIP() << "poppler-utils missing";
    const PaperCase& c = GetParam();
    std::vector<std::string> args = {"--pdf=" + pdf_, std::string("--paper=") + c.paper,
                                     std::string("--gnomon-length=") + c.gnomonLength};
    if (c.facing) args.push_back(std::string("--facing=") + c.facing);
    const ToolRun run = RunTool(args);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    sizes_ = PageSizes(pdf_);
    ASSERT_FALSE(sizes_.empty());
  }

  TempFolder folder_;
  std::string pdf_ = folder_.File("template.pdf");
  std::vector<PageSize> sizes_;
};

TEST_P(PdfTemplate, EveryPageHasThePapersExactSize) {
  const PageSize upright = GetParam().upright;
  const bool turned = sizes_[0].width > sizes_[0].height;
  for (const PageSize& size : sizes_) {
    EXPECT_NEAR(size.width, turned ? upright.height : upright.width, 0.01);
    EXPECT_NEAR(size.height, turned ? upright.width : upright.height, 0.01);
  }
  EXPECT_EQ(sizes_.size() == 1, GetParam().onePage) << sizes_.size() << " pages";
}

// The key on the first page names the grid; every page is named in it, in
// reading order, and says what its check bar must measure.
// The pages printed keep their names in the grid, in its order; a page
// left out (blank) is crossed out in the key, and only the wall's template
// has such pages.
TEST_P(PdfTemplate, NamesEveryPageInTheGridTheKeyShows) {
  const std::string first = PageText(pdf_, 1);
  const std::size_t key = first.find("Assembly (");
  ASSERT_NE(key, std::string::npos) << first;
  int columns = 0;
  int rows = 0;
  ASSERT_EQ(std::sscanf(first.c_str() + key, "Assembly (%d x %d", &columns, &rows), 2);
  const bool leftOut = first.find("; X: not printed):", key) != std::string::npos;
  EXPECT_EQ(leftOut, GetParam().facing != nullptr);
  if (leftOut) {
    EXPECT_LT(sizes_.size(), std::size_t(columns * rows));
  } else {
    EXPECT_EQ(sizes_.size(), std::size_t(columns * rows));
  }
  const auto nameInGrid = [columns](int cell) {
    return std::string(1, static_cast<char>('A' + cell % columns)) +
           std::to_string(cell / columns + 1);
  };
  int cell = -1;
  for (int page = 1; page <= static_cast<int>(sizes_.size()); ++page) {
    const std::string text = PageText(pdf_, page);
    // The next name in the grid's order that the page bears.
    do {
      ++cell;
    } while (cell < columns * rows && text.find(nameInGrid(cell) + "\n") == std::string::npos);
    EXPECT_LT(cell, columns * rows) << "page " << page << " bears no name in the grid:\n" << text;
    if (page == 1) {
      EXPECT_EQ(cell, 0);
    }
    EXPECT_NE(text.find("page " + std::to_string(page) + " of " + std::to_string(sizes_.size())),
              std::string::npos)
        << text;
    EXPECT_NE(text.find(std::string("must measure exactly ") + GetParam().checkText),
              std::string::npos)
        << text;
    if (page > 1) {
      EXPECT_EQ(text.find("Assembly ("), std::string::npos);
    }
  }
}

// Rendered at 254 dpi, ten pixels to the millimetre, the bar measures its
// length to within two tenths of a millimetre, on the first page and the last.
TEST_P(PdfTemplate, PrintsTheCheckBarAtItsLength) {
  for (int page : {1, static_cast<int>(sizes_.size())}) {
    const Raster raster = Render(pdf_, page, 254, folder_);
    const double barPoints = LongestBlackRun(raster) * 72.0 / 254;
    EXPECT_NEAR(barPoints, GetParam().checkMm * kPointsPerMm, 0.2 * kPointsPerMm)
        << "page " << page;
  }
}

// At 72 dpi every page shows blue lines or texts of the drawing.
TEST_P(PdfTemplate, NoPageIsBlank) {
  for (int page = 1; page <= static_cast<int>(sizes_.size()); ++page) {
    const Raster raster = Render(pdf_, page, 72, folder_);
    int blue = 0;
    for (int y = 0; y < raster.height; ++y) {
      for (int x = 0; x < raster.width; ++x) blue += Blue(raster.At(x, y));
    }
    EXPECT_GT(blue, 50) << "page " << page;
  }
}

INSTANTIATE_TEST_SUITE_P(Papers, PdfTemplate, ::testing::ValuesIn(kPapers));

struct Word {
  std::string text;
  double centreX;
  double top;
};

// The words of page 1 with their boxes, as pdftotext -bbox reads them (y
// down from the top of the page).
std::vector<Word> PageWords(const std::string& pdf) {
  const std::string html = Capture("pdftotext -f 1 -l 1 -bbox " + ShellQuoted(pdf) + " -");
  std::vector<Word> words;
  for (std::size_t at = 0; (at = html.find("<word ", at)) != std::string::npos; ++at) {
    double xMin = 0, yMin = 0, xMax = 0, yMax = 0;
    char text[256] = {};
    if (std::sscanf(html.c_str() + at,
                    "<word xMin=\"%lf\" yMin=\"%lf\" xMax=\"%lf\" yMax=\"%lf\">%255[^<]", &xMin,
                    &yMin, &xMax, &yMax, text) == 5) {
      words.push_back({text, (xMin + xMax) / 2, yMin});
    }
  }
  return words;
}

// The drawing's one-word texts that stand upright at the same size lie as far
// apart on the page as in the DXF drawn at the same length, in millimetres.
TEST(PdfScale, PlacesTheDrawingsTextsAtTrueSize) {
  if (!HavePoppler()) GTEST_SKIP() << "poppler-utils missing";
  TempFolder folder;
  ASSERT_EQ(RunTool({"--gnomon-length=20mm", "-o", folder.File("dial.dxf"),
                     "--pdf=" + folder.File("dial.pdf")})
                .exitCode,
            0);
  ASSERT_EQ(PageSizes(folder.File("dial.pdf")).size(), 1u);
  const std::vector<Word> words = PageWords(folder.File("dial.pdf"));
  auto onlyWord = [&](const std::string& text) -> const Word* {
    const Word* found = nullptr;
    for (const Word& word : words) {
      if (word.text != text) continue;
      if (found) return nullptr;
      found = &word;
    }
    return found;
  };
  std::vector<std::pair<DxfEntity, Word>> pairs;
  for (const DxfEntity& text : OfType(ReadDxfEntities(ReadFile(folder.File("dial.dxf"))), "TEXT")) {
    const std::string& value = text.groups.at(1);
    if (text.groups.at(50) != "0" || value.find(' ') != std::string::npos) continue;
    if (const Word* word = onlyWord(value)) pairs.push_back({text, *word});
  }
  ASSERT_GE(pairs.size(), 2u);
  const auto& [firstText, firstWord] = pairs.front();
  for (const auto& [text, word] : pairs) {
    EXPECT_NEAR(word.centreX - firstWord.centreX,
                (text.Number(10) - firstText.Number(10)) * kPointsPerMm, 0.3)
        << text.groups.at(1);
    EXPECT_NEAR(firstWord.top - word.top, (text.Number(20) - firstText.Number(20)) * kPointsPerMm,
                0.3)
        << text.groups.at(1);
  }
}

// The template's bytes as the first PDF writer made them: its pages,
// furniture and drawing are drawn from shared layouts that other formats
// use too, and a change there must not reach these files.
TEST(PdfBytes, StayAsTheyWereWritten) {
  const struct {
    std::vector<std::string> args;
    const char* golden;
  } cases[] = {
      {{"--paper=a4"}, "default-site-a4.pdf"},
      {{"--paper=a4", "--gnomon-length=60mm", "--minutes=15", "--date-lines=solstices"},
       "solstice-lines-a4.pdf"},
  };
  for (const auto& c : cases) {
    TempFolder folder;
    std::vector<std::string> args = c.args;
    args.push_back("--pdf=" + folder.File("t.pdf"));
    ASSERT_EQ(RunTool(args).exitCode, 0);
    const std::string golden = ReadFile(ZRD_TEST_DATA "/" + std::string(c.golden));
    EXPECT_TRUE(ReadFile(folder.File("t.pdf")) == golden)
        << c.golden;
  }
}

TEST(PdfLocale, BytesDoNotDependOnTheLocale) {
  locale_t german = ::newlocale(LC_ALL_MASK, "de_DE.UTF-8", nullptr);
  if (german == nullptr) GTEST_SKIP() << "de_DE.UTF-8 missing";
  ::freelocale(german);
  TempFolder folder;
  const std::vector<std::string> args = {"--lat-sec=0", "--gnomon-length=12.5cm", "--paper=letter"};
  std::vector<std::string> c = args;
  c.push_back("--pdf=" + folder.File("c.pdf"));
  std::vector<std::string> de = args;
  de.push_back("--pdf=" + folder.File("de.pdf"));
  ASSERT_EQ(RunTool(c).exitCode, 0);
  ASSERT_EQ(RunTool(de, "de_DE.UTF-8").exitCode, 0);
  EXPECT_EQ(ReadFile(folder.File("de.pdf")), ReadFile(folder.File("c.pdf")));
}

// The drawing, the picture and the template are saved together or not at all.
TEST(PdfTogether, SavesAllThreeOrNone) {
  TempFolder folder;
  const std::vector<std::string> all = InFolder(
      {"-o", "@/dial.dxf", "--svg=@/dial.svg", "--pdf=@/dial.pdf", "--gnomon-length=5cm"}, folder);
  ASSERT_EQ(RunTool(all).exitCode, 0);
  EXPECT_EQ(folder.EntryCount(), 3u);
  EXPECT_EQ(ReadFile(folder.File("dial.pdf")).rfind("%PDF-1.4\n", 0), 0u);

  const std::vector<std::vector<std::string>> failing = {
      {"-o", "@/dial.dxf", "--svg=@/dial.svg", "--pdf=@/missing/dial.pdf"},
      {"-o", "@/missing/dial.dxf", "--svg=@/dial.svg", "--pdf=@/dial.pdf"},
      {"--lat-deg=90", "-o", "@/dial.dxf", "--svg=@/dial.svg", "--pdf=@/dial.pdf"},
      // A template of thousands of pages is refused, not written.
      {"--gnomon-length=5000mm", "-o", "@/dial.dxf", "--svg=@/dial.svg", "--pdf=@/dial.pdf"},
  };
  for (const std::vector<std::string>& args : failing) {
    TempFolder other;
    WriteFile(other.File("dial.dxf"), "old drawing");
    WriteFile(other.File("dial.svg"), "old picture");
    WriteFile(other.File("dial.pdf"), "old template");
    EXPECT_EQ(RunTool(InFolder(args, other)).exitCode, 1);
    EXPECT_EQ(ReadFile(other.File("dial.dxf")), "old drawing");
    EXPECT_EQ(ReadFile(other.File("dial.svg")), "old picture");
    EXPECT_EQ(ReadFile(other.File("dial.pdf")), "old template");
    EXPECT_EQ(other.EntryCount(), 3u);
  }
}

TEST(PdfUsage, RefusesBadOptionsAndWritesNothing) {
  const std::vector<UsageCase> cases = {
      {{"--pdf=@/t.pdf", "--paper=b5"}, "--paper takes a4, letter or a3, not 'b5'"},
      {{"--pdf=@/t.pdf", "--paper=A4"}, "--paper takes a4, letter or a3, not 'A4'"},
      {{"--pdf="}, "--pdf needs a file name"},
      {{"-o", "@/dial", "--pdf=@/./dial"}, "-o and --pdf name the same file"},
      {{"--svg=@/dial", "--pdf=@/dial"}, "--svg and --pdf name the same file"},
  };
  ExpectUsageErrorsInFolder(cases);
}

}  // namespace
