#pragma once
// The cheapest way to cut pieces of one cross-section from stock boards.
//
// Every board holds a row of pieces, each placed one of the ways
// board_geometry allows, neighbours as close as the saw kerf lets them (one
// shared cut where their facing ends are parallel).  The objective is the
// total price; among equal prices fewer boards, then the longest single
// offcut.
//
// The search is exact: every multiset of pieces one board can hold is found
// with the shortest row that holds it (a dynamic programme over the last piece
// and its placement); the linear relaxation over those patterns is solved by
// column generation (revised simplex, pricing over the patterns) and gives the
// lower bound; depth-first branch and bound, started from a first-fit-
// decreasing solution and bounded by the relaxation's duals, finds the
// integer optimum.  A time budget ends the search with the best plan found.
// "optimal" means the price is proved least; the board count and the offcut
// are the best among the plans of that price the search met.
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
  std::chrono::microseconds budget{std::chrono::milliseconds(200)};
  bool squareEnds = false;  // pack every piece as its square-cut blank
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

enum class PlanStatus { optimal, budgetSpent, noStock, pieceTooLong, tooManyKinds };

struct StockPlan {
  std::vector<StockBoard> boards;
  double price = 0;
  double lowerBound = 0;     // no plan can cost less
  double firstFitPrice = 0;  // the first-fit-decreasing start
  PlanStatus status = PlanStatus::optimal;
  long long patterns = 0;  // distinct board loads found
  long long nodes = 0;     // branch-and-bound nodes visited
  [[nodiscard]] bool optimal() const { return status == PlanStatus::optimal; }
};

// The plan for the demands of one cross-section.  Stock lengths need not be
// sorted; a price is compared to a thousandth of its unit.
[[nodiscard]] StockPlan OptimiseStock(const std::vector<PieceDemand>& demands,
                                      const std::vector<StockLength>& stock,
                                      const SawSettings& saw);

}  // namespace tavolux
