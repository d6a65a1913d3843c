#pragma once
// A plan rounded from the linear relaxation over a list of board loads that
// holds every load a board can hold (so every part of one too), solved again
// for what is left after each rounding: every load it takes whole is cut as
// often as it takes it or, where it takes none whole, its largest load once,
// until every piece is cut.
#include <cstdint>
#include <vector>

#include "materials/board_rows.h"

namespace tavolux {

struct RelaxationLoad {
  std::vector<std::uint8_t> counts;  // pieces of each kind
  Cost cost = 0;
};

// The plan's loads, by index into `loads` (a load as often as it is cut), and
// its price in `cost`, for `wanted` pieces of each kind; none when the work
// runs out first or what is left has no load of one kind alone.
[[nodiscard]] std::vector<int> RoundedRelaxationPlan(const std::vector<RelaxationLoad>& loads,
                                                     const std::vector<int>& wanted,
                                                     WorkMeter& work, Cost& cost);

struct LoadProgramResult {
  std::vector<int> plan;  // loads by index, as in RoundedRelaxationPlan; none if none found
  Cost cost = kNoCost;
  bool proved = false;  // the search ended: no plan of the loads costs less than `cost`
};

// The integer program over the same list, by branch and bound: at each node
// the relaxation of what is left (its value raised to a sum of stock prices
// bounds the node), and two branches, one more of the relaxation's largest
// load, or none of it from here on.  Only plans below `below` are sought;
// one that costs `enough` (a lower bound) ends the search.
[[nodiscard]] LoadProgramResult LoadProgramPlan(const BoardRows& rows,
                                                const std::vector<RelaxationLoad>& loads,
                                                const std::vector<int>& wanted, Cost below,
                                                Cost enough, WorkMeter& work);

}  // namespace tavolux
