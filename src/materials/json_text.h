#pragma once
// The texts of JSON values the reports write: a string with its quotes and
// escapes, and a number rounded to a millionth.
#include <string>

namespace tavolux {

// The text in quotes, with '"' and '\' escaped and control characters as
// \u00XX; other bytes (UTF-8 included) as they stand.
[[nodiscard]] std::string JsonString(const std::string& text);

// The shortest text that reads back as the number rounded to a millionth;
// "null" for infinities and NaN, "0" for a negative zero.
[[nodiscard]] std::string JsonNumber(double v);

}  // namespace tavolux
