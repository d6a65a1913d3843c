#pragma once
// tavolux-plan --strength FILE: the strength report of the design, as JSON
// for a FILE ending in .json and as the readable report for any other name,
// or on standard output for "-".
#include "cli/plan_design.h"
#include "cli/plan_messages.h"
#include "cli/plan_options.h"

namespace tavolux {

// 0 when written, 1 when the design does not compute or pass its check, or
// the file cannot be written (the reason said).
[[nodiscard]] int WriteStrengthOutput(PlanDesign& design, const PlanOptions& options,
                                      const PlanStreams& streams);

}  // namespace tavolux
