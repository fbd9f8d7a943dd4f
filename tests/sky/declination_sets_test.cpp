// The date lines' declinations and labels checked against the sun: on the
// dates a line is labelled with, the sun stands at the line's declination.
#include "design/sky/declination_sets.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "design/sky/equation_of_time.h"

namespace {

using design::DateLineSet;
using design::DateLineEntry;
using design::YearHalf;

const char* const kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                               "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

struct LabelDate {
  int month;
  int day;
};

// "Mar 20 / Sep 22" read back as its dates.
std::vector<LabelDate> DatesOf(const std::string& label) {
  std::vector<LabelDate> dates;
  std::istringstream in(label);
  std::string month, slash;
  int day = 0;
  while (in >> month >> day) {
    for (int m = 0; m < 12; ++m) {
      if (month == kMonths[m]) dates.push_back({m + 1, day});
    }
    in >> slash;
  }
  return dates;
}

// The sun's declination changes by at most 0.4° a day, so at noon UT of
// the labelled date, half a day from the moment at most, it is within
// 0.2° of the line's.
TEST(DateLineEntries, LabelsTheDatesOnWhichTheSunStandsAtTheLine) {
  for (const DateLineSet set : {DateLineSet::Solstices, DateLineSet::Zodiac, DateLineSet::Months}) {
    for (const DateLineEntry& line : design::DateLineEntries(set)) {
      SCOPED_TRACE(line.label);
      const std::vector<LabelDate> dates = DatesOf(line.label);
      ASSERT_FALSE(dates.empty());
      for (const LabelDate& date : dates) {
        EXPECT_NEAR(design::MeanSunOf(date.month, date.day, 12).declination, line.declination,
                    0.21);
      }
      if (dates.size() == 2) {
        EXPECT_EQ(line.half, YearHalf::Both);
        EXPECT_LE(dates[0].month, 6);
        EXPECT_GT(dates[1].month, 6);
      } else {
        EXPECT_EQ(line.half, dates[0].month <= 6 ? YearHalf::First : YearHalf::Second);
      }
      for (const char c : line.label) EXPECT_TRUE(c >= 0x20 && c < 0x7f);
    }
  }
}

TEST(DateLineEntries, SolsticesAreTheObliquityEachSideOfTheEquinoxes) {
  const double e = design::DialObliquity();
  // The mean obliquity of J2026.0.
  EXPECT_NEAR(e, 23.43591, 0.00001);
  const std::vector<DateLineEntry> lines = design::DateLineEntries(DateLineSet::Solstices);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0].declination, e);
  EXPECT_EQ(lines[1].declination, 0);
  EXPECT_EQ(lines[2].declination, -e);
  EXPECT_EQ(lines[0].label, "Jun 21");
  EXPECT_EQ(lines[2].label, "Dec 21");
}

// Twelve signs, seven lines: each sign shares its declination with its
// mirror about the solstice, but the solstices.
TEST(DateLineEntries, ZodiacHasSevenLinesFromSummerToWinter) {
  const std::vector<DateLineEntry> lines = design::DateLineEntries(DateLineSet::Zodiac);
  ASSERT_EQ(lines.size(), 7u);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const double longitude = 90 - 30.0 * i;
    EXPECT_NEAR(std::sin(lines[i].declination * M_PI / 180),
                std::sin(design::DialObliquity() * M_PI / 180) * std::sin(longitude * M_PI / 180),
                1e-15);
    EXPECT_EQ(DatesOf(lines[i].label).size(), i == 0 || i == 6 ? 1u : 2u) << lines[i].label;
  }
}

// The first of each month at noon UT, the mean of a leap cycle: the
// sun's declination then, averaged over those years, by this test's own
// sum.
TEST(DateLineEntries, MonthsAreTheFirstOfEachMonth) {
  const std::vector<DateLineEntry> lines = design::DateLineEntries(DateLineSet::Months);
  ASSERT_EQ(lines.size(), 12u);
  for (int month = 1; month <= 12; ++month) {
    const DateLineEntry& line = lines[month - 1];
    double sum = 0;
    for (int year = 2025; year <= 2028; ++year) {
      sum += design::SunDeclination(design::JulianDay(year, month, 1, 12));
    }
    EXPECT_NEAR(line.declination, sum / 4, 1e-12);
    EXPECT_EQ(line.label, std::string(kMonths[month - 1]) + " 1");
    EXPECT_EQ(line.half, month <= 6 ? YearHalf::First : YearHalf::Second);
  }
  // The solstice months straddle the extremes.
  EXPECT_LT(lines[0].declination, -22.9);
  EXPECT_GT(lines[6].declination, 23);
}

}  // namespace
