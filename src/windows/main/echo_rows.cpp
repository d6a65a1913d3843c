/*
 * Finds the panel row that holds a given edit box and turns a row's box texts into one length in
 * feet, with the row's units deciding how many boxes are read.
 */
#include "windows/main/echo_rows.h"

#include <algorithm>
#include <stdexcept>

#include "design/panel_numbers.h"

namespace tavolux {

const EchoRow& EchoRowOf(std::string_view box) {
  for (const EchoRow& row : kEchoRows)
    if (std::find(row.boxes.begin(), row.boxes.end(), box) != row.boxes.end()) return row;
  throw std::logic_error("no echo row for " + std::string(box));
}

double RowFeet(const EchoRow& row, const std::function<std::string(std::string_view)>& textOf) {
  switch (row.units) {
    case RowUnits::feetInchesSixteenths: {
      // Each box is converted in its own statement because the order of evaluating call arguments
      // is unspecified, and the first bad box must be the one reported. Texts 2, 6 and 8 give 2 +
      // 6/12 + 8/192, about 2.5417 feet.
      const double feet = PanelNumber(textOf(row.boxes[0]));
      const double inches = PanelNumber(textOf(row.boxes[1]));
      const double sixteenths = PanelNumber(textOf(row.boxes[2]));
      return FeetInchesSixteenths(feet, inches, sixteenths);
    }
    case RowUnits::inchesSixteenths: {
      const double inches = PanelNumber(textOf(row.boxes[0]));
      const double sixteenths = PanelNumber(textOf(row.boxes[1]));
      return InchesSixteenths(inches, sixteenths);
    }
    case RowUnits::inches: return InchesToFeet(PanelNumber(textOf(row.boxes[0])));
  }
  throw std::logic_error("unknown row units");
}

}  // namespace tavolux
