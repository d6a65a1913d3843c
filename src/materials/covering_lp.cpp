#include "materials/covering_lp.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tavolux {

namespace {

constexpr double kReducedCostTolerance = 1e-7;
constexpr double kPivotTolerance = 1e-12;
constexpr int kMaxIterations = 20000;

}  // namespace

CoveringLp::CoveringLp(std::vector<double> demand)
    : demand_(std::move(demand)), m_(static_cast<int>(demand_.size())) {}

void CoveringLp::ComputeDuals(const std::vector<LpColumn>& columns) {
  raw_.assign(m_, 0);
  for (int i = 0; i < m_; ++i) {
    const double cb = basis_[i] >= 0 ? columns[basis_[i]].cost : 0;
    if (cb == 0) continue;
    for (int k = 0; k < m_; ++k) raw_[k] += cb * inverse_[i * m_ + k];
  }
  duals_.resize(m_);
  for (int k = 0; k < m_; ++k) duals_[k] = std::max(0.0, raw_[k]);
}

bool CoveringLp::Solve(const std::vector<LpColumn>& columns, WorkMeter& work) {
  const int m = m_;
  if (!started_) {
    basis_.resize(m);
    inverse_.assign(static_cast<std::size_t>(m) * m, 0);
    x_.resize(m);
    for (int k = 0; k < m; ++k) {
      basis_[k] = k;
      inverse_[k * m + k] = 1.0 / columns[k].counts[k];
      x_[k] = demand_[k] * inverse_[k * m + k];
    }
    started_ = true;
  }
  std::vector<double> u(m), entering(m);
  for (int iteration = 0; iteration < kMaxIterations; ++iteration) {
    ComputeDuals(columns);
    if (!work.Spend(static_cast<long long>(columns.size()) * m + m * m)) return false;
    int in = 0;
    bool found = false;
    double least = -kReducedCostTolerance;
    for (int j = 0; j < static_cast<int>(columns.size()); ++j) {
      const LpColumn& c = columns[j];
      double reduced = c.cost;
      for (int k = 0; k < m; ++k) reduced -= raw_[k] * c.counts[k];
      const double perUnit = reduced / std::max(1.0, c.cost);
      if (perUnit < least) {
        least = perUnit;
        in = j;
        found = true;
      }
    }
    for (int k = 0; k < m; ++k)
      if (raw_[k] < least) {  // a surplus prices at minus its row's dual
        least = raw_[k];
        in = -1 - k;
        found = true;
      }
    if (!found) {
      ComputeDuals(columns);
      return true;
    }
    for (int k = 0; k < m; ++k)
      entering[k] = in >= 0 ? columns[in].counts[k] : (k == -1 - in ? -1.0 : 0.0);
    for (int i = 0; i < m; ++i) {
      u[i] = 0;
      for (int k = 0; k < m; ++k) u[i] += inverse_[i * m + k] * entering[k];
    }
    int leaving = -1;
    double step = std::numeric_limits<double>::infinity();
    for (int i = 0; i < m; ++i) {
      if (u[i] <= kPivotTolerance) continue;
      const double ratio = x_[i] / u[i];
      if (ratio < step - kPivotTolerance) {
        step = ratio;
        leaving = i;
      }
    }
    if (leaving < 0) return false;  // unbounded: cannot happen with costs >= 0
    const double pivot = u[leaving];
    for (int k = 0; k < m; ++k) inverse_[leaving * m + k] /= pivot;
    x_[leaving] /= pivot;
    for (int i = 0; i < m; ++i) {
      if (i == leaving || u[i] == 0) continue;
      for (int k = 0; k < m; ++k) inverse_[i * m + k] -= u[i] * inverse_[leaving * m + k];
      x_[i] = std::max(0.0, x_[i] - u[i] * x_[leaving]);
    }
    basis_[leaving] = in;
  }
  return false;
}

double ScaledDualBound(const std::vector<double>& duals, const std::vector<double>& demand,
                       double bestRatio) {
  if (bestRatio <= 0) return 0;
  double value = 0;
  for (std::size_t k = 0; k < duals.size(); ++k) value += duals[k] * demand[k];
  return value / bestRatio;
}

}  // namespace tavolux
