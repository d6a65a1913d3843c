// The design check's sweep: random panel inputs (tests/design/random_panel.h)
// through the one compute-and-check function; for every accepted design, its
// cut list and model are built and checked piece by piece.  Prints how many
// were accepted, how many refused by each panel row, every fault found, the
// time per input, and the panel texts of the largest accepted designs (to
// measure their plan books with tavolux-plan --book).
//   random_design_sweep [COUNT [SEED]]      (default 100000 inputs, seed 1)
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

#include "random_panel.h"

using namespace tavolux;
using namespace tavolux::testing;

namespace {

std::string SetOptions(const PanelTexts& panel) {
  std::string text;
  for (std::string_view control : kCapturedControls)
    text += " --set " + std::string(control) + "=" + panel.Text(control);
  return text;
}

// An accepted design kept for its size.
struct Largest {
  double measure = -1;
  std::string options;
};

}  // namespace

int main(int argc, char** argv) {
  const long count = argc > 1 ? std::atol(argv[1]) : 100000;
  const unsigned long long seed = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 1;
  std::mt19937_64 rng(seed);
  long accepted = 0, faulty = 0;
  std::map<std::string, long> refusedBy;
  std::map<std::string, Largest> largest;
  auto keep = [&](const char* what, double measure, const PanelTexts& panel) {
    Largest& l = largest[what];
    if (measure > l.measure) l = {measure, SetOptions(panel)};
  };
  const auto start = std::chrono::steady_clock::now();
  for (long i = 0; i < count; ++i) {
    const PanelTexts panel = RandomPanel(rng);
    const SweepOutcome outcome = SweepOne(panel);
    if (!outcome.accepted) {
      ++refusedBy[outcome.refusal.substr(0, outcome.refusal.find(" would be"))];
      continue;
    }
    ++accepted;
    const TableDesign& d = outcome.design;
    keep("overall corner radius", d.overallCornerRadius, panel);
    keep("gusset radius", d.gussetOuterRadius, panel);
    keep("pieces", d.tableDeckCount + d.seatDeckCount + d.sideCount / 15.0, panel);
    keep("seat support length", d.seatSupportLength, panel);
    keep("leg length", d.legLength, panel);
    if (outcome.faults.empty()) continue;
    if (++faulty <= (std::getenv("SWEEP_SHOW") ? std::atol(std::getenv("SWEEP_SHOW")) : 20)) {
      std::printf("FAULT%s\n", SetOptions(panel).c_str());
      for (const std::string& fault : outcome.faults) std::printf("  %s\n", fault.c_str());
    }
  }
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf("inputs %ld, accepted %ld, accepted with a fault %ld, %.1f us an input\n", count,
              accepted, faulty, seconds / static_cast<double>(count) * 1e6);
  for (const auto& [row, n] : refusedBy) std::printf("  refused by %s: %ld\n", row.c_str(), n);
  for (const auto& [what, l] : largest)
    std::printf("largest %s (%g):%s\n", what.c_str(), l.measure, l.options.c_str());
  return faulty == 0 ? 0 : 1;
}
