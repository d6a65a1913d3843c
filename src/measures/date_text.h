#pragma once
// Today's date as the window title and the plans show it:
// "Tuesday,  December 22, 2026" (two blanks after the comma).
#include <string>

namespace tavolux {

std::string FormatDateText(int year, int month, int day);
std::string TodayDateText();

}  // namespace tavolux
