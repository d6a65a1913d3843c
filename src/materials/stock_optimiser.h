#pragma once
// The cheapest way to cut pieces of one cross-section from stock boards.
//
// Every board holds a row of pieces, each placed one of the ways
// board_geometry allows, neighbours as close as the saw kerf lets them (one
// shared cut where their facing ends are parallel).  The objective is the
// total price; among equal prices fewer boards, then the longest single
// offcut.
//
// The lower bound is the linear relaxation over every load a board can hold
// (column generation, each load priced by a knapsack over a relaxation of
// its row), raised to the least sum of stock prices at or above it; the
// plan is the best of first-fit decreasing, boards filled one at a time with
// the least slack (the last few filled cut again exactly), the relaxation
// rounded down and, where the counts allow, an exact branch and bound over
// every load one board holds, each found with its shortest row.  "optimal" means the price is proved least (the search
// ended, or the plan's price meets the bound); the board count and the
// offcut are the best among the plans of that price the search met.
//
// The budget is a count of the optimiser's own work, never the clock: the
// same input gives the same plan on every machine and under any load.  It is
// given in milliseconds, the user's upper bound on the wait, and converted
// to kWorkPerMillisecond steps of the inner loops each (the steps one core of
// a 2020s desktop takes in about a millisecond).
#include <chrono>
#include <string>
#include <vector>

#include "materials/board_geometry.h"

namespace tavolux {

struct StockLength {
  double length = 0;  // in
  double price = 0;   // per board
};

struct SawSettings {
  double kerf = 0.125;  // in
  double trim = 0.5;    // in, cut off each end of a board: its checked or split end
  std::chrono::milliseconds budget{200};  // converted to work by WorkOfBudget
  bool squareEnds = false;                // pack every piece as its square-cut blank
};

struct PieceDemand {
  const CutPiece* piece = nullptr;
  int index = 0;  // index into the cut list
  int count = 0;
};

struct PlacedCut {
  int piece = 0;  // index into the cut list
  Placement placement = Placement::asListed;
  double x = 0;  // in, where the piece's frame origin lies on the board
};

struct StockBoard {
  int stock = 0;  // index into the stock lengths
  double length = 0;
  double price = 0;
  std::vector<PlacedCut> cuts;  // in order along the board
  double offcut = 0;            // in, what is left after the last cut
};

inline constexpr long long kWorkPerMillisecond = 400'000;

// The steps of work a budget allows.
[[nodiscard]] constexpr long long WorkOfBudget(std::chrono::milliseconds budget) {
  return budget.count() * kWorkPerMillisecond;
}

enum class PlanStatus { optimal, budgetSpent, noStock, pieceTooLong };

struct StockPlan {
  std::vector<StockBoard> boards;
  double price = 0;
  double lowerBound = 0;     // no plan can cost less
  double firstFitPrice = 0;  // the first-fit-decreasing start
  PlanStatus status = PlanStatus::optimal;
  long long patterns = 0;  // distinct board loads the exact search found
  long long nodes = 0;     // branch-and-bound nodes visited
  long long work = 0;      // steps of work spent
  [[nodiscard]] bool optimal() const { return status == PlanStatus::optimal; }
};

// The plan for the demands of one cross-section.  Stock lengths need not be
// sorted; a price is compared to a thousandth of its unit.  `workLimit`, when
// given, replaces the budget's steps (a share of a larger budget).
[[nodiscard]] StockPlan OptimiseStock(const std::vector<PieceDemand>& demands,
                                      const std::vector<StockLength>& stock, const SawSettings& saw,
                                      long long workLimit = -1);

}  // namespace tavolux
