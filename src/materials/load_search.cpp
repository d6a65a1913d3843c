#include "materials/load_search.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <numeric>
#include <unordered_map>

#include "materials/covering_lp.h"
#include "materials/rounded_loads.h"

namespace tavolux {

namespace {

using Key = std::uint64_t;

constexpr double kUnreached = std::numeric_limits<double>::infinity();
constexpr std::size_t kMaxAnswers = 2'000'000;
constexpr std::size_t kMaxBoardLoads = 250'000;
constexpr int kMaxKinds = 16;
// Dual bounds are rounded up to whole thousandths after allowing this much
// for the simplex's tolerance.
constexpr double kBoundSlack = 0.5;
// The work of one node (a look-up and an insertion in the answers kept) and
// of one load tried at a node, in steps of the inner loops.
constexpr long long kNodeSteps = 400;
constexpr long long kLoadTriedSteps = 16;
// The most loads the relaxation is rounded over, solved again for each rest.
constexpr std::size_t kMostDivedLoads = 20'000;
// The most loads the integer program over them is solved for.
constexpr std::size_t kMostProgramLoads = 3'000;

struct KeyField {
  int shift = 0;
  int bits = 0;
  [[nodiscard]] int Of(Key key) const {
    return static_cast<int>((key >> shift) & ((Key{1} << bits) - 1));
  }
};

// One board load: a multiset of pieces, the shortest row holding it, and the
// stock length it is cut from.
struct Column {
  Key key = 0;
  std::vector<std::uint8_t> counts;
  double end = 0;     // in, far end of the shortest row, from the board's start
  int lastState = 0;  // state of the last piece of that row
  int stock = -1;     // cheapest stock that holds it
  Cost cost = 0;
  Key extendable = 0;  // the count bits of each kind one more of which still fits this stock
  double offcut = 0;
  double dualValue = 0;  // what the relaxation's duals price its pieces at
  double fill = 0;       // in, the least board length its pieces fill
};

class Search {
 public:
  Search(const BoardRows& rows, WorkMeter& work) : rows_(rows), work_(work) {}
  LoadSearchResult Run(Cost incumbentCost, int incumbentBoards, double incumbentOffcut,
                       Cost enough);

 private:
  struct Answer {
    Cost cost = kNoCost;
    int boards = 0;
    double offcut = 0;  // longest single offcut
    int column = -1;    // the first board's load
  };
  void SetUpKeys();
  void EnumerateLoads();
  void MakeColumns();
  double Relax();
  Answer Solve(Key demand, double bound, double fill);
  [[nodiscard]] int FewestBoards(double fill) const;
  StockBoard LayOut(int column) const;

  const BoardRows& rows_;
  WorkMeter& work_;
  std::vector<KeyField> fields_;
  Key guard_ = 0;  // the bit above each kind's count in a key
  std::unordered_map<Key, std::size_t> loadIndex_;
  std::vector<Key> loadKeys_;
  std::vector<double> rowStart_;  // loads x states: origin of the last piece
  std::vector<std::int8_t> previous_;
  std::vector<Column> columns_;
  std::vector<double> duals_;
  std::vector<std::vector<int>> searchOrder_;  // per kind: the loads holding it, best first
  std::unordered_map<Key, Answer> answers_;
  // The least sum of stock prices at or above a cost, in steps of their
  // greatest common divisor, for costs up to the incumbent's.
  [[nodiscard]] Cost PriceSumAtLeast(Cost cost) const;
  Cost priceUnit_ = 0;
  std::vector<Cost> nextSum_;  // per unit: the least reachable sum at or above it, in units
  long long nodes_ = 0;
  bool stopped_ = false;
  bool complete_ = true;
};

void Search::SetUpKeys() {
  int shift = 0;
  for (int k = 0; k < rows_.Kinds(); ++k) {
    KeyField field{shift,
                   static_cast<int>(std::bit_width(static_cast<unsigned>(rows_.Kind(k).count)))};
    guard_ |= Key{1} << (shift + field.bits);
    shift += field.bits + 1;
    fields_.push_back(field);
  }
}

// Breadth first over the number of pieces: a load's rows extend the rows of
// the loads one piece smaller, so each is reached with its shortest row.
void Search::EnumerateLoads() {
  const int states = rows_.States();
  const double limit = rows_.Limit();
  std::vector<std::size_t> layer;
  auto loadOf = [&](Key key) {
    auto [it, added] = loadIndex_.try_emplace(key, loadKeys_.size());
    if (added) {
      loadKeys_.push_back(key);
      rowStart_.resize(rowStart_.size() + states, kUnreached);
      previous_.resize(previous_.size() + states, -1);
      layer.push_back(it->second);
    }
    return it->second;
  };
  for (int k = 0; k < rows_.Kinds(); ++k)
    for (int t = rows_.Kind(k).firstState; t < rows_.Kind(k).firstState + rows_.StatesOf(k); ++t)
      if (rows_.Saw().trim + rows_.FarEnd(t) <= limit)
        rowStart_[loadOf(Key{1} << fields_[k].shift) * states + t] = rows_.Saw().trim;
  std::vector<std::size_t> current;
  while (!layer.empty()) {
    current.swap(layer);
    layer.clear();
    for (const std::size_t load : current) {
      if (loadKeys_.size() > kMaxBoardLoads || !work_.Spend(states)) {
        complete_ = false;
        return;
      }
      const Key key = loadKeys_[load];
      for (int k = 0; k < rows_.Kinds(); ++k) {
        if (fields_[k].Of(key) >= rows_.Kind(k).count) continue;
        const Key next = key + (Key{1} << fields_[k].shift);
        for (int t = rows_.Kind(k).firstState; t < rows_.Kind(k).firstState + rows_.StatesOf(k);
             ++t) {
          work_.Spend(states);
          double best = kUnreached;
          int from = -1;
          for (int s = 0; s < states; ++s) {
            const double start = rowStart_[load * states + s];
            if (start == kUnreached) continue;
            const double x = start + rows_.Step(s, t);
            if (x < best) {
              best = x;
              from = s;
            }
          }
          if (from < 0 || best + rows_.FarEnd(t) > limit) continue;
          const std::size_t target = loadOf(next);
          double& slot = rowStart_[target * states + t];
          if (best < slot) {
            slot = best;
            previous_[target * states + t] = static_cast<std::int8_t>(from);
          }
        }
      }
    }
  }
}

void Search::MakeColumns() {
  const int m = rows_.Kinds();
  const int states = rows_.States();
  columns_.reserve(loadKeys_.size());
  for (std::size_t load = 0; load < loadKeys_.size(); ++load) {
    Column c;
    c.key = loadKeys_[load];
    c.end = kUnreached;
    for (int t = 0; t < states; ++t) {
      const double start = rowStart_[load * states + t];
      if (start == kUnreached) continue;
      if (start + rows_.FarEnd(t) < c.end) {
        c.end = start + rows_.FarEnd(t);
        c.lastState = t;
      }
    }
    c.stock = rows_.StockFor(c.end);
    if (c.stock < 0) continue;
    c.cost = rows_.CostOf(c.stock);
    c.offcut = rows_.OffcutOf(c.stock, c.end);
    c.counts.resize(m);
    for (int k = 0; k < m; ++k) c.counts[k] = static_cast<std::uint8_t>(fields_[k].Of(c.key));
    columns_.push_back(std::move(c));
  }
  // Which one-piece-larger loads still fit the same stock length.
  std::unordered_map<Key, double> endOf;
  for (const Column& c : columns_) endOf.emplace(c.key, c.end);
  for (Column& c : columns_)
    for (int k = 0; k < m; ++k) {
      if (c.counts[k] >= rows_.Kind(k).count) continue;
      auto it = endOf.find(c.key + (Key{1} << fields_[k].shift));
      if (it != endOf.end() &&
          it->second <= rows_.Stock()[c.stock].length - rows_.Saw().trim + kLengthTolerance)
        c.extendable |= ((Key{1} << fields_[k].bits) - 1) << fields_[k].shift;
    }
}

// The relaxation over the loads found, started from the fullest load of each
// kind alone; its duals, scaled to be feasible for every load found, price
// the search's bounds.  Its value bounds every plan when every load was found.
double Search::Relax() {
  const int m = rows_.Kinds();
  std::vector<LpColumn> lpColumns(m);
  for (const Column& c : columns_) {
    int kinds = 0, kind = -1;
    for (int k = 0; k < m; ++k)
      if (c.counts[k] > 0) ++kinds, kind = k;
    if (kinds == 1 &&
        (lpColumns[kind].counts.empty() || c.counts[kind] > lpColumns[kind].counts[kind]))
      lpColumns[kind] = {c.counts, static_cast<double>(c.cost)};
  }
  for (const Column& c : columns_) lpColumns.push_back({c.counts, static_cast<double>(c.cost)});
  std::vector<double> demand(m);
  for (int k = 0; k < m; ++k) demand[k] = rows_.Kind(k).count;
  CoveringLp lp(demand);
  lp.Solve(lpColumns, work_);
  duals_ = lp.Duals();
  double ratio = 0;
  for (const Column& c : columns_) {
    double value = 0;
    for (int k = 0; k < m; ++k) value += duals_[k] * c.counts[k];
    ratio = std::max(ratio, value / std::max(1.0, static_cast<double>(c.cost)));
  }
  if (ratio > 1)
    for (double& y : duals_) y /= ratio;
  return ScaledDualBound(duals_, demand, 1);
}

// The best plan for what is still wanted, depth first with every answer
// kept: each board of a plan is chosen in turn to hold the longest kind still
// wanted, from the loads that fit what is wanted and cannot take one more
// wanted piece on the same stock; a load is skipped when the duals show it
// cannot beat the best answer found for this demand.
int Search::FewestBoards(double fill) const {
  return std::max(1, static_cast<int>(std::ceil(fill / rows_.Usable() - 1e-9)));
}

Search::Answer Search::Solve(Key demand, double bound, double fill) {
  if (demand == 0) return {0, 0, 0, -1};
  if (auto it = answers_.find(demand); it != answers_.end()) return it->second;
  Answer best;
  ++nodes_;
  if (stopped_ || !work_.Spend(kNodeSteps) || answers_.size() >= kMaxAnswers) {
    stopped_ = true;
    return best;
  }
  int first = 0;
  while (fields_[first].Of(demand) == 0) ++first;
  for (int j : searchOrder_[first]) {
    const Column& c = columns_[j];
    work_.Spend(kLoadTriedSteps);
    // The loads come by reduced cost, so no later one can do better either.
    const Cost least =
        c.cost + PriceSumAtLeast(static_cast<Cost>(std::ceil(bound - c.dualValue - kBoundSlack)));
    if (least > best.cost) break;
    // Field by field, the guard bits survive the subtraction where the load
    // wants no more than the demand; what is left is still wanted.
    const Key left = (demand | guard_) - c.key;
    if ((left & guard_) != guard_ || (left & c.extendable) != 0) continue;
    if (least == best.cost && 1 + FewestBoards(fill - c.fill) >= best.boards) continue;
    const Answer rest = Solve(demand - c.key, bound - c.dualValue, fill - c.fill);
    if (rest.cost == kNoCost) {
      if (stopped_) break;
      continue;
    }
    const Answer plan{c.cost + rest.cost, rest.boards + 1, std::max(c.offcut, rest.offcut), j};
    if (plan.cost < best.cost || (plan.cost == best.cost && plan.boards < best.boards) ||
        (plan.cost == best.cost && plan.boards == best.boards && plan.offcut > best.offcut))
      best = plan;
    if (stopped_) break;
  }
  answers_[demand] = best;
  return best;
}

StockBoard Search::LayOut(int column) const {
  const Column& c = columns_[column];
  std::vector<int> states;
  Key key = c.key;
  int state = c.lastState;
  while (state >= 0) {
    states.push_back(state);
    const std::size_t load = loadIndex_.at(key);
    const int from = previous_[load * rows_.States() + state];
    key -= Key{1} << fields_[rows_.KindOf(state)].shift;
    state = from;
  }
  std::reverse(states.begin(), states.end());
  return rows_.LayOut(states, c.stock);
}

Cost Search::PriceSumAtLeast(Cost cost) const {
  if (cost <= 0) return 0;
  if (priceUnit_ <= 0) return cost;
  const Cost unit = (cost + priceUnit_ - 1) / priceUnit_;
  if (unit >= static_cast<Cost>(nextSum_.size())) return cost;
  return nextSum_[unit] * priceUnit_;
}

LoadSearchResult Search::Run(Cost incumbentCost, int incumbentBoards, double incumbentOffcut,
                             Cost enough) {
  LoadSearchResult result;
  // The sums of stock prices reachable up to the incumbent's price: the rest
  // of any plan costs one of them.
  constexpr Cost kMostUnits = 1'000'000;
  for (int j = 0; j < static_cast<int>(rows_.Stock().size()); ++j)
    priceUnit_ = std::gcd(priceUnit_, rows_.CostOf(j));
  if (priceUnit_ > 0 && incumbentCost != kNoCost && incumbentCost / priceUnit_ < kMostUnits) {
    const Cost units = incumbentCost / priceUnit_ + 1;
    std::vector<bool> reached(units + 1, false);
    reached[0] = true;
    for (Cost u = 1; u <= units; ++u)
      for (int j = 0; j < static_cast<int>(rows_.Stock().size()) && !reached[u]; ++j) {
        const Cost price = rows_.CostOf(j) / priceUnit_;
        reached[u] = price > 0 && price <= u && reached[u - price];
      }
    nextSum_.assign(units + 1, units + 1);
    for (Cost u = units; u >= 0; --u)
      nextSum_[u] = reached[u] ? u : (u < units ? nextSum_[u + 1] : units + 1);
    work_.Spend(units * static_cast<Cost>(rows_.Stock().size()));
  }
  SetUpKeys();
  EnumerateLoads();
  MakeColumns();
  result.complete = complete_;
  result.loads = static_cast<long long>(columns_.size());
  const double relaxation = Relax();
  if (complete_) result.bound = relaxation;

  const int m = rows_.Kinds();
  std::vector<int> order(columns_.size());
  std::iota(order.begin(), order.end(), 0);
  std::vector<double> reduced(columns_.size());
  for (std::size_t j = 0; j < columns_.size(); ++j) {
    Column& c = columns_[j];
    for (int k = 0; k < m; ++k) {
      c.dualValue += duals_[k] * c.counts[k];
      c.fill += rows_.Kind(k).fill * c.counts[k];
    }
    reduced[j] = static_cast<double>(c.cost) - c.dualValue;
  }
  std::stable_sort(order.begin(), order.end(),
                   [&](int a, int b) { return reduced[a] < reduced[b]; });
  searchOrder_.resize(m);
  for (int j : order)
    for (int k = 0; k < m; ++k)
      if (columns_[j].counts[k] > 0) {
        searchOrder_[k].push_back(j);
        break;
      }

  Key demand = 0;
  double bound = 0, fill = 0;
  for (int k = 0; k < m; ++k) {
    demand |= static_cast<Key>(rows_.Kind(k).count) << fields_[k].shift;
    bound += duals_[k] * rows_.Kind(k).count;
    fill += rows_.Kind(k).fill * rows_.Kind(k).count;
  }
  // A plan rounded from the relaxation first: at the price that is enough
  // (no plan costs less), it ends the search.
  Cost divedCost = kNoCost;
  std::vector<int> dived;
  auto divedResult = [&] {
    result.cost = divedCost;
    result.boardCount = static_cast<int>(dived.size());
    for (int j : dived) result.boards.push_back(LayOut(j));
    return result;
  };
  if (complete_ && columns_.size() <= kMostDivedLoads) {
    std::vector<RelaxationLoad> loads;
    for (const Column& c : columns_) loads.push_back({c.counts, c.cost});
    std::vector<int> wanted;
    for (int k = 0; k < m; ++k) wanted.push_back(rows_.Kind(k).count);
    dived = RoundedRelaxationPlan(loads, wanted, work_, divedCost);
    if (dived.empty() || divedCost >= incumbentCost) divedCost = kNoCost;
    if (divedCost <= enough) return divedResult();
    // Few loads: the integer program over them, with half the work left.
    const Cost below = std::min(incumbentCost, divedCost);
    if (columns_.size() <= kMostProgramLoads && below > enough) {
      WorkMeter programWork(work_.Left() / 2);
      LoadProgramResult program = LoadProgramPlan(rows_, loads, wanted, below, enough, programWork);
      work_.Spend(programWork.Used());
      if (program.cost < below) {
        dived = std::move(program.plan);
        divedCost = program.cost;
      }
      if (program.proved) {
        result.exhausted = true;
        return divedCost < incumbentCost ? divedResult() : result;
      }
    }
  }
  const Answer found = Solve(demand, bound, fill);
  result.nodes = nodes_;
  result.exhausted = complete_ && !stopped_;
  if (divedCost != kNoCost && (found.cost == kNoCost || divedCost < found.cost))
    return divedResult();
  const bool improves = found.cost != kNoCost &&
                        (found.cost < incumbentCost ||
                         (found.cost == incumbentCost &&
                          (found.boards < incumbentBoards ||
                           (found.boards == incumbentBoards && found.offcut > incumbentOffcut))));
  if (!improves) return result;
  result.cost = found.cost;
  result.boardCount = found.boards;
  for (Answer step = found; step.column >= 0;) {
    const Column& c = columns_[step.column];
    result.boards.push_back(LayOut(step.column));
    demand -= c.key;
    bound -= c.dualValue;
    fill -= c.fill;
    step = Solve(demand, bound, fill);
  }
  return result;
}

}  // namespace

bool LoadSearchFits(const BoardRows& rows) {
  if (rows.Kinds() > kMaxKinds) return false;
  int bits = 0;
  for (int k = 0; k < rows.Kinds(); ++k)
    bits += std::bit_width(static_cast<unsigned>(rows.Kind(k).count)) + 1;
  return bits <= 64;
}

LoadSearchResult SearchLoads(const BoardRows& rows, Cost incumbentCost, int incumbentBoards,
                             double incumbentOffcut, Cost enough, WorkMeter& work) {
  Search search(rows, work);
  return search.Run(incumbentCost, incumbentBoards, incumbentOffcut, enough);
}

}  // namespace tavolux
