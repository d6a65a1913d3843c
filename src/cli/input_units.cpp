#include "cli/input_units.h"

#include "design/panel_units.h"

namespace tavolux {

std::string InputUnitsProblem(const std::string& value) {
  if (value == "in" || value == "mm") return std::string();
  return "--input needs in or mm, got '" + value + "'";
}

std::string UnusedControlProblem(const PlanOptions& options) {
  if (!options.inputMillimetres) return std::string();
  for (const auto& [control, text] : options.sets) {
    if (!IsUnusedInMillimetres(control)) continue;
    for (const LengthRowControls& row : kLengthRows)
      if (control == row.feet || control == row.inches || control == row.sixteenths)
        return "--input mm: " + control + " is not used; the row is one value in millimetres, in " +
               std::string(MillimetreControl(row));
  }
  return std::string();
}

}  // namespace tavolux
