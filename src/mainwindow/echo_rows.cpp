/*
 * Turns the texts of a row's boxes into feet. RowFeet fetches each text through the caller's
 * function, PanelNumber parses it or throws DesignError, and Real carries the arithmetic until
 * value() gives back a double. A box that no row holds is a logic_error instead, as it is not the
 * user's input.
 */
#include "mainwindow/echo_rows.h"

#include <algorithm>
#include <stdexcept>

#include "design/checked_real.h"
#include "design/design_error.h"
#include "measures/number_text.h"

namespace tavolux {

const EchoRow& EchoRowOf(std::string_view box) {
  for (const EchoRow& row : kEchoRows)
    if (std::find(row.boxes.begin(), row.boxes.end(), box) != row.boxes.end()) return row;
  throw std::logic_error("no echo row for " + std::string(box));
}

double PanelNumber(const std::string& text) {
  double value = 0;
  switch (ParseDecimal(text, value)) {
    case ParseResult::ok: return value;
    case ParseResult::overflow: throw DesignError(kOverflowMessage);
    case ParseResult::notANumber: break;
  }
  throw DesignError(NotAFloatMessage(text));
}

double RowFeet(const EchoRow& row, const std::function<std::string(std::string_view)>& textOf) {
  switch (row.units) {
    case RowUnits::feetInchesSixteenths: {
      // Separate statements fix the reading order, so the first bad box is the one reported.
      const Real e1 = PanelNumber(textOf(row.boxes[0]));
      const Real e2 = PanelNumber(textOf(row.boxes[1]));
      const Real e3 = PanelNumber(textOf(row.boxes[2]));
      // Texts 5, 6 and 8 give 5 + 6/12 + 8/12/16, about 5.5417 ft.
      return (e1 + e2 / 12 + e3 / 12 / 16).value();
    }
    case RowUnits::inchesSixteenths: {
      const Real e1 = PanelNumber(textOf(row.boxes[0]));
      const Real e2 = PanelNumber(textOf(row.boxes[1]));
      return (e1 / 12 + e2 / 12 / 16).value();
    }
    case RowUnits::inches: return (Real(PanelNumber(textOf(row.boxes[0]))) / 12).value();
  }
  throw std::logic_error("unknown row units");
}

}  // namespace tavolux
