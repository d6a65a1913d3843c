#pragma once
// Length texts between inches and millimetres, exactly where decimals allow:
// an inch is 25.4 mm, so a length typed in inches (and feet and sixteenths)
// is always a finite decimal number of millimetres, and a millimetre text
// converts back to the same inches.  Of the millimetre texts, the one with
// the fewest decimals that converts back to the very inch texts is written,
// so millimetres converted to inches and back read as they were typed.  Where a millimetre text is no finite
// decimal of inches (750 mm), the inches are the nearest double, written in
// the shortest text that reads back as it.  A text that is not a number
// passes through unchanged, so that the design refuses it with its own
// message.
#include <string>

namespace tavolux {

// One length row of the panel in its imperial controls: feet (rows that have
// them), inches and sixteenths of an inch.
struct ImperialRowTexts {
  std::string feet;  // empty for rows without feet
  std::string inches;
  std::string sixteenths;
};

// The row's length in millimetres (feet * 304.8 + inches * 25.4 +
// sixteenths * 25.4 / 16): "749.3" for 2 ft 5 in 8/16.  `hasFeet` false
// ignores `row.feet`.  The first text of the row that is not a number, when
// one is not.
[[nodiscard]] std::string MillimetresOfRow(const ImperialRowTexts& row, bool hasFeet);

// A millimetre length as the row's controls: whole feet (when `hasFeet`),
// whole inches below a foot (or all the inches), and the sixteenths left,
// which may have decimals (750 mm: "2", "5", "8.440944881889764").  A
// negative length goes into the sixteenths alone; a text that is not a
// number into the first control, with "0" in the others.
[[nodiscard]] ImperialRowTexts RowOfMillimetres(const std::string& millimetres, bool hasFeet);

// A width or thickness between inches and millimetres ("1.5" <-> "38.1").
[[nodiscard]] std::string MillimetresOfInches(const std::string& inches);
[[nodiscard]] std::string InchesOfMillimetres(const std::string& millimetres);

}  // namespace tavolux
