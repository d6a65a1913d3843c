#pragma once
// Panel texts as numbers, and the panel's rows of feet, inches and sixteenths
// as lengths in feet.  A text that does not convert raises DesignError with
// the message the user sees.  Inline, as every design reads 23 of them; only
// a failure leaves the inline code.
#include <string>

#include "design/checked_real.h"
#include "measures/number_text.h"

namespace tavolux {

// Raise "'%s' is not a valid floating point value" ("Floating point overflow"
// for a number beyond the range of a double) and "'%s' is not a valid integer
// value".
[[noreturn]] void RaiseNotANumber(const std::string& text, ParseResult result);
[[noreturn]] void RaiseNotAnInteger(const std::string& text);

// A decimal number.
[[nodiscard]] inline double PanelNumber(const std::string& text) {
  double value = 0;
  const ParseResult result = ParseDecimal(text, value);
  if (result != ParseResult::ok) [[unlikely]]
    RaiseNotANumber(text, result);
  return value;
}
// A decimal integer.
[[nodiscard]] inline int PanelCount(const std::string& text) {
  const std::optional<int> value = ParseInteger(text);
  if (!value) [[unlikely]]
    RaiseNotAnInteger(text);
  return *value;
}

// The rows' lengths in feet, each step checked.
// feet + inches / 12 + sixteenths / 12 / 16
[[nodiscard]] inline double FeetInchesSixteenths(double feet, double inches, double sixteenths) {
  return (Real(feet) + Real(inches) / 12 + Real(sixteenths) / 12 / 16).value();
}
// inches / 12 + sixteenths / 12 / 16
[[nodiscard]] inline double InchesSixteenths(double inches, double sixteenths) {
  return (Real(inches) / 12 + Real(sixteenths) / 12 / 16).value();
}
// inches / 12
[[nodiscard]] inline double InchesToFeet(double inches) { return (Real(inches) / 12).value(); }

}  // namespace tavolux
