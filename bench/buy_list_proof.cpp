// How often the buy list is proved optimal within the default budget, and
// what it saves: the eight presets and a sweep of random designs over the
// whole range a buyer may type (3 to 15 sides, 1 to 12 deck boards a side,
// every lumber size).  Prints, for each set, the designs proved optimal of
// the total, the time per design (mean and slowest), the work the search
// spent, and how much more the first-fit-decreasing start alone pays (the
// greedy packing of other cut-list tools) than the plan found; then the
// designs not proved, with price, bound and gap, and their sections not
// proved.
//   buy_list_proof [RANDOM-COUNT [SEED]]
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "materials/buy_list.h"
#include "random_designs.h"

using namespace tavolux;

namespace {

struct Sweep {
  int proved = 0, total = 0;
  double seconds = 0, slowest = 0;
  std::string slowestName;
  double price = 0, firstFit = 0;
};

void Run(const char* title, const std::vector<testing::NamedDesign>& designs) {
  Sweep sweep;
  std::string unproved;
  for (const testing::NamedDesign& d : designs) {
    const CutList list = MakeCutList(d.design);
    const MaterialsOptions options;
    const auto start = std::chrono::steady_clock::now();
    const BuyList buy = MakeBuyList(list, options);
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    ++sweep.total;
    sweep.proved += buy.totals.optimal;
    sweep.seconds += seconds;
    if (seconds > sweep.slowest) sweep.slowestName = d.name;
    sweep.slowest = std::max(sweep.slowest, seconds);
    sweep.price += buy.totals.price;
    sweep.firstFit += buy.totals.firstFitPrice;
    if (!buy.totals.optimal) {
      char line[200];
      std::snprintf(line, sizeof line, "  not proved: %s  price %.2f  bound %.2f  gap %.2f\n",
                    d.name.c_str(), buy.totals.price, buy.totals.lowerBound,
                    buy.totals.price - buy.totals.lowerBound);
      unproved += line;
      for (const SectionPlan& s : buy.sections) {
        if (s.plan.optimal()) continue;
        std::snprintf(line, sizeof line,
                      "    %s: %zu boards, price %.2f, bound %.2f, first fit %.2f, %lld loads, "
                      "%lld nodes, %lld steps\n",
                      s.lumber.c_str(), s.plan.boards.size(), s.plan.price, s.plan.lowerBound,
                      s.plan.firstFitPrice, s.plan.patterns, s.plan.nodes, s.plan.work);
        unproved += line;
      }
    }
  }
  std::printf(
      "%-10s proved %d / %d (%.1f %%)  time per design %.1f ms mean, %.1f ms slowest  "
      "first fit pays %.2f %% more\n",
      title, sweep.proved, sweep.total, 100.0 * sweep.proved / sweep.total,
      1000 * sweep.seconds / sweep.total, 1000 * sweep.slowest,
      100 * (sweep.firstFit - sweep.price) / sweep.price);
  std::printf("  slowest: %s\n", sweep.slowestName.c_str());
  std::fputs(unproved.c_str(), stdout);
}

}  // namespace

int main(int argc, char** argv) {
  const int count = argc > 1 ? std::atoi(argv[1]) : 200;
  const unsigned seed = argc > 2 ? static_cast<unsigned>(std::atoi(argv[2])) : 2027;
  Run("presets", testing::PresetDesigns());
  Run("random", testing::BuildableRandomDesigns(seed, count));
  return 0;
}
