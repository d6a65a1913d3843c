#pragma once
// Plans that buy a chosen set of stock boards: every set of boards whose
// price lies between a lower bound and the best plan known, cheapest first,
// is tried in turn, the pieces packed into its boards by first-fit
// decreasing (each piece, longest kind first, on the board its row ends
// shortest on, in its best state).  The first set that takes every piece is
// the plan; when its price is the lower bound, it is proved the least.
#include <vector>

#include "materials/board_rows.h"

namespace tavolux {

// The plan of the cheapest set of boards priced from `from` up to, not
// including, `below` that holds `counts` pieces of each kind, or none.
// Sets of more than a few boards are not tried (the relaxation's rounding
// serves them).
[[nodiscard]] std::vector<StockBoard> ChosenBoardsPlan(const BoardRows& rows,
                                                       const std::vector<int>& counts, Cost from,
                                                       Cost below, WorkMeter& work);

}  // namespace tavolux
