/*
 * Tests design::RunDesign and design::DrawDesign through a fixture. It builds DesignInputs from
 * angle texts, runs a DxfWriter aimed at a file in a TempFolder, and records each status text with
 * its repaint flag. The tests compare output byte for byte with the golden default-site.dxf. They
 * also cover the order of the input checks, that a rejected or failed run leaves an existing file
 * and its folder as they were, that unwritable targets fail, and that the separator argument
 * governs reading while the output keeps decimal points.
 */
#include "design/run/design_run.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "design/run/status_texts.h"
#include "dxf/dxf_writer.h"
#include "numeric_locale.h"
#include "temp_folder.h"

namespace {

using design::DesignInputs;
using design::DesignOutcome;

// Keeps every status in the order shown, with its repaint flag, so tests can compare the whole
// sequence.
class RecordingStatus : public design::StatusLine {
 public:
  void ShowStatus(const std::string& text, bool repaintNow) override {
    shown.emplace_back(text, repaintNow);
  }
  std::vector<std::pair<std::string, bool>> shown;
};

class DesignRun : public ::testing::Test {
 protected:
  // Latitude seconds are fixed at "0" and longitude minutes at "0". The zone and everything else
  // come from DefaultSite.
  DesignInputs Site(std::string latDegrees, std::string latMinutes, std::string longDegrees,
                    std::string longSeconds = "0") {
    DesignInputs inputs = DefaultSite();
    inputs.latitude = {std::move(latDegrees), std::move(latMinutes), "0"};
    inputs.longitude = {std::move(longDegrees), "0", std::move(longSeconds)};
    return inputs;
  }
  DesignInputs DefaultSite() {
    // The second group is the latitude, 51°32', whose seconds text "0.0" carries the only decimal
    // separator; the comma-locale test relies on that.
    return {{"0", "0", "0"}, {"51", "32", "0.0"}, design::DialZone::Gmt(0)};
  }
  DesignOutcome Run(const DesignInputs& inputs, const char* separator = ".") {
    return RunTo(output, inputs, separator);
  }
  DesignOutcome RunTo(const std::string& fileName, const DesignInputs& inputs,
                      const char* separator = ".") {
    // Clears earlier runs so that `shown` holds only this run's statuses.
    status.shown.clear();
    dxf::DxfWriter drawing;
    // The run gets one target, a DxfWriter paired with the file name; only the outcome is kept.
    return design::RunDesign(inputs, separator, status, {{&drawing, fileName}}).outcome;
  }
  // Calls back() on the list, so a run must have shown at least one status.
  std::string LastStatus() const { return status.shown.back().first; }

  // Declared before `output` because members initialise in declaration order and `output` needs
  // the folder.
  TempFolder folder;
  std::string output = folder.File("dial.dxf");
  RecordingStatus status;
};

TEST_F(DesignRun, WritesTheDefaultSiteByteForByte) {
  EXPECT_EQ(Run(DefaultSite()), DesignOutcome::Finished);
  EXPECT_EQ(ReadFile(output), ReadFile(ZRD_TEST_DATA "/default-site.dxf"));
  // The two progress statuses ask for an immediate repaint; the final one does not.
  const std::vector<std::pair<std::string, bool>> expected{
      {design::kStartingCalculations, true}, {design::kSavingDxfFile, true}, {design::kFinished, false}};
  EXPECT_EQ(status.shown, expected);
}

// A preview's drawing is the saved drawing, entity for entity.
TEST_F(DesignRun, DrawsAloneWhatItSaves) {
  dxf::DxfWriter drawing;
  // DrawDesign fills the writer without saving, and its Bytes() must equal the saved golden file.
  EXPECT_EQ(design::DrawDesign(DefaultSite(), ".", drawing).outcome, DesignOutcome::Finished);
  EXPECT_EQ(drawing.Bytes(), ReadFile(ZRD_TEST_DATA "/default-site.dxf"));
}

TEST_F(DesignRun, DrawingAloneRefusesWhatTheRunRefuses) {
  // 89.9991° is over the latitude limit, while 89.999° passes below. "1e400" overflows a double
  // and "51,5" is no number under ".", so both fail rather than being rejected.
  const std::pair<DesignInputs, DesignOutcome> cases[] = {
      {Site("89.9991", "0", "0"), DesignOutcome::LatitudeRejected},
      {Site("51", "0", "-181"), DesignOutcome::LongitudeRejected},
      {Site("1e400", "0", "0"), DesignOutcome::Failed},
      {Site("51,5", "0", "0"), DesignOutcome::Failed},
  };
  for (const auto& [inputs, outcome] : cases) {
    dxf::DxfWriter drawing;
    EXPECT_EQ(design::DrawDesign(inputs, ".", drawing).outcome, outcome)
        << inputs.latitude.degrees;
  }
}

TEST_F(DesignRun, ChecksTheLatitudeBeforeReadingTheLongitude) {
  struct Case {
    DesignInputs inputs;
    DesignOutcome outcome;
    const char* status;
  };
  // The cases mark the limits. Latitude passes at ±89.999°, and 89°60' adds up to 90°, which is
  // rejected. Latitude 90 is still reported with a bad or non-numeric longitude, which shows the
  // longitude is never read first. Longitude ±180° passes, but 180°0'1" is rejected.
  const Case cases[] = {
      {Site("89.999", "0", "0"), DesignOutcome::Finished, design::kFinished},
      {Site("-89.999", "0", "0"), DesignOutcome::Finished, design::kFinished},
      {Site("89.9991", "0", "0"), DesignOutcome::LatitudeRejected, design::kLatitudeRejected},
      {Site("89", "60", "0"), DesignOutcome::LatitudeRejected, design::kLatitudeRejected},
      {Site("90", "0", "181"), DesignOutcome::LatitudeRejected, design::kLatitudeRejected},
      {Site("90", "0", "not a number"), DesignOutcome::LatitudeRejected, design::kLatitudeRejected},
      {Site("51", "0", "180"), DesignOutcome::Finished, design::kFinished},
      {Site("51", "0", "-180"), DesignOutcome::Finished, design::kFinished},
      {Site("51", "0", "180", "1"), DesignOutcome::LongitudeRejected, design::kLongitudeRejected},
      {Site("51", "0", "-181"), DesignOutcome::LongitudeRejected, design::kLongitudeRejected},
      {Site("1e400", "0", "0"), DesignOutcome::Failed, design::kRunFailed},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.inputs.latitude.degrees + " / " + c.inputs.longitude.degrees);
    EXPECT_EQ(Run(c.inputs), c.outcome);
    EXPECT_EQ(LastStatus(), c.status);
  }
}

TEST_F(DesignRun, LeavesAnExistingDrawingAsItWasWhenRejectedOrFailed) {
  WriteFile(output, "the old drawing");
  DesignInputs emptyMinutes = DefaultSite();
  emptyMinutes.latitude.minutes = "";
  DesignInputs emptySeconds = DefaultSite();
  emptySeconds.longitude.seconds = "";
  // The cases are a rejected latitude, a rejected longitude, two empty boxes and an unreadable
  // number. After each one the old bytes stay, and no other file is left in the folder.
  const DesignInputs cases[] = {Site("-90", "0", "0"), Site("0", "0", "200"), emptyMinutes,
                                emptySeconds, Site("51,5", "0", "0")};
  for (const DesignInputs& inputs : cases) {
    EXPECT_NE(Run(inputs), DesignOutcome::Finished);
    EXPECT_EQ(ReadFile(output), "the old drawing");
    EXPECT_EQ(folder.EntryCount(), 1u);
  }
}

TEST_F(DesignRun, ReportsAFileThatCannotBeWrittenAsAFailure) {
  // The cases are an empty name, a path in a missing folder, the folder itself, and /dev/full,
  // where writing fails. The statuses show that the calculation finished and the save step failed.
  const std::string cases[] = {"", folder.File("missing/dial.dxf"), folder.Path(), "/dev/full"};
  for (const std::string& fileName : cases) {
    EXPECT_EQ(RunTo(fileName, DefaultSite()), DesignOutcome::Failed) << fileName;
    const std::vector<std::pair<std::string, bool>> expected{{design::kStartingCalculations, true},
                                                             {design::kSavingDxfFile, true},
                                                             {design::kRunFailed, false}};
    EXPECT_EQ(status.shown, expected);
  }
  // No stray temporary or partial file may remain in the folder after any of these failures.
  EXPECT_EQ(folder.EntryCount(), 0u);
}

TEST_F(DesignRun, ReplacesALongerDrawingWhole) {
  // The old file is far longer than the new one, so leftover old bytes would show after the new
  // content.
  WriteFile(output, std::string(100000, 'x'));
  ASSERT_EQ(Run(DefaultSite()), DesignOutcome::Finished);
  EXPECT_EQ(ReadFile(output), ReadFile(ZRD_TEST_DATA "/default-site.dxf"));
}

TEST_F(DesignRun, StartsEveryRunAfresh) {
  // A different site is drawn first. Any state kept from that run would make the second output
  // differ from the golden file.
  ASSERT_EQ(Run(Site("-33", "52", "-151")), DesignOutcome::Finished);
  ASSERT_EQ(Run(DefaultSite()), DesignOutcome::Finished);
  EXPECT_EQ(ReadFile(output), ReadFile(ZRD_TEST_DATA "/default-site.dxf"));
}

// The frame ends before the first hour line; its 20 records take
// 10 + 16 * 14 + 3 * 22 + 16 lines after the header.
std::string FrameOf(const std::string& drawing) {
  // Counts CRLF-ended lines from the start: 10 + 224 + 66 + 16 = 316 lines.
  std::size_t end = 0;
  for (int line = 0; line < 10 + 16 * 14 + 3 * 22 + 16; ++line) end = drawing.find("\r\n", end) + 2;
  return drawing.substr(0, end);
}

TEST_F(DesignRun, DrawsTheSameFrameForASouthernSite) {
  ASSERT_EQ(Run(Site("33", "52", "0")), DesignOutcome::Finished);
  const std::string north = ReadFile(output);
  ASSERT_EQ(Run(Site("-33", "52", "0")), DesignOutcome::Finished);
  const std::string south = ReadFile(output);
  EXPECT_EQ(FrameOf(north), FrameOf(south));
  EXPECT_NE(north, south);
  // The frame shows the latitude without its sign, so 33°52' north and south both print
  // 33'52'0.00".
  EXPECT_NE(FrameOf(south).find("Angle = 33'52'0.00\""), std::string::npos);
}

TEST_F(DesignRun, DrawsAFlatGnomonAtTheEquator) {
  ASSERT_EQ(Run(Site("0", "0", "0")), DesignOutcome::Finished);
  const std::string frame = FrameOf(ReadFile(output));
  // A LINE record on layer SUNDIAL, colour 5 (group 62), from (2, 0) to (3, 0) through groups
  // 10/20 and 11/21. At latitude 0 two such lines must follow each other.
  const std::string flatLine =
      " 0\r\nLINE\r\n 8\r\nSUNDIAL\r\n62\r\n5\r\n10\r\n2.0000000000\r\n20\r\n0.0000000000\r\n"
      "11\r\n3.0000000000\r\n21\r\n0.0000000000\r\n";
  EXPECT_NE(frame.find(flatLine + flatLine), std::string::npos);
  // Groups 50 and 51 are an arc's start and end angles, and both are 0 here.
  EXPECT_NE(frame.find("50\r\n0.0000000000\r\n51\r\n0.0000000000\r\n"), std::string::npos);
}

TEST_F(DesignRun, ReadsTheUsersSeparatorAndStillWritesPointsInACommaLocale) {
  NumericLocale comma("de_DE.UTF-8");
  if (!comma.Active()) GTEST_SKIP() << "de_DE.UTF-8 missing";
  // With "," as the separator, the default latitude seconds "0.0" cannot be read.
  EXPECT_EQ(Run(DefaultSite(), ","), DesignOutcome::Failed);  // "0.0" is no number here
  DesignInputs inputs = DefaultSite();
  inputs.latitude.seconds = "0,0";
  ASSERT_EQ(Run(inputs, ","), DesignOutcome::Finished);
  // Even under a comma locale the file must equal the golden one, which is written with points.
  EXPECT_EQ(ReadFile(output), ReadFile(ZRD_TEST_DATA "/default-site.dxf"));
}

}  // namespace
