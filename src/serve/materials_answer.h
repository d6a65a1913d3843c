#pragma once
// /api/materials-tables.json: the cut, buy and hardware lists of the design a
// request sets up as the tables the Materials window shows, in the run's
// language (its words and its decimal mark; lengths as the lists give them):
//   {"lists": [{"list": "cut"|"buy"|"hardware",
//               "header": [TEXT, ...], "rows": [[TEXT, ...], ...]}, ...],
//    "saw": TEXT,                     the saw's settings the buy list is made for
//    "totals": [TEXT, ...]}           the buy list's totals, one a line
// The design is computed and checked first, as --materials computes it.
#include <optional>
#include <string>

#include "cli/plan_messages.h"
#include "cli/plan_options.h"

namespace tavolux {

// The tables' JSON, or nothing when the design is refused or does not
// compute (the reason said on `streams`' error stream as tavolux-plan says
// it).  The options' design must set up (RunPlanLine has read it).
[[nodiscard]] std::optional<std::string> MaterialsTablesJson(const PlanOptions& options,
                                                             const std::optional<std::string>& body,
                                                             const PlanStreams& streams);

}  // namespace tavolux
