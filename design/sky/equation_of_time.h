#pragma once

#include <vector>

namespace design {

// The Julian day of a Gregorian calendar date at `hoursUt` hours of
// Universal Time (Meeus, Astronomical Algorithms, chapter 7).
double JulianDay(int year, int month, int day, double hoursUt);

// The equation of time in minutes at a Julian day: apparent solar time less
// mean solar time, so about -14 in mid-February and +16 in early November.
// Worked by the equations of the NOAA solar calculator (after Meeus):
// Smart's series in the sun's geometric mean longitude and mean anomaly,
// the eccentricity of the earth's orbit and the obliquity of the ecliptic.
double EquationOfTime(double julianDay);

// The mean obliquity of the ecliptic in degrees at a Julian day (Meeus,
// equation 22.2), without nutation.
double MeanObliquity(double julianDay);

// The sun's apparent longitude in degrees, 0 up to 360, and its apparent
// declination in degrees, north positive, at a Julian day: the same
// equations as the equation of time, so that every sun a dial shows comes
// from one model.
double SunApparentLongitude(double julianDay);
double SunDeclination(double julianDay);

// The leap-year cycle the dial's sun is averaged over: 2025 to 2028.
inline constexpr int kMeanCycleFirstYear = 2025;
inline constexpr int kMeanCycleYears = 4;
inline constexpr int kCommonYearDays = 365;

bool IsLeapYear(int year);

// The sun of a calendar date at `hoursUt` hours of Universal Time averaged
// over the leap-year cycle above, so that it holds for any year of this
// epoch: its declination in degrees and the equation of time in minutes.
struct MeanSun {
  double declination;
  double equationOfTime;
};
MeanSun MeanSunOf(int month, int day, double hoursUt);

// The sun's declination and the equation of time at one moment, not
// averaged: what the cycle's mean is made of.
MeanSun SunAtMoment(double julianDay);

// The days from the 1st of January to a date of a common year: 0 for
// Jan 1, 59 for Mar 1.
double DayOfYear(int month, int day);

// The mean sun as above at any moment of a common year, `dayOfYear` days
// after the 1st of January, 0h UT, and `hoursUt` hours later, 0 up to 365:
// a whole day is a date (MeanSunOf), and the sun moves on smoothly between
// them, a leap year's 29th of February taken into its 28th, round to 365,
// the next 1st of January.
MeanSun MeanSunOnDay(double dayOfYear, double hoursUt);

// One date of the dial's correction table: the whole seconds to add to the
// dial's reading to get mean (clock) time.
struct CorrectionEntry {
  int month;
  int day;
  int addSeconds;
};

// The 1st and the 15th of every month, January first. Each entry is the
// mean equation of time at 12:00 UT of that date (MeanSunOf), which holds
// for any year within a few seconds, negated and rounded to whole seconds.
std::vector<CorrectionEntry> CorrectionTable();

}  // namespace design
