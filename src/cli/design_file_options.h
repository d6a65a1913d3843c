#pragma once
// tavolux-plan's design files: --design FILE, the design file a run starts
// from, and --save-design FILE, the design as the run set it up (texts, unit
// display and the starting file's note), written as the window writes it.
#include <optional>
#include <string>

#include "cli/plan_design.h"
#include "cli/plan_messages.h"
#include "files/design_file.h"

namespace tavolux {

// The design file of --design, read strictly.  False, with the file's
// message said, when it is refused; true with `start` empty when the run
// names none.
[[nodiscard]] bool ReadStartDesign(const std::optional<std::string>& path,
                                   std::optional<DesignFileContent>& start,
                                   const PlanStreams& streams);

// Writes the design to `path` as an output file is written; false, with
// "tavolux-plan: cannot write PATH: REASON" said, when it cannot be.
[[nodiscard]] bool SaveDesign(const PlanDesign& design, const std::string& path,
                              const PlanStreams& streams);

}  // namespace tavolux
