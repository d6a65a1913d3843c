#include "materials/chosen_boards.h"

#include <algorithm>
#include <numeric>

namespace tavolux {

namespace {

constexpr int kMostBoards = 12;
constexpr std::size_t kMostSets = 20000;

struct BoardSet {
  std::vector<int> stocks;  // longest first
  Cost cost = 0;
};

struct Bin {
  int stock = 0;
  double limit = 0;  // the farthest its row may end
  std::vector<int> states;
  double lastStart = 0;
  double end = 0;
};

// Every set of at most kMostBoards boards, longest stock first, priced below
// `below` whose usable length holds `fill`.
void Sets(const BoardRows& rows, const std::vector<int>& order, std::size_t next, BoardSet& set,
          double usable, double fill, Cost below, std::vector<BoardSet>& sets) {
  if (sets.size() >= kMostSets) return;
  if (usable + kLengthTolerance >= fill) sets.push_back(set);
  if (set.stocks.size() >= static_cast<std::size_t>(kMostBoards)) return;
  for (std::size_t i = next; i < order.size(); ++i) {
    const int j = order[i];
    if (set.cost + rows.CostOf(j) >= below) continue;
    set.stocks.push_back(j);
    set.cost += rows.CostOf(j);
    Sets(rows, order, i, set, usable + rows.Stock()[j].length - 2 * rows.Saw().trim, fill, below,
         sets);
    set.cost -= rows.CostOf(j);
    set.stocks.pop_back();
  }
}

// Decreasing into the set's boards: each piece on the board it leaves the
// least room on (best fit), or on the first board it fits, in its state that
// leaves the most room (first fit).
bool Pack(const BoardRows& rows, const std::vector<int>& counts, const BoardSet& set, bool bestFit,
          std::vector<Bin>& bins, WorkMeter& work) {
  bins.clear();
  for (int j : set.stocks)
    bins.push_back({j, rows.Stock()[j].length - rows.Saw().trim + kLengthTolerance, {}, 0, 0});
  for (int k = 0; k < rows.Kinds(); ++k) {
    const int first = rows.Kind(k).firstState;
    for (int n = 0; n < counts[k]; ++n) {
      if (!work.Spend(static_cast<long long>(bins.size()) * rows.StatesOf(k))) return false;
      int bestBin = -1, bestState = -1;
      double bestStart = 0, bestEnd = 0, bestRoom = 0;
      for (int b = 0; b < static_cast<int>(bins.size()); ++b)
        for (int t = first; t < first + rows.StatesOf(k); ++t) {
          const Bin& bin = bins[b];
          const double start = bin.states.empty() ? rows.Saw().trim
                                                  : bin.lastStart + rows.Step(bin.states.back(), t);
          const double end = start + rows.FarEnd(t);
          if (end > bin.limit) continue;
          if (bestBin < 0 ||
              (bestFit ? bin.limit - end < bestRoom : b == bestBin && bin.limit - end > bestRoom)) {
            bestBin = b;
            bestState = t;
            bestStart = start;
            bestEnd = end;
            bestRoom = bin.limit - end;
          }
        }
      if (bestBin < 0) return false;
      bins[bestBin].states.push_back(bestState);
      bins[bestBin].lastStart = bestStart;
      bins[bestBin].end = bestEnd;
    }
  }
  return true;
}

}  // namespace

std::vector<StockBoard> ChosenBoardsPlan(const BoardRows& rows, const std::vector<int>& counts,
                                         Cost from, Cost below, WorkMeter& work) {
  std::vector<int> order(rows.Stock().size());
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(),
                   [&](int a, int b) { return rows.Stock()[a].length > rows.Stock()[b].length; });
  double fill = 0;
  for (int k = 0; k < rows.Kinds(); ++k) fill += counts[k] * rows.Kind(k).fill;
  std::vector<BoardSet> sets;
  BoardSet set;
  Sets(rows, order, 0, set, 0, fill, below, sets);
  std::erase_if(sets, [&](const BoardSet& s) { return s.cost < from || s.stocks.empty(); });
  std::stable_sort(sets.begin(), sets.end(), [](const BoardSet& a, const BoardSet& b) {
    return a.cost != b.cost ? a.cost < b.cost : a.stocks.size() < b.stocks.size();
  });
  std::vector<Bin> bins;
  for (const BoardSet& s : sets) {
    if (work.Spent()) break;
    if (!Pack(rows, counts, s, true, bins, work) && !Pack(rows, counts, s, false, bins, work))
      continue;
    std::vector<StockBoard> boards;
    for (const Bin& bin : bins)
      if (!bin.states.empty()) boards.push_back(rows.LayOut(bin.states, rows.StockFor(bin.end)));
    return boards;
  }
  return {};
}

}  // namespace tavolux
