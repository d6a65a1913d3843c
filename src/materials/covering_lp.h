#pragma once
// The linear relaxation of buying boards: minimise the price of board loads
// (columns) so that every kind of piece is cut at least as often as wanted,
//   min c x  subject to  A x >= demand, x >= 0,
// by the revised simplex with an explicit basis inverse (a handful of rows),
// columns entering by least reduced cost per unit of price.  The basis is
// kept between calls, so columns may be added and the problem solved again.
#include <cstdint>
#include <vector>

#include "materials/board_rows.h"

namespace tavolux {

struct LpColumn {
  std::vector<std::uint8_t> counts;  // pieces of each kind
  double cost = 0;                   // in thousandths
};

class CoveringLp {
 public:
  // The first rows-many columns given to Solve must each hold only the kind
  // of their own row: they are the starting basis.
  explicit CoveringLp(std::vector<double> demand);

  // Optimises over `columns`; false when the work or the iterations ran out
  // first (the duals are then those of the last basis).
  bool Solve(const std::vector<LpColumn>& columns, WorkMeter& work);

  // The duals, never below zero: what the basis prices one piece of each
  // kind at.
  [[nodiscard]] const std::vector<double>& Duals() const { return duals_; }
  // The columns of the basis and their values.
  [[nodiscard]] const std::vector<int>& Basis() const { return basis_; }
  [[nodiscard]] const std::vector<double>& Values() const { return x_; }

 private:
  void ComputeDuals(const std::vector<LpColumn>& columns);

  std::vector<double> demand_;
  int m_ = 0;
  std::vector<int> basis_;  // column index, or -1 - k for the surplus of row k
  std::vector<double> inverse_, x_, duals_, raw_;
  bool started_ = false;
};

// A lower bound on every plan from duals that need not be optimal: the duals
// scaled down by the most any load on any stock prices its pieces at over
// its price (`bestRatio`, at least that of every load), times the demand.
[[nodiscard]] double ScaledDualBound(const std::vector<double>& duals,
                                     const std::vector<double>& demand, double bestRatio);

}  // namespace tavolux
