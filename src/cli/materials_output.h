#pragma once
// tavolux-plan --materials FILE: the cut list, buy list and hardware list of
// the design, as JSON for a FILE ending in .json, as CSV for .csv, and as the
// readable report for any other name, or on standard output for "-".
#include "cli/plan_design.h"
#include "cli/plan_messages.h"
#include "cli/plan_options.h"

namespace tavolux {

// 0 when written, 1 when the design does not compute or the file cannot be
// written (the reason said).
[[nodiscard]] int WriteMaterialsOutput(PlanDesign& design, const PlanOptions& options,
                                       const PlanStreams& streams);

}  // namespace tavolux
