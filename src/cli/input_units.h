#pragma once
// tavolux-plan --input: the units its panel texts are typed in.
#include <string>

#include "cli/plan_options.h"

namespace tavolux {

// The usage problem of an --input value (not "in" or "mm"), or "".
[[nodiscard]] std::string InputUnitsProblem(const std::string& value);

// The usage problem of a --set that names a control a panel in millimetres
// does not use (--input mm --set Edit4=...), or "".
[[nodiscard]] std::string UnusedControlProblem(const PlanOptions& options);

}  // namespace tavolux
