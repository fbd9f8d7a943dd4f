// Each line of the dial says what it stands for: the hour and sub-hour
// lines their clock time, the date lines their dates, an analemma the clock
// time it traces, every other line (the analemma's month ticks among them)
// nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <set>
#include <string>
#include <vector>

#include "design/marks/clock_direction.h"
#include "design/sky/declination_sets.h"
#include "design/dials/level_marks.h"
#include "design/dials/level_frame.h"
#include "design/dials/level_hours.h"
#include "design/marks/placed_texts.h"
#include "design/faces/plate_edge.h"
#include "drawing/line_meaning.h"

namespace {

using drawing::LineMeaning;
using drawing::MarkKind;

// A line as drawn, with the meaning in force when it was.
struct MeantLine {
  // Which sink call drew the line: a plain line, a sub-hour line or a mark line.
  enum Kind { Line, SubHourLine, MarkLine } kind;
  // Plain and sub-hour lines are stored with MarkKind::Nodus, so the mark is only read when kind
  // is MarkLine.
  MarkKind mark;
  double x1, y1, x2, y2;
  LineMeaning meaning;
};

// Records every line with the meaning in force when it arrived; arcs, texts and mark circles are
// dropped. A meaning therefore has to be set before the lines it describes, and it stays on every
// later line until the next SetLineMeaning.
class MeaningSink : public drawing::DrawingSink {
 public:
  void AddLine(double x1, double y1, double x2, double y2) override {
    lines.push_back({MeantLine::Line, MarkKind::Nodus, x1, y1, x2, y2, meaning_});
  }
  void AddSubHourLine(double x1, double y1, double x2, double y2) override {
    lines.push_back({MeantLine::SubHourLine, MarkKind::Nodus, x1, y1, x2, y2, meaning_});
  }
  void AddArc(double, double, double, double, double) override {}
  void AddText(const std::string&, double, double, double) override {}
  void AddMarkLine(MarkKind kind, double x1, double y1, double x2, double y2) override {
    lines.push_back({MeantLine::MarkLine, kind, x1, y1, x2, y2, meaning_});
  }
  void AddMarkCircle(MarkKind, double, double, double) override {}
  void AddMarkText(MarkKind, const std::string&, double, double, double) override {}
  void SetLineMeaning(const LineMeaning& meaning) override { meaning_ = meaning; }

  std::vector<MeantLine> lines;

 private:
  // Default-constructed, so any line drawn before the first SetLineMeaning carries that default.
  LineMeaning meaning_;
};

// 51 degrees 32 minutes, about 51.5333.
constexpr double kLatitude = 51 + 32.0 / 60;

struct MeaningCase {
  const char* name;
  double thickness;
  design::DateLineSet dates;
};

const MeaningCase kCases[] = {
    {"thin style, months", 0, design::DateLineSet::Months},
    {"thick style, solstices", 0.03, design::DateLineSet::Solstices},
    {"thick style, zodiac", 0.05, design::DateLineSet::Zodiac},
};

// Draws the frame, the hour lines and the marks, without the correction table, at longitude 0 on
// GMT, with 5-minute sub-hours and an analemma every hour, so that every kind of line appears.
std::vector<MeantLine> DrawEverything(const MeaningCase& c) {
  design::DialOptions options;
  options.minuteStep = 5;
  options.styleThickness = c.thickness;
  options.dateLines = c.dates;
  options.analemma = design::AnalemmaTimes::EveryHour;
  MeaningSink recorder;
  design::PlacedTexts sink(recorder);
  const design::DialZone zone = design::DialZone::Gmt(0);
  design::DrawFixedFrame(sink, kLatitude, c.thickness);
  design::DrawHourLines(sink, kLatitude, 0, zone, options);
  design::DrawDialMarks(sink, kLatitude, 0, zone, options);
  return recorder.lines;
}

// An hour or sub-hour line runs from its foot to where its clock time's
// direction meets the plate's edge.
void ExpectReadsItsClockTime(const MeantLine& line) {
  // A clock time as hours: 9:35 gives 9 + 35/60 = 9.5833.
  const double hours = line.meaning.hour + line.meaning.minute / 60.0;
  // The correction is 0 because the site lies on its zone's meridian at longitude 0.
  const double theta = design::DialAngle(design::ClockDirection(hours, 0, kLatitude), kLatitude);
  // Direction from the line's first end to its second, in degrees.
  const double along = std::atan2(line.y2 - line.y1, line.x2 - line.x1) * 180 / std::numbers::pi;
  // std::remainder folds the difference into [-180, 180], so 359.9999 against -0.0001 passes,
  // while a line drawn backwards leaves 180 and fails.
  EXPECT_NEAR(std::remainder(along - theta, 360), 0, 1e-9)
      << line.meaning.hour << ":" << line.meaning.minute;
}

TEST(LineMeaning, EveryLineSaysWhatItStandsFor) {
  for (const MeaningCase& c : kCases) {
    SCOPED_TRACE(c.name);
    std::set<std::string> labels;
    for (const design::DateLineEntry& entry : design::DateLineEntries(c.dates)) {
      labels.insert(entry.label);
    }
    std::set<int> hours;
    std::set<std::string> dates;
    std::set<int> analemmas;
    std::size_t ticks = 0;
    // The order matters: sub-hour lines are picked out by kind and date lines by mark before the
    // meaning is consulted; anything left that is neither analemma nor clock time must mean
    // nothing.
    for (const MeantLine& line : DrawEverything(c)) {
      const bool dateLine =
          line.kind == MeantLine::MarkLine &&
          (line.mark == MarkKind::DatesFirstHalf || line.mark == MarkKind::DatesSecondHalf);
      if (line.kind == MeantLine::SubHourLine) {
        ASSERT_EQ(line.meaning.kind, LineMeaning::Kind::ClockTime);
        // With minuteStep 5 every sub-hour falls on a multiple of 5 minutes and never on the hour.
        EXPECT_EQ(line.meaning.minute % 5, 0);
        EXPECT_NE(line.meaning.minute, 0);
        ExpectReadsItsClockTime(line);
      } else if (dateLine) {
        ASSERT_EQ(line.meaning.kind, LineMeaning::Kind::Dates);
        EXPECT_EQ(labels.count(line.meaning.dates), 1u) << line.meaning.dates;
        dates.insert(line.meaning.dates);
      } else if (line.meaning.kind == LineMeaning::Kind::Analemma) {
        ASSERT_EQ(line.kind, MeantLine::MarkLine);
        EXPECT_EQ(line.mark, MarkKind::Analemma);
        EXPECT_EQ(line.meaning.minute, 0);
        analemmas.insert(line.meaning.hour);
      } else if (line.meaning.kind == LineMeaning::Kind::ClockTime) {
        ASSERT_EQ(line.kind, MeantLine::Line);
        EXPECT_EQ(line.meaning.minute, 0);
        // Each hour line starts at its foot exactly, on y = 0.
        EXPECT_EQ(line.y1, 0);
        ExpectReadsItsClockTime(line);
        hours.insert(line.meaning.hour);
      } else {
        EXPECT_EQ(line.meaning.kind, LineMeaning::Kind::None);
        // An analemma line that means nothing is one of its month ticks.
        if (line.kind == MeantLine::MarkLine && line.mark == MarkKind::Analemma) ++ticks;
      }
    }
    // An analemma only at hours drawn (the early and late ones fall off the
    // plate), noon's among them; its month ticks stand for nothing.
    EXPECT_TRUE(std::includes(hours.begin(), hours.end(), analemmas.begin(), analemmas.end()));
    EXPECT_EQ(analemmas.count(12), 1u);
    EXPECT_GT(ticks, 0u);
    // Seventeen distinct hours are drawn at this latitude, the earliest at 4.
    EXPECT_EQ(hours.size(), 17u);
    EXPECT_EQ(*hours.begin(), 4);
    // Each label of the set appears on some line, and no date line carries any other.
    EXPECT_EQ(dates, labels);
  }
}

}  // namespace
