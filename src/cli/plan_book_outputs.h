#pragma once
// tavolux-plan --book and --dxf: the plan book as one PDF, and every piece at
// full size as a DXF drawing, of the computed design.
#include "cli/plan_design.h"
#include "cli/plan_messages.h"
#include "cli/plan_options.h"

namespace tavolux {

// Writes the --book and --dxf files of the options for the design as
// computed, its designId and title already set (the book needs the offscreen
// GUI).  Returns 0 when every file was written; 1 with the reason said when
// one could not be; 2 for a kind of file the option does not write.
[[nodiscard]] int WriteBookOutputs(PlanDesign& design, const PlanOptions& options,
                                   const PlanStreams& streams);

}  // namespace tavolux
