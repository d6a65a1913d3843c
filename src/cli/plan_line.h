#pragma once
// One tavolux-plan run of a parsed argument list: each output kind in turn,
// in this order, on one design:
//   --save-design, --length, --gif, --record, then the drawings: every
//   --view, then --sheet and --print, with one trace of all of them written
//   once at the end.
// A new output kind gets its run here, after its row in the options table.
#include "cli/plan_messages.h"
#include "cli/plan_options.h"

namespace tavolux {

// The preset titles --list-presets prints, one a line.
[[nodiscard]] std::string PresetListText();

// Runs the options, writing to the given streams; the offscreen GUI must be
// started when DrawsAnything(options).  Safe to run on several threads at
// once, each with its own streams.  Returns the exit status: 0 done, 1 a
// design, drawing or file failure, 2 a usage error.
[[nodiscard]] int RunPlanLine(const PlanOptions& options, const PlanStreams& streams);

}  // namespace tavolux
