#include "materials/rounded_loads.h"

#include <algorithm>
#include <cmath>

#include "materials/covering_lp.h"
#include "materials/stock_bound.h"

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

namespace {

constexpr double kBoundSlack = 0.5;  // thousandths, for the simplex's tolerance
constexpr double kMostBoards = 4096;
constexpr double kIntegral = 1e-6;

class LoadProgram {
 public:
  LoadProgram(const BoardRows& rows, const std::vector<RelaxationLoad>& loads, Cost below,
              Cost enough, WorkMeter& work)
      : rows_(rows), loads_(loads), enough_(enough), work_(work), barred_(loads.size(), false) {
    best_.cost = below;
    // A piece of a kind alone at more than any plan of fewer than
    // kMostBoards boards costs starts every relaxation, so that it always has
    // a solution; one that takes it has no plan of the loads left.
    Cost dearest = 1;
    for (const RelaxationLoad& load : loads) dearest = std::max(dearest, load.cost);
    startingPrice_ = static_cast<double>(dearest) * kMostBoards;
  }

  LoadProgramResult Run(std::vector<int> wanted) {
    Explore(wanted, 0);
    best_.proved = (!stopped_ && !unsure_) || best_.cost <= enough_;
    if (best_.plan.empty()) best_.cost = kNoCost;
    return best_;
  }

 private:
  void Explore(std::vector<int>& left, Cost spent) {
    if (stopped_) return;
    const int m = static_cast<int>(left.size());
    if (std::all_of(left.begin(), left.end(), [](int n) { return n == 0; })) {
      if (spent < best_.cost) {
        best_.cost = spent;
        best_.plan = path_;
        stopped_ = spent <= enough_;
      }
      return;
    }
    std::vector<double> demand;
    std::vector<int> row(m, -1);
    for (int k = 0; k < m; ++k)
      if (left[k] > 0) {
        row[k] = static_cast<int>(demand.size());
        demand.push_back(left[k]);
      }
    std::vector<LpColumn> columns;
    std::vector<int> index;
    // Each kind's fullest load of it alone that is left starts the
    // relaxation; where none is, a piece of it at more than any plan costs.
    std::vector<int> alone(m, -1);
    for (int j = 0; j < static_cast<int>(loads_.size()); ++j) {
      if (barred_[j]) continue;
      int kinds = 0, kind = -1;
      for (int k = 0; k < m; ++k)
        if (loads_[j].counts[k] > 0) ++kinds, kind = k;
      if (kinds == 1 && loads_[j].counts[kind] <= left[kind] &&
          (alone[kind] < 0 || loads_[j].counts[kind] > loads_[alone[kind]].counts[kind]))
        alone[kind] = j;
    }
    for (int k = 0; k < m; ++k)
      if (row[k] >= 0) {
        LpColumn start;
        start.counts.assign(demand.size(), 0);
        start.counts[row[k]] = alone[k] < 0 ? 1 : loads_[alone[k]].counts[k];
        start.cost = alone[k] < 0 ? startingPrice_ : static_cast<double>(loads_[alone[k]].cost);
        columns.push_back(std::move(start));
        index.push_back(alone[k]);
      }
    for (int j = 0; j < static_cast<int>(loads_.size()); ++j) {
      if (barred_[j]) continue;
      bool fits = true, holds = false;
      for (int k = 0; k < m && fits; ++k) {
        fits = loads_[j].counts[k] <= left[k];
        holds = holds || loads_[j].counts[k] > 0;
      }
      if (!fits || !holds) continue;
      LpColumn column;
      for (int k = 0; k < m; ++k)
        if (row[k] >= 0) column.counts.push_back(loads_[j].counts[k]);
      column.cost = static_cast<double>(loads_[j].cost);
      columns.push_back(std::move(column));
      index.push_back(j);
    }
    if (!work_.Spend(static_cast<long long>(loads_.size()) * m)) {
      stopped_ = true;
      return;
    }
    CoveringLp lp(demand);
    if (!lp.Solve(columns, work_)) {
      // Out of work, or the simplex went round without end: the node is left
      // unexplored, and the search proves nothing.
      stopped_ = work_.Spent();
      unsure_ = true;
      return;
    }
    double value = 0;
    int largest = -1;
    bool integral = true;
    for (std::size_t i = 0; i < lp.Basis().size(); ++i) {
      if (lp.Basis()[i] < 0) continue;
      const double x = lp.Values()[i];
      value += columns[lp.Basis()[i]].cost * x;
      if (x <= kIntegral) continue;
      if (index[lp.Basis()[i]] < 0) return;  // no plan of the loads left
      integral = integral && std::abs(x - std::round(x)) <= kIntegral;
      if (largest < 0 || x > lp.Values()[largest]) largest = static_cast<int>(i);
    }
    if (spent + RoundUpToPrices(std::max(0.0, value - kBoundSlack), rows_) >= best_.cost) return;
    if (largest < 0) return;
    const int j = index[lp.Basis()[largest]];
    if (integral) {
      // The relaxation's own plan, where it cuts exactly what is left, is the
      // best of this node.
      std::vector<int> cut(m, 0);
      std::vector<int> taken;
      for (std::size_t i = 0; i < lp.Basis().size(); ++i) {
        if (lp.Basis()[i] < 0 || lp.Values()[i] <= kIntegral) continue;
        const int load = index[lp.Basis()[i]];
        for (long n = std::lround(lp.Values()[i]); n > 0; --n) {
          taken.push_back(load);
          for (int k = 0; k < m; ++k) cut[k] += loads_[load].counts[k];
        }
      }
      if (cut == left) {
        Cost cost = spent;
        for (int load : taken) cost += loads_[load].cost;
        if (cost < best_.cost) {
          best_.cost = cost;
          best_.plan = path_;
          best_.plan.insert(best_.plan.end(), taken.begin(), taken.end());
          stopped_ = cost <= enough_;
        }
        return;
      }
    }
    // One more of the largest load, or none of it from here on.
    for (int k = 0; k < m; ++k) left[k] -= loads_[j].counts[k];
    path_.push_back(j);
    Explore(left, spent + loads_[j].cost);
    path_.pop_back();
    for (int k = 0; k < m; ++k) left[k] += loads_[j].counts[k];
    if (stopped_) return;
    barred_[j] = true;
    Explore(left, spent);
    barred_[j] = false;
  }

  const BoardRows& rows_;
  const std::vector<RelaxationLoad>& loads_;
  Cost enough_;
  WorkMeter& work_;
  std::vector<bool> barred_;
  std::vector<int> path_;
  LoadProgramResult best_;
  double startingPrice_ = 0;
  bool stopped_ = false;
  bool unsure_ = false;
};

}  // namespace

LoadProgramResult LoadProgramPlan(const BoardRows& rows, const std::vector<RelaxationLoad>& loads,
                                  const std::vector<int>& wanted, Cost below, Cost enough,
                                  WorkMeter& work) {
  LoadProgram program(rows, loads, below, enough, work);
  return program.Run(wanted);
}

}  // namespace tavolux
