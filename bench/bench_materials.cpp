// Speed and worth of the buy list.  For every preset: the exact buy list
// (proved optimal) against the first-fit-decreasing start alone (a zero time
// budget) as the baseline; a batch of ten random designs.  Counters give the
// price, whether it was proved optimal, how much more first-fit decreasing
// pays (the greedy packing of other cut-list tools), and what the shared
// angled cuts save over packing square-ended blanks.
#include <benchmark/benchmark.h>

#include "materials/buy_list.h"
#include "random_designs.h"

using namespace tavolux;

namespace {

constexpr std::chrono::milliseconds kProofBudget{5000};

BuyList Buy(const CutList& list, std::chrono::milliseconds budget, bool squareEnds) {
  MaterialsOptions options;
  options.saw.budget = budget;
  options.saw.squareEnds = squareEnds;
  return MakeBuyList(list, options);
}

void ReportWorth(benchmark::State& st, const CutList& list, const BuyList& exact) {
  const BuyList square = Buy(list, kProofBudget, true);
  st.counters["price"] = exact.totals.price;
  st.counters["optimal"] = exact.totals.optimal ? 1 : 0;
  st.counters["ffd_over_optimum_pct"] =
      100 * (exact.totals.firstFitPrice - exact.totals.price) / exact.totals.price;
  st.counters["shared_cuts_save_pct"] =
      100 * (square.totals.price - exact.totals.price) / square.totals.price;
}

void BM_PresetBuyList(benchmark::State& st) {
  const auto designs = testing::PresetDesigns();
  const CutList list = MakeCutList(designs[st.range(0)].design);
  BuyList exact;
  for (auto _ : st) {
    exact = Buy(list, kProofBudget, false);
    benchmark::DoNotOptimize(exact.sections.data());
  }
  st.SetLabel(designs[st.range(0)].name);
  ReportWorth(st, list, exact);
}
BENCHMARK(BM_PresetBuyList)->DenseRange(0, 7)->Unit(benchmark::kMillisecond);

void BM_PresetFirstFit(benchmark::State& st) {
  const auto designs = testing::PresetDesigns();
  const CutList list = MakeCutList(designs[st.range(0)].design);
  for (auto _ : st) {
    BuyList first = Buy(list, std::chrono::milliseconds(0), false);
    benchmark::DoNotOptimize(first.sections.data());
  }
  st.SetLabel(designs[st.range(0)].name);
}
BENCHMARK(BM_PresetFirstFit)->DenseRange(0, 7)->Unit(benchmark::kMillisecond);

void BM_RandomBatch(benchmark::State& st) {
  const auto designs = testing::RandomDesigns(2026, 10);
  std::vector<CutList> lists;
  for (const auto& d : designs) lists.push_back(MakeCutList(d.design));
  int optimal = 0;
  double price = 0, firstFit = 0;
  for (auto _ : st) {
    optimal = 0;
    price = firstFit = 0;
    for (const CutList& list : lists) {
      const BuyList exact = Buy(list, kProofBudget, false);
      optimal += exact.totals.optimal;
      price += exact.totals.price;
      firstFit += exact.totals.firstFitPrice;
    }
  }
  st.counters["optimal_of_10"] = optimal;
  st.counters["ffd_over_optimum_pct"] = 100 * (firstFit - price) / price;
}
BENCHMARK(BM_RandomBatch)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
