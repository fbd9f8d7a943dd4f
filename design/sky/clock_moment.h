#pragma once

namespace design {

// A date and a time of day as a clock showed them: the Gregorian calendar,
// hour 0 to 23, minute 0 to 59, second 0 up to 60.
struct ClockMoment {
  int year;
  int month;
  int day;
  int hour;
  int minute;
  double second;

  double HoursOfDay() const { return hour + minute / 60.0 + second / 3600.0; }
};

// Whether the calendar has this date: a month 1 to 12 and a day of that
// month, the 29th of February in a leap year alone.
bool IsCalendarDate(int year, int month, int day);

}  // namespace design
