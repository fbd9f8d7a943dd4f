#pragma once

#include <string>
#include <vector>

namespace design {

// The obliquity of the ecliptic the date lines use: the mean obliquity at
// the epoch J2026.0 (Meeus, equation 22.2), 23.4359°. It changes by less
// than 0.00013° a year, far below what a dial can show.
double DialObliquity();

// Which dates a dial's date lines mark.
enum class DateLineSet {
  Solstices,  // the two solstices and the equinoxes
  Zodiac,     // the sun entering each sign of the zodiac
  Months,     // the first of each month
};

// Whether a line's dates fall in the first half of the year (January to
// June), the second, or both (a line that stands for two dates).
enum class YearHalf { First, Second, Both };

// One date line: the sun's declination in degrees (north positive), its
// label in ASCII ("Jun 21", "Mar 20 / Sep 23", "Jan 1") and its half of
// the year.
struct DateLineEntry {
  double declination;
  std::string label;
  YearHalf half;
};

// The lines of a set, from the highest declination down for the solstices
// and the zodiac, January first for the months.
const std::vector<DateLineEntry>& DateLineEntries(DateLineSet set);

// A date as the dial's labels and tables show it: "Feb 15".
std::string DateLabel(int month, int day);

}  // namespace design
