/*
 * Models the sun with the NOAA solar calculator's series after Meeus. JulianDay turns a date and
 * UT hour into a day count, and ElementsAt works that day's mean elements once. The declination,
 * apparent longitude and equation of time are each read from one set of elements. MeanSunOnDay
 * averages them over the leap cycle, so that a date's sun holds for any year; MeanSunOf and
 * CorrectionTable go through it.
 */
#include "design/sky/equation_of_time.h"

#include <algorithm>
#include <cmath>

#include "design/sky/deg_to_rad.h"

namespace design {
namespace {

constexpr double kJ2000 = 2451545.0;
constexpr double kDaysPerCentury = 36525.0;
constexpr double kNoonUt = 12;
constexpr int kCommonMonthDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

double Sin(double degrees) { return std::sin(degrees * DegToRad); }
double Cos(double degrees) { return std::cos(degrees * DegToRad); }

}  // namespace

// 1900 is a common year, while 2000 and 2024 are leap years.
bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

double JulianDay(int year, int month, int day, double hoursUt) {
  // January and February count as months 13 and 14 of the year before, so a leap day ends the
  // counted year.
  if (month <= 2) {
    year = year - 1;
    month = month + 12;
  }
  // This is the Gregorian correction: for 2026, a = 20 and b = 2 - 20 + 5 = -13.
  const double a = std::floor(year / 100.0);
  const double b = 2 - a + std::floor(a / 4);
  // For 2000-01-01 at 12h (year 1999, month 13, b = -13): 2452653 + 428 + 1 - 13 - 1524.5 + 0.5 =
  // 2451545.0, which is kJ2000.
  return std::floor(365.25 * (year + 4716)) + std::floor(30.6001 * (month + 1)) + day + b - 1524.5 +
         hoursUt / 24;
}

namespace {

// The sun's mean elements at a Julian day, by the NOAA solar calculator's
// equations (after Meeus).
struct SolarElements {
  double t;  // Julian centuries from J2000.0
  double meanLongitude;
  double meanAnomaly;
  double eccentricity;
  double obliquity;  // true obliquity, with the main term of nutation
  // The sines of the mean anomaly and of twice it: both the equation of the
  // centre and the equation of time need them.
  double sinMeanAnomaly;
  double sinTwiceMeanAnomaly;
};

double CenturiesFromJ2000(double julianDay) { return (julianDay - kJ2000) / kDaysPerCentury; }

double MeanObliquityAt(double t) {
  // 23°26'21.448" less the century terms, with the arcseconds folded into degrees by the two
  // divisions by 60.
  return 23 + (26 + (21.448 - t * (46.815 + t * (0.00059 - t * 0.001813))) / 60) / 60;
}

double AscendingNode(double t) { return 125.04 - 1934.136 * t; }

SolarElements ElementsAt(double julianDay) {
  const double t = CenturiesFromJ2000(julianDay);
  const double meanAnomaly = 357.52911 + t * (35999.05029 - 0.0001537 * t);
  // fmod keeps the sign, so the mean longitude is not held to 0 up to 360; sines and cosines are
  // all that read it.
  return {t,
          std::fmod(280.46646 + t * (36000.76983 + t * 0.0003032), 360),
          meanAnomaly,
          0.016708634 - t * (0.000042037 + 0.0000001267 * t),
          MeanObliquityAt(t) + 0.00256 * Cos(AscendingNode(t)),
          Sin(meanAnomaly),
          Sin(2 * meanAnomaly)};
}

double ApparentLongitude(const SolarElements& e) {
  const double m = e.meanAnomaly;
  const double t = e.t;
  const double centre = e.sinMeanAnomaly * (1.914602 - t * (0.004817 + 0.000014 * t)) +
                        e.sinTwiceMeanAnomaly * (0.019993 - 0.000101 * t) + Sin(3 * m) * 0.000289;
  return e.meanLongitude + centre - 0.00569 - 0.00478 * Sin(AscendingNode(t));
}

double DeclinationFrom(const SolarElements& e) {
  return std::asin(Sin(e.obliquity) * Sin(ApparentLongitude(e))) / DegToRad;
}

double EquationOfTimeFrom(const SolarElements& e) {
  const double meanLongitude = e.meanLongitude;
  const double eccentricity = e.eccentricity;
  // y is the square of the tangent of half the obliquity.
  const double y = std::pow(std::tan(e.obliquity / 2 * DegToRad), 2);
  const double radians = y * Sin(2 * meanLongitude) - 2 * eccentricity * e.sinMeanAnomaly +
                         4 * eccentricity * y * e.sinMeanAnomaly * Cos(2 * meanLongitude) -
                         0.5 * y * y * Sin(4 * meanLongitude) -
                         1.25 * eccentricity * eccentricity * e.sinTwiceMeanAnomaly;
  // Four minutes of time to a degree.
  return 4 * radians / DegToRad;
}

}  // namespace

double MeanObliquity(double julianDay) { return MeanObliquityAt(CenturiesFromJ2000(julianDay)); }

double SunApparentLongitude(double julianDay) {
  const double longitude = std::fmod(ApparentLongitude(ElementsAt(julianDay)), 360);
  // fmod leaves a negative longitude negative, so adding 360 turns -10 into 350.
  return longitude < 0 ? longitude + 360 : longitude;
}

double SunDeclination(double julianDay) { return DeclinationFrom(ElementsAt(julianDay)); }

double EquationOfTime(double julianDay) { return EquationOfTimeFrom(ElementsAt(julianDay)); }

MeanSun MeanSunOf(int month, int day, double hoursUt) {
  return MeanSunOnDay(DayOfYear(month, day), hoursUt);
}

double DayOfYear(int month, int day) {
  int days = day - 1;
  // Only common-year month lengths are used: Mar 1 gives 31 + 28 = 59.
  for (int m = 1; m < month; ++m) days += kCommonMonthDays[m - 1];
  return days;
}

MeanSun SunAtMoment(double julianDay) {
  const SolarElements e = ElementsAt(julianDay);
  return {DeclinationFrom(e), EquationOfTimeFrom(e)};
}

MeanSun MeanSunOnDay(double dayOfYear, double hoursUt) {
  // The date the day falls on, and how far into it.
  int whole = std::clamp(static_cast<int>(std::floor(dayOfYear)), 0, kCommonYearDays - 1);
  const double part = dayOfYear - whole;
  int month = 1;
  while (whole >= kCommonMonthDays[month - 1]) whole -= kCommonMonthDays[month++ - 1];
  const int day = whole + 1;
  MeanSun sum{0, 0};
  for (int year = kMeanCycleFirstYear; year < kMeanCycleFirstYear + kMeanCycleYears; ++year) {
    // A leap year's 28th of February runs on through the 29th, so that
    // every date of every year meets its own day of the mean year.
    const double dayLength = month == 2 && day == 28 && IsLeapYear(year) ? 48 : 24;
    const double jd = JulianDay(year, month, day, hoursUt + part * dayLength);
    const SolarElements e = ElementsAt(jd);
    sum.declination += DeclinationFrom(e);
    sum.equationOfTime += EquationOfTimeFrom(e);
  }
  return {sum.declination / kMeanCycleYears, sum.equationOfTime / kMeanCycleYears};
}

std::vector<CorrectionEntry> CorrectionTable() {
  std::vector<CorrectionEntry> table;
  for (int month = 1; month <= 12; ++month) {
    for (const int day : {1, 15}) {
      // The sign is flipped because the equation is apparent less mean time, so the negated value
      // turns the dial's reading into clock time.
      const double addMinutes = -MeanSunOf(month, day, kNoonUt).equationOfTime;
      // Minutes become whole seconds: an equation of -14.2 minutes gives +852.
      table.push_back({month, day, static_cast<int>(std::lround(addMinutes * 60))});
    }
  }
  return table;
}

}  // namespace design
