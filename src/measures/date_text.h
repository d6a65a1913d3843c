#pragma once
// A date as the window title and the plans show it:
// "Tuesday,  December 22, 2026" (two blanks after the comma).
#include <string>

namespace tavolux {

// A day of the calendar; all zero is no date.
struct CalendarDate {
  int year = 0;
  int month = 0;  // 1 to 12
  int day = 0;    // 1 to 31
  [[nodiscard]] bool IsSet() const { return year > 0; }
  friend bool operator==(const CalendarDate&, const CalendarDate&) = default;
};

std::string FormatDateText(int year, int month, int day);
inline std::string FormatDateText(const CalendarDate& date) {
  return FormatDateText(date.year, date.month, date.day);
}
// Today in the local time zone.
[[nodiscard]] CalendarDate TodayDate();

}  // namespace tavolux
