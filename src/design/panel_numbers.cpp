#include "design/panel_numbers.h"

#include "design/checked_real.h"
#include "design/design_error.h"
#include "measures/number_text.h"

namespace tavolux {

double PanelNumber(const std::string& text) {
  double value = 0;
  switch (ParseDecimal(text, value)) {
    case ParseResult::ok: return value;
    case ParseResult::overflow: throw DesignError(kOverflowMessage);
    case ParseResult::notANumber: break;
  }
  throw DesignError(NotAFloatMessage(text));
}

int PanelCount(const std::string& text) {
  if (auto value = ParseInteger(text)) return *value;
  throw DesignError(NotAnIntegerMessage(text));
}

double FeetInchesSixteenths(double feet, double inches, double sixteenths) {
  return (Real(feet) + Real(inches) / 12 + Real(sixteenths) / 12 / 16).value();
}

double InchesSixteenths(double inches, double sixteenths) {
  return (Real(inches) / 12 + Real(sixteenths) / 12 / 16).value();
}

double InchesToFeet(double inches) { return (Real(inches) / 12).value(); }

}  // namespace tavolux
