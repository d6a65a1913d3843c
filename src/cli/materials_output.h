#pragma once
// tavolux-plan --materials FILE...: the cut list, buy list and hardware list
// of the design, as JSON for a FILE ending in .json, as CSV for .csv, and as
// the readable report for any other name, or on standard output for "-"; the
// lists are made once for every FILE given.
#include "cli/plan_design.h"
#include "cli/plan_messages.h"
#include "cli/plan_options.h"

namespace tavolux {

// 0 when written, 1 when the design does not compute, a file cannot be
// written or the buy list leaves out a piece no stock holds (the reason said
// on standard error; the files are still written, marked incomplete).
[[nodiscard]] int WriteMaterialsOutput(PlanDesign& design, const PlanOptions& options,
                                       const PlanStreams& streams);

}  // namespace tavolux
