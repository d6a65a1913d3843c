#pragma once
// The stock and saw options of tavolux-plan --materials:
//   --stock "8:6.48,10:8.98"         board lengths (feet) and prices for every size
//   --stock "2 X 4=8:3.28,10:4.10"   the same for one nominal size
//   --kerf INCHES, --trim INCHES, --budget MS, --spare
// --budget is converted to work by WorkOfBudget (stock_optimiser.h).
// Each --stock replaces the lengths of the sizes it names, in the order given.
#include <string>
#include <vector>

#include "cli/plan_options.h"
#include "materials/buy_list.h"

namespace tavolux {

// The problem with a --stock value, or an empty text when it reads.
[[nodiscard]] std::string StockPricesProblem(const std::string& prices);
// The problem with a --kerf, --trim or --budget value, or an empty text.
[[nodiscard]] std::string InchesProblem(const std::string& option, const std::string& text);
[[nodiscard]] std::string BudgetProblem(const std::string& text);

// The materials options of a command line: the default stock table with
// every --stock applied, the kerf, trim and budget.  The values are those the
// parser accepted.
[[nodiscard]] MaterialsOptions MaterialsOptionsOf(const PlanOptions& options);

}  // namespace tavolux
