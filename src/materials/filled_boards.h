#pragma once
// A plan that fills one board at a time as fully as it can (least slack
// first): each board holds the longest piece still wanted and, of the rows a
// bounded depth-first search meets, the one that leaves the least of its
// stock board unused; the board is bought as the cheapest stock that holds
// the row.  Good where many small pieces can fill boards almost exactly,
// which first-fit decreasing rarely does.
#include <vector>

#include "materials/board_rows.h"

namespace tavolux {

// The plan for `counts` pieces of each kind; none when the work runs out
// before every piece is placed.
[[nodiscard]] std::vector<StockBoard> FilledBoardsPlan(const BoardRows& rows,
                                                       const std::vector<int>& counts,
                                                       WorkMeter& work);

}  // namespace tavolux
