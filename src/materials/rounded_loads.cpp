#include "materials/rounded_loads.h"

#include <algorithm>
#include <cmath>

#include "materials/covering_lp.h"

namespace tavolux {

std::vector<int> RoundedRelaxationPlan(const std::vector<RelaxationLoad>& loads,
                                       const std::vector<int>& wanted, WorkMeter& work,
                                       Cost& cost) {
  const int m = static_cast<int>(wanted.size());
  std::vector<int> left = wanted, plan;
  cost = 0;
  while (std::any_of(left.begin(), left.end(), [](int n) { return n > 0; })) {
    // The loads that fit what is left; the fullest of each kind alone first.
    std::vector<int> fitting(m, -1);
    std::vector<int> others;
    for (int j = 0; j < static_cast<int>(loads.size()); ++j) {
      const RelaxationLoad& c = loads[j];
      int kinds = 0, kind = -1;
      bool fits = true;
      for (int k = 0; k < m && fits; ++k) {
        fits = c.counts[k] <= left[k];
        if (c.counts[k] > 0) ++kinds, kind = k;
      }
      if (!fits) continue;
      if (kinds == 1 && (fitting[kind] < 0 || c.counts[kind] > loads[fitting[kind]].counts[kind]))
        fitting[kind] = j;
      others.push_back(j);
    }
    if (!work.Spend(static_cast<long long>(loads.size()) * m)) return {};
    std::vector<LpColumn> lpColumns;
    std::vector<int> index;
    std::vector<double> demand;
    std::vector<int> row(m, -1);  // kinds still wanted, as the program's rows
    for (int k = 0; k < m; ++k)
      if (left[k] > 0) {
        if (fitting[k] < 0) return {};
        row[k] = static_cast<int>(demand.size());
        demand.push_back(left[k]);
      }
    auto add = [&](int j) {
      LpColumn column;
      for (int k = 0; k < m; ++k)
        if (row[k] >= 0) column.counts.push_back(loads[j].counts[k]);
      column.cost = static_cast<double>(loads[j].cost);
      lpColumns.push_back(std::move(column));
      index.push_back(j);
    };
    for (int k = 0; k < m; ++k)
      if (row[k] >= 0) add(fitting[k]);
    for (int j : others) add(j);
    CoveringLp lp(demand);
    lp.Solve(lpColumns, work);
    if (work.Spent()) return {};
    int largest = -1;
    bool cut = false;
    for (std::size_t i = 0; i < lp.Basis().size(); ++i) {
      if (lp.Basis()[i] < 0) continue;
      const int j = index[lp.Basis()[i]];
      if (largest < 0 || lp.Values()[i] > lp.Values()[largest]) largest = static_cast<int>(i);
      for (int n = static_cast<int>(std::floor(lp.Values()[i] + 1e-9)); n > 0; --n) {
        bool fits = true;
        for (int k = 0; k < m; ++k) fits = fits && loads[j].counts[k] <= left[k];
        if (!fits) break;
        for (int k = 0; k < m; ++k) left[k] -= loads[j].counts[k];
        plan.push_back(j);
        cost += loads[j].cost;
        cut = true;
      }
    }
    if (!cut) {
      if (largest < 0) return {};
      const int j = index[lp.Basis()[largest]];
      for (int k = 0; k < m; ++k) left[k] -= loads[j].counts[k];
      plan.push_back(j);
      cost += loads[j].cost;
    }
  }
  return plan;
}

}  // namespace tavolux
