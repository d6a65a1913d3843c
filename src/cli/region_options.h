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

// The catalogue's stock, currency and volume measure in the materials
// options, and its first species the species table holds as the species.
void ApplyCatalogue(const StockCatalogue& catalogue, MaterialsOptions& materials);

}  // namespace tavolux
