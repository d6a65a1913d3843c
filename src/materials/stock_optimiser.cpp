#include "materials/stock_optimiser.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numeric>
#include <unordered_map>

namespace tavolux {

namespace {

using Clock = std::chrono::steady_clock;
using Key = std::uint64_t;
using Cost = long long;  // thousandths of the price unit

constexpr double kUnreached = std::numeric_limits<double>::infinity();
constexpr Cost kNoPlan = std::numeric_limits<Cost>::max();
constexpr std::size_t kMaxAnswers = 2'000'000;
constexpr double kLengthTolerance = 1e-9;  // in
constexpr double kPricePerUnit = 1000;     // prices are compared in thousandths
constexpr double kReducedCostTolerance = 1e-7;
constexpr int kMaxSimplexIterations = 20000;
constexpr std::size_t kMaxBoardLoads = 250'000;
// Dual bounds are rounded up to whole thousandths after allowing this much
// for the simplex's tolerance.
constexpr double kBoundSlack = 0.5;
constexpr int kNodesBetweenClockReads = 16;
constexpr std::size_t kLoadsBetweenClockReads = 64;

struct Kind {
  int demand = 0;  // index into the demands
  int count = 0;
  PieceShape shape;
  int firstState = 0;
  int shift = 0;
  int bits = 0;
};

// One board load: a multiset of pieces, the shortest row holding it, and the
// stock length it is cut from.
struct Column {
  Key key = 0;
  std::vector<std::uint8_t> counts;
  double end = 0;     // in, far end of the shortest row, from the board's start
  int lastState = 0;  // placement of the last piece of that row
  int stock = -1;     // cheapest stock that holds it
  Cost cost = 0;
  Key extendable = 0;  // the count bits of each kind one more of which still fits this stock
  double offcut = 0;
  double dualValue = 0;  // what the relaxation's duals price its pieces at
  double rowLength = 0;  // the least board length its pieces fill
};

class Optimiser {
 public:
  Optimiser(const std::vector<PieceDemand>& demands, const std::vector<StockLength>& stock,
            const SawSettings& saw)
      : demands_(demands), stock_(stock), saw_(saw), deadline_(Clock::now() + saw.budget) {}

  StockPlan Run();

 private:
  bool SetUpKinds();
  bool EnumerateLoads();
  void MakeColumns();
  double SolveRelaxation();
  void FirstFitDecreasing();
  struct Answer {
    Cost cost = kNoPlan;
    int boards = 0;
    double offcut = 0;  // longest single offcut
    int column = -1;    // the first board's load
  };
  Answer Solve(Key demand, double bound, double length);
  bool OutOfTime();
  StockBoard LayOut(int column) const;
  StockBoard LayOutStates(const std::vector<int>& states, int stock) const;
  int StockFor(double end) const;
  double OffcutOf(int stock, double end) const;
  double AreaBound() const;
  int FewestBoards(double rowLength) const;
  Key KeyOf(const std::vector<int>& counts) const;
  double MaxRight(int state) const;

  const std::vector<PieceDemand>& demands_;
  const std::vector<StockLength>& stock_;
  SawSettings saw_;
  Clock::time_point deadline_;

  std::vector<Kind> kinds_;
  Key guard_ = 0;  // the bit above each kind's count in a key
  std::vector<int> stateKind_;
  std::vector<const PlacedShape*> stateShape_;
  std::vector<double> advance_;  // states x states
  int states_ = 0;
  double longestStock_ = 0;
  double usableLength_ = 0;

  std::unordered_map<Key, std::size_t> loadIndex_;
  std::vector<Key> loadKeys_;
  std::vector<double> rowStart_;  // loads x states: origin of the last piece
  std::vector<std::int8_t> previous_;
  std::vector<Column> columns_;
  std::vector<double> duals_;
  std::vector<std::vector<int>> searchOrder_;  // per kind: the loads holding it, best first
  std::vector<double> rowLength_;  // per kind: the board length one piece fills at least

  // The best plan so far: board loads (columns) or, before the search
  // improves on it, the first-fit boards.
  Cost bestCost_ = std::numeric_limits<Cost>::max();
  int bestBoards_ = std::numeric_limits<int>::max();
  double bestOffcut_ = -1;
  std::vector<StockBoard> firstFitBoards_;
  std::unordered_map<Key, Answer> answers_;
  long long nodes_ = 0;
  bool timedOut_ = false;
  bool complete_ = true;  // every board load was found
  bool relaxed_ = false;  // the relaxation reached its optimum
};

Cost PriceCost(double price) { return std::llround(price * kPricePerUnit); }

double Optimiser::MaxRight(int state) const {
  const PlacedShape& s = *stateShape_[state];
  return std::max(s.finish.nearX, s.finish.farX);
}

int Optimiser::StockFor(double end) const {
  int best = -1;
  for (int j = 0; j < static_cast<int>(stock_.size()); ++j) {
    if (stock_[j].length - saw_.trim + kLengthTolerance < end) continue;
    if (best < 0 || PriceCost(stock_[j].price) < PriceCost(stock_[best].price) ||
        (PriceCost(stock_[j].price) == PriceCost(stock_[best].price) &&
         stock_[j].length > stock_[best].length))
      best = j;
  }
  return best;
}

double Optimiser::OffcutOf(int stock, double end) const {
  return std::max(0.0, stock_[stock].length - saw_.trim - end - saw_.kerf);
}

Key Optimiser::KeyOf(const std::vector<int>& counts) const {
  Key key = 0;
  for (std::size_t k = 0; k < kinds_.size(); ++k)
    key |= static_cast<Key>(counts[k]) << kinds_[k].shift;
  return key;
}

bool Optimiser::SetUpKinds() {
  int shift = 0;
  for (int i = 0; i < static_cast<int>(demands_.size()); ++i) {
    if (demands_[i].count <= 0) continue;
    Kind kind;
    kind.demand = i;
    kind.count = demands_[i].count;
    kind.shape = ShapeOf(*demands_[i].piece, demands_[i].index, saw_.squareEnds);
    kinds_.push_back(std::move(kind));
  }
  // Longest pieces first: the search places them first.
  std::stable_sort(kinds_.begin(), kinds_.end(), [](const Kind& a, const Kind& b) {
    return a.shape.placements[0].extent > b.shape.placements[0].extent;
  });
  if (kinds_.size() > 16) return false;
  for (Kind& kind : kinds_) {
    kind.bits = std::bit_width(static_cast<unsigned>(kind.count));
    kind.shift = shift;
    guard_ |= Key{1} << (shift + kind.bits);
    shift += kind.bits + 1;
    kind.firstState = states_;
    for (const PlacedShape& p : kind.shape.placements) {
      stateKind_.push_back(static_cast<int>(&kind - kinds_.data()));
      stateShape_.push_back(&p);
      ++states_;
    }
  }
  if (shift > 64) return false;
  advance_.assign(static_cast<std::size_t>(states_) * states_, 0);
  for (int s = 0; s < states_; ++s)
    for (int t = 0; t < states_; ++t)
      advance_[s * states_ + t] =
          Advance(*stateShape_[s], *stateShape_[t], kinds_[stateKind_[t]].shape.width, saw_.kerf);
  return true;
}

// Breadth first over the number of pieces: a load's rows extend the rows of
// the loads one piece smaller, so each is reached with its shortest row.
bool Optimiser::EnumerateLoads() {
  const double limit = longestStock_ - saw_.trim + kLengthTolerance;
  std::vector<std::size_t> layer;
  auto loadOf = [&](Key key) {
    auto [it, added] = loadIndex_.try_emplace(key, loadKeys_.size());
    if (added) {
      loadKeys_.push_back(key);
      rowStart_.resize(rowStart_.size() + states_, kUnreached);
      previous_.resize(previous_.size() + states_, -1);
      layer.push_back(it->second);
    }
    return it->second;
  };
  for (std::size_t k = 0; k < kinds_.size(); ++k) {
    const Kind& kind = kinds_[k];
    bool fits = false;
    for (int t = kind.firstState;
         t < kind.firstState + static_cast<int>(kind.shape.placements.size()); ++t) {
      if (saw_.trim + MaxRight(t) > limit) continue;
      const std::size_t load = loadOf(Key{1} << kind.shift);
      rowStart_[load * states_ + t] = saw_.trim;
      fits = true;
    }
    if (!fits) return false;
  }
  std::vector<std::size_t> current;
  while (!layer.empty()) {
    if (Clock::now() > deadline_) {
      complete_ = false;
      return true;
    }
    current.swap(layer);
    layer.clear();
    for (std::size_t n = 0; n < current.size(); ++n) {
      const std::size_t load = current[n];
      if (n % kLoadsBetweenClockReads == 0 && Clock::now() > deadline_) {
        complete_ = false;
        return true;
      }
      if (loadKeys_.size() > kMaxBoardLoads) {
        complete_ = false;
        return true;
      }
      const Key key = loadKeys_[load];
      for (std::size_t k = 0; k < kinds_.size(); ++k) {
        const Kind& kind = kinds_[k];
        const int have = static_cast<int>((key >> kind.shift) & ((Key{1} << kind.bits) - 1));
        if (have >= kind.count) continue;
        const Key next = key + (Key{1} << kind.shift);
        for (int t = kind.firstState;
             t < kind.firstState + static_cast<int>(kind.shape.placements.size()); ++t) {
          double best = kUnreached;
          int from = -1;
          for (int s = 0; s < states_; ++s) {
            const double start = rowStart_[load * states_ + s];
            if (start == kUnreached) continue;
            const double x = start + advance_[s * states_ + t];
            if (x < best) {
              best = x;
              from = s;
            }
          }
          if (from < 0 || best + MaxRight(t) > limit) continue;
          const std::size_t target = loadOf(next);
          double& slot = rowStart_[target * states_ + t];
          if (best < slot) {
            slot = best;
            previous_[target * states_ + t] = static_cast<std::int8_t>(from);
          }
        }
      }
    }
  }
  return true;
}

void Optimiser::MakeColumns() {
  const std::size_t m = kinds_.size();
  columns_.reserve(loadKeys_.size());
  for (std::size_t load = 0; load < loadKeys_.size(); ++load) {
    Column c;
    c.key = loadKeys_[load];
    c.end = kUnreached;
    for (int t = 0; t < states_; ++t) {
      const double start = rowStart_[load * states_ + t];
      if (start == kUnreached) continue;
      const double end = start + MaxRight(t);
      if (end < c.end) {
        c.end = end;
        c.lastState = t;
      }
    }
    c.stock = StockFor(c.end);
    if (c.stock < 0) continue;
    c.cost = PriceCost(stock_[c.stock].price);
    c.offcut = OffcutOf(c.stock, c.end);
    c.counts.resize(m);
    for (std::size_t k = 0; k < m; ++k)
      c.counts[k] =
          static_cast<std::uint8_t>((c.key >> kinds_[k].shift) & ((Key{1} << kinds_[k].bits) - 1));
    columns_.push_back(std::move(c));
  }
  // Which one-piece-larger loads still fit the same stock length.
  std::unordered_map<Key, double> endOf;
  for (const Column& c : columns_) endOf.emplace(c.key, c.end);
  for (Column& c : columns_) {
    for (std::size_t k = 0; k < m; ++k) {
      if (c.counts[k] >= kinds_[k].count) continue;
      auto it = endOf.find(c.key + (Key{1} << kinds_[k].shift));
      if (it != endOf.end() && it->second <= stock_[c.stock].length - saw_.trim + kLengthTolerance)
        c.extendable |= ((Key{1} << kinds_[k].bits) - 1) << kinds_[k].shift;
    }
  }
}

// Revised simplex on  min c x  subject to  A x = demand, x >= 0, columns
// entering by least reduced cost.  Starts from the loads of one kind each.
double Optimiser::SolveRelaxation() {
  const int m = static_cast<int>(kinds_.size());
  std::vector<int> basis(m, -1);
  for (int i = 0; i < static_cast<int>(columns_.size()); ++i) {
    const Column& c = columns_[i];
    int kinds = 0, kind = -1;
    for (int k = 0; k < m; ++k)
      if (c.counts[k] > 0) ++kinds, kind = k;
    if (kinds == 1 && (basis[kind] < 0 || c.counts[kind] > columns_[basis[kind]].counts[kind]))
      basis[kind] = i;
  }
  std::vector<double> inverse(m * m, 0), x(m), cb(m);
  for (int k = 0; k < m; ++k) {
    const Column& c = columns_[basis[k]];
    inverse[k * m + k] = 1.0 / c.counts[k];
    x[k] = kinds_[k].count * inverse[k * m + k];
    cb[k] = static_cast<double>(c.cost);
  }
  std::vector<double> y(m), u(m);
  for (int iteration = 0; iteration < kMaxSimplexIterations; ++iteration) {
    for (int k = 0; k < m; ++k) {
      y[k] = 0;
      for (int i = 0; i < m; ++i) y[k] += cb[i] * inverse[i * m + k];
    }
    int entering = -1;
    double leastReduced = -kReducedCostTolerance;
    for (int j = 0; j < static_cast<int>(columns_.size()); ++j) {
      const Column& c = columns_[j];
      double reduced = static_cast<double>(c.cost);
      for (int k = 0; k < m; ++k) reduced -= y[k] * c.counts[k];
      if (reduced < leastReduced * std::max(1.0, static_cast<double>(c.cost))) {
        leastReduced = reduced / std::max(1.0, static_cast<double>(c.cost));
        entering = j;
      }
    }
    if (entering < 0) {
      relaxed_ = true;
      break;
    }
    const Column& in = columns_[entering];
    for (int i = 0; i < m; ++i) {
      u[i] = 0;
      for (int k = 0; k < m; ++k) u[i] += inverse[i * m + k] * in.counts[k];
    }
    int leaving = -1;
    double step = kUnreached;
    for (int i = 0; i < m; ++i) {
      if (u[i] <= 1e-12) continue;
      const double ratio = x[i] / u[i];
      if (ratio < step - 1e-12) {
        step = ratio;
        leaving = i;
      }
    }
    if (leaving < 0) break;
    const double pivot = u[leaving];
    for (int k = 0; k < m; ++k) inverse[leaving * m + k] /= pivot;
    x[leaving] /= pivot;
    for (int i = 0; i < m; ++i) {
      if (i == leaving || u[i] == 0) continue;
      for (int k = 0; k < m; ++k) inverse[i * m + k] -= u[i] * inverse[leaving * m + k];
      x[i] -= u[i] * x[leaving];
    }
    basis[leaving] = entering;
    cb[leaving] = static_cast<double>(in.cost);
  }
  // Without an optimal basis the duals bound nothing; zero bounds soundly.
  if (!relaxed_) std::fill(y.begin(), y.end(), 0.0);
  duals_ = y;
  double value = 0;
  for (int k = 0; k < m; ++k) value += y[k] * kinds_[k].count;
  return value;
}

StockBoard Optimiser::LayOutStates(const std::vector<int>& states, int stock) const {
  StockBoard board;
  board.stock = stock;
  board.length = stock_[stock].length;
  board.price = stock_[stock].price;
  double x = saw_.trim;
  for (std::size_t i = 0; i < states.size(); ++i) {
    if (i > 0) x += advance_[states[i - 1] * states_ + states[i]];
    const Kind& kind = kinds_[stateKind_[states[i]]];
    board.cuts.push_back({demands_[kind.demand].index, stateShape_[states[i]]->placement, x});
  }
  board.offcut = OffcutOf(stock, x + MaxRight(states.back()));
  return board;
}

StockBoard Optimiser::LayOut(int column) const {
  const Column& c = columns_[column];
  std::vector<int> states;
  Key key = c.key;
  int state = c.lastState;
  while (state >= 0) {
    states.push_back(state);
    const std::size_t load = loadIndex_.at(key);
    const int from = previous_[load * states_ + state];
    key -= Key{1} << kinds_[stateKind_[state]].shift;
    state = from;
  }
  std::reverse(states.begin(), states.end());
  return LayOutStates(states, c.stock);
}

void Optimiser::FirstFitDecreasing() {
  struct OpenBoard {
    std::vector<int> states;
    double lastStart = 0;
    double end = 0;
  };
  const double limit = longestStock_ - saw_.trim + kLengthTolerance;
  std::vector<OpenBoard> open;
  for (std::size_t k = 0; k < kinds_.size(); ++k) {
    const Kind& kind = kinds_[k];
    const int first = kind.firstState;
    const int last = first + static_cast<int>(kind.shape.placements.size());
    for (int n = 0; n < kind.count; ++n) {
      bool placed = false;
      for (OpenBoard& board : open) {
        int bestState = -1;
        double bestStart = 0, bestEnd = kUnreached;
        for (int t = first; t < last; ++t) {
          const double start = board.lastStart + advance_[board.states.back() * states_ + t];
          const double end = start + MaxRight(t);
          if (end < bestEnd) {
            bestEnd = end;
            bestStart = start;
            bestState = t;
          }
        }
        if (bestEnd > limit) continue;
        board.states.push_back(bestState);
        board.lastStart = bestStart;
        board.end = bestEnd;
        placed = true;
        break;
      }
      if (placed) continue;
      int bestState = first;
      for (int t = first; t < last; ++t)
        if (MaxRight(t) < MaxRight(bestState)) bestState = t;
      open.push_back({{bestState}, saw_.trim, saw_.trim + MaxRight(bestState)});
    }
  }
  Cost cost = 0;
  double longestOffcut = 0;
  for (const OpenBoard& board : open) {
    const StockBoard laid = LayOutStates(board.states, StockFor(board.end));
    cost += PriceCost(laid.price);
    longestOffcut = std::max(longestOffcut, laid.offcut);
    firstFitBoards_.push_back(laid);
  }
  bestCost_ = cost;
  bestBoards_ = static_cast<int>(open.size());
  bestOffcut_ = longestOffcut;
}

// Pieces do not overlap, so the boards hold at least their area: a bound that
// needs no board loads.
double Optimiser::AreaBound() const {
  double cheapestPerInch = kUnreached;
  for (const StockLength& s : stock_) {
    const double usable = s.length - 2 * saw_.trim;
    if (usable > 0) cheapestPerInch = std::min(cheapestPerInch, PriceCost(s.price) / usable);
  }
  double area = 0;
  for (const Kind& kind : kinds_) {
    const CutPiece& piece = *demands_[kind.demand].piece;
    const double pieceArea = saw_.squareEnds ? kind.shape.placements[0].extent * piece.width
                                             : std::abs(SignedArea(piece.outline));
    area += kind.count * pieceArea / piece.width;
  }
  return area * cheapestPerInch;
}

int Optimiser::FewestBoards(double rowLength) const {
  return std::max(1, static_cast<int>(std::ceil(rowLength / usableLength_ - 1e-9)));
}

bool Optimiser::OutOfTime() {
  if (timedOut_) return true;
  if (++nodes_ % kNodesBetweenClockReads == 0 && Clock::now() > deadline_) timedOut_ = true;
  return timedOut_;
}

// The best plan for what is still wanted, depth first with every answer
// kept: each board of a plan is chosen in turn to hold the longest kind still
// wanted, from the loads that fit what is wanted and cannot take one more
// wanted piece on the same stock; a load is skipped when the relaxation's
// duals show it cannot beat the best answer found for this demand.
Optimiser::Answer Optimiser::Solve(Key demand, double bound, double length) {
  if (demand == 0) return {0, 0, 0, -1};
  if (auto it = answers_.find(demand); it != answers_.end()) return it->second;
  Answer best;
  if (OutOfTime() || answers_.size() >= kMaxAnswers) {
    timedOut_ = true;
    return best;
  }
  int first = 0;
  while (((demand >> kinds_[first].shift) & ((Key{1} << kinds_[first].bits) - 1)) == 0) ++first;
  for (int j : searchOrder_[first]) {
    const Column& c = columns_[j];
    // The loads come by reduced cost, so no later one can do better either.
    const Cost least = c.cost + static_cast<Cost>(std::ceil(bound - c.dualValue - kBoundSlack));
    if (least > best.cost) break;
    // Field by field, the guard bits survive the subtraction where the load
    // wants no more than the demand; what is left is still wanted.
    const Key left = (demand | guard_) - c.key;
    if ((left & guard_) != guard_ || (left & c.extendable) != 0) continue;
    if (least == best.cost && 1 + FewestBoards(length - c.rowLength) >= best.boards) continue;
    const Answer rest = Solve(demand - c.key, bound - c.dualValue, length - c.rowLength);
    if (rest.cost == kNoPlan) {
      if (timedOut_) break;
      continue;
    }
    const Answer plan{c.cost + rest.cost, rest.boards + 1, std::max(c.offcut, rest.offcut), j};
    if (plan.cost < best.cost || (plan.cost == best.cost && plan.boards < best.boards) ||
        (plan.cost == best.cost && plan.boards == best.boards && plan.offcut > best.offcut))
      best = plan;
    if (timedOut_) break;
  }
  answers_[demand] = best;
  return best;
}

StockPlan Optimiser::Run() {
  StockPlan plan;
  if (stock_.empty()) {
    plan.status = PlanStatus::noStock;
    return plan;
  }
  for (const StockLength& s : stock_) longestStock_ = std::max(longestStock_, s.length);
  if (!SetUpKinds()) {
    plan.status = PlanStatus::tooManyKinds;
    return plan;
  }
  if (kinds_.empty()) return plan;
  if (!EnumerateLoads()) {
    plan.status = PlanStatus::pieceTooLong;
    return plan;
  }
  FirstFitDecreasing();
  plan.firstFitPrice = static_cast<double>(bestCost_) / kPricePerUnit;
  MakeColumns();
  plan.patterns = static_cast<long long>(columns_.size());
  // Over only some of the loads the relaxation still guides the search but
  // bounds nothing.
  const double loadsRelaxation = SolveRelaxation();
  const double relaxation = std::max(complete_ ? loadsRelaxation : 0.0, AreaBound());
  const Cost floor = static_cast<Cost>(std::ceil(relaxation - kBoundSlack));

  usableLength_ = longestStock_ - 2 * saw_.trim;
  for (const Kind& kind : kinds_) {
    const CutPiece& piece = *demands_[kind.demand].piece;
    rowLength_.push_back(saw_.squareEnds ? kind.shape.placements[0].extent
                                         : std::abs(SignedArea(piece.outline)) / piece.width);
  }
  std::vector<int> order(columns_.size());
  std::iota(order.begin(), order.end(), 0);
  std::vector<double> reduced(columns_.size());
  for (std::size_t j = 0; j < columns_.size(); ++j) {
    Column& c = columns_[j];
    for (std::size_t k = 0; k < kinds_.size(); ++k) {
      c.dualValue += duals_[k] * c.counts[k];
      c.rowLength += rowLength_[k] * c.counts[k];
    }
    reduced[j] = static_cast<double>(c.cost) - c.dualValue;
  }
  std::stable_sort(order.begin(), order.end(),
                   [&](int a, int b) { return reduced[a] < reduced[b]; });
  searchOrder_.resize(kinds_.size());
  for (int j : order)
    for (std::size_t k = 0; k < kinds_.size(); ++k)
      if (columns_[j].counts[k] > 0) {
        searchOrder_[k].push_back(j);
        break;
      }

  std::vector<int> counts(kinds_.size());
  double bound = 0, length = 0;
  for (std::size_t k = 0; k < kinds_.size(); ++k) {
    counts[k] = kinds_[k].count;
    bound += duals_[k] * counts[k];
    length += rowLength_[k] * counts[k];
  }
  Key demand = KeyOf(counts);
  const Answer found = Solve(demand, bound, length);
  plan.nodes = nodes_;
  const bool improves =
      found.cost != kNoPlan &&
      (found.cost < bestCost_ || (found.cost == bestCost_ && found.boards <= bestBoards_));
  if (improves) {
    bestCost_ = found.cost;
    for (Answer step = found; step.column >= 0;) {
      const Column& c = columns_[step.column];
      plan.boards.push_back(LayOut(step.column));
      demand -= c.key;
      bound -= c.dualValue;
      length -= c.rowLength;
      step = Solve(demand, bound, length);
    }
  } else {
    plan.boards = firstFitBoards_;
  }
  plan.price = static_cast<double>(bestCost_) / kPricePerUnit;
  const bool proved = complete_ && (!timedOut_ || bestCost_ <= floor);
  plan.status = proved ? PlanStatus::optimal : PlanStatus::budgetSpent;
  plan.lowerBound =
      proved ? plan.price : static_cast<double>(std::min(floor, bestCost_)) / kPricePerUnit;
  return plan;
}

}  // namespace

StockPlan OptimiseStock(const std::vector<PieceDemand>& demands,
                        const std::vector<StockLength>& stock, const SawSettings& saw) {
  Optimiser optimiser(demands, stock, saw);
  return optimiser.Run();
}

}  // namespace tavolux
