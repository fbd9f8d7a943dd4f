#pragma once

#include <string>

namespace drawing {

// What a line of the dial stands for, so that a window can name what lies
// under the pointer and a list of points can name each line: the clock
// time an hour or sub-hour line reads, the dates a date line marks, the
// clock time whose shadow an analemma traces. The frame, the gnomon and the
// other lines stand for nothing in particular.
struct LineMeaning {
  enum class Kind { None, ClockTime, Dates, Analemma };

  static LineMeaning ClockTime(int hour, int minute) { return {Kind::ClockTime, hour, minute, {}}; }
  static LineMeaning Dates(std::string dates) { return {Kind::Dates, 0, 0, std::move(dates)}; }
  static LineMeaning Analemma(int hour, int minute) { return {Kind::Analemma, hour, minute, {}}; }

  bool operator==(const LineMeaning&) const = default;

  Kind kind = Kind::None;
  // A ClockTime line's or an Analemma's time on the dial's clock: hour 0 to
  // 23, minute 0 to 59.
  int hour = 0;
  int minute = 0;
  // A Dates line's dates as its label gives them: "Jun 21", "Mar 20 / Sep 23".
  std::string dates;
};

}  // namespace drawing
