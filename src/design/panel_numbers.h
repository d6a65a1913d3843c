#pragma once
// Panel texts as numbers, and the panel's rows of feet, inches and sixteenths
// as lengths in feet.  A text that does not convert raises DesignError with
// the message the user sees.
#include <string>

namespace tavolux {

// A decimal number ("'%s' is not a valid floating point value"; "Floating
// point overflow" beyond the range of a double).
double PanelNumber(const std::string& text);
// A decimal integer ("'%s' is not a valid integer value").
int PanelCount(const std::string& text);

// feet + inches / 12 + sixteenths / 12 / 16
double FeetInchesSixteenths(double feet, double inches, double sixteenths);
// inches / 12 + sixteenths / 12 / 16
double InchesSixteenths(double inches, double sixteenths);
// inches / 12
double InchesToFeet(double inches);

}  // namespace tavolux
