#pragma once
// Panel texts as numbers, and the panel's rows of feet, inches and sixteenths
// as lengths in feet.  A text that does not convert raises DesignError with
// the message the user sees.
#include <string>

#include "design/checked_real.h"

namespace tavolux {

// A decimal number ("'%s' is not a valid floating point value"; "Floating
// point overflow" beyond the range of a double).
[[nodiscard]] double PanelNumber(const std::string& text);
// A decimal integer ("'%s' is not a valid integer value").
[[nodiscard]] int PanelCount(const std::string& text);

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
