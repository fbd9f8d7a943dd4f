#include "design/sky/declination_sets.h"

#include <array>
#include <cmath>

#include "design/sky/deg_to_rad.h"
#include "design/sky/equation_of_time.h"

namespace design {
namespace {

constexpr const char* kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                   "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
constexpr double kJ2026 = 2451545.0 + 26 * 365.25;
constexpr double kNoonUt = 12;

// Counted from the 1st of March, so that a leap day only ever ends the
// count.
const std::array<int, 12> kDaysFromMarch = {31, 30, 31, 30, 31, 31, 30, 31, 30, 31, 31, 29};

struct Date {
  int month;  // 1 to 12
  int day;
};

std::string DateText(Date date) { return DateLabel(date.month, date.day); }

// When the sun reaches the ecliptic longitude `longitude`, as days after
// the 1st of March, 0h UT, of `year` (the next such moment): stepping by
// what is left to go at the sun's mean pace, which closes in on the moment
// by a factor of some thirty a step.
double DaysAfterMarch(int year, double longitude) {
  constexpr double kMeanDegreesPerDay = 360 / 365.2422;
  constexpr int kSteps = 12;
  const double start = JulianDay(year, 3, 1, 0);
  double days = std::fmod(longitude - SunApparentLongitude(start) + 360, 360) / kMeanDegreesPerDay;
  for (int i = 0; i < kSteps; ++i) {
    days += std::remainder(longitude - SunApparentLongitude(start + days), 360.0) /
            kMeanDegreesPerDay;
  }
  return days;
}

// The date the sun reaches a longitude: the date whose 12:00 UT lies
// nearest the moment averaged over one leap cycle, as the months' lines
// are taken at 12:00 UT.
Date DateOfLongitude(double longitude) {
  double sum = 0;
  for (int year = kMeanCycleFirstYear; year < kMeanCycleFirstYear + kMeanCycleYears; ++year) {
    sum += DaysAfterMarch(year, longitude);
  }
  int days = static_cast<int>(std::floor(sum / kMeanCycleYears));
  int index = 0;
  while (days >= kDaysFromMarch[index]) days -= kDaysFromMarch[index++];
  return {(index + 2) % 12 + 1, days + 1};
}

bool InFirstHalf(Date date) { return date.month <= 6; }

// The line for the sun at longitude `longitude` and, when it is not a
// solstice, at 180° - longitude, which has the same declination.
DateLineEntry EclipticLine(double longitude) {
  const double declination =
      std::asin(std::sin(DialObliquity() * DegToRad) * std::sin(longitude * DegToRad)) / DegToRad;
  const Date date = DateOfLongitude(longitude);
  if (std::fmod(longitude, 180) == 90) {
    return {declination, DateText(date), InFirstHalf(date) ? YearHalf::First : YearHalf::Second};
  }
  const Date twin = DateOfLongitude(std::fmod(540 - longitude, 360));
  const bool dateFirst = date.month < twin.month;
  const std::string label =
      dateFirst ? DateText(date) + " / " + DateText(twin) : DateText(twin) + " / " + DateText(date);
  return {declination, label, YearHalf::Both};
}

// A set's lines, worked out.
std::vector<DateLineEntry> LinesOf(DateLineSet set) {
  std::vector<DateLineEntry> lines;
  switch (set) {
    case DateLineSet::Solstices:
      for (const double longitude : {90, 0, 270}) lines.push_back(EclipticLine(longitude));
      break;
    case DateLineSet::Zodiac:
      for (const double longitude : {90, 60, 30, 0, 330, 300, 270}) {
        lines.push_back(EclipticLine(longitude));
      }
      break;
    case DateLineSet::Months:
      for (int month = 1; month <= 12; ++month) {
        lines.push_back({MeanSunOf(month, 1, kNoonUt).declination, DateText({month, 1}),
                         month <= 6 ? YearHalf::First : YearHalf::Second});
      }
      break;
  }
  return lines;
}

}  // namespace

double DialObliquity() { return MeanObliquity(kJ2026); }

std::string DateLabel(int month, int day) {
  return std::string(kMonths[month - 1]) + " " + std::to_string(day);
}

// Each set worked out once: the months' lines read the cycle's mean sun on
// each first of the month, and one drawing asks for its set a few times
// (the default nodus, the lines, the design's nodus).
const std::vector<DateLineEntry>& DateLineEntries(DateLineSet set) {
  switch (set) {
    case DateLineSet::Solstices: {
      static const std::vector<DateLineEntry> solstices = LinesOf(set);
      return solstices;
    }
    case DateLineSet::Zodiac: {
      static const std::vector<DateLineEntry> zodiac = LinesOf(set);
      return zodiac;
    }
    case DateLineSet::Months:
      break;
  }
  static const std::vector<DateLineEntry> months = LinesOf(DateLineSet::Months);
  return months;
}

}  // namespace design
