#pragma once
// tavolux-plan's lumber of a region: --region NAME (a shipped catalogue) and
// --catalogue FILE (a user's own, read and checked when the option is read).
#include <string>

#include "cli/plan_options.h"
#include "materials/buy_list.h"
#include "materials/stock_catalogue.h"

namespace tavolux {

// Sets the options' catalogue; the usage problem, or "".
[[nodiscard]] std::string ApplyRegion(PlanOptions& options, const std::string& region);
[[nodiscard]] std::string ApplyCatalogueFile(PlanOptions& options, const std::string& path);

}  // namespace tavolux
