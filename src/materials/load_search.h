#pragma once
// The exact search of the stock optimiser, for sections whose counts pack
// into one 64-bit key (at most 16 kinds): every multiset of pieces one board
// can hold is found with the shortest row that holds it (breadth first over
// the number of pieces, a dynamic programme over the last piece's state);
// the linear relaxation over those loads gives duals and, rounded and solved
// again for what is left until every piece is cut, a first plan (when every
// load was found, at most 20,000 of them); a depth-first branch and bound,
// each answer for a demand kept, bounded by the duals and by the best plan
// known, finds the cheapest plan, then the fewest boards, then the longest
// single offcut.  Work is counted, not timed.
#include <vector>

#include "materials/board_rows.h"

namespace tavolux {

struct LoadSearchResult {
  bool complete = false;   // every load was found
  bool exhausted = false;  // the search ended within its work: its plan is the least
  double bound = 0;        // thousandths; from the loads' relaxation when complete
  long long loads = 0;
  long long nodes = 0;
  Cost cost = kNoCost;  // the plan found, if better than the incumbent
  int boardCount = 0;
  std::vector<StockBoard> boards;
};

// Whether the search can hold the rows' counts in its keys.
[[nodiscard]] bool LoadSearchFits(const BoardRows& rows);

// The search, given the best plan known (its price, board count and longest
// offcut): it reports a plan only when it beats that one.  A first plan that
// costs no more than `enough` (a lower bound on every plan) ends it.
[[nodiscard]] LoadSearchResult SearchLoads(const BoardRows& rows, Cost incumbentCost,
                                           int incumbentBoards, double incumbentOffcut, Cost enough,
                                           WorkMeter& work);

}  // namespace tavolux
