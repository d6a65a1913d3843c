// Speed of the design core: one ComputeDesign of the panel defaults and one
// FormatLength, with an empty loop as the baseline.
#include <benchmark/benchmark.h>

#include "design/compute_design.h"
#include "design/presets.h"
#include "measures/convert.h"

using namespace tavolux;

static void BM_Baseline(benchmark::State& st) {
  int x = 0;
  for (auto _ : st) benchmark::DoNotOptimize(++x);
}
BENCHMARK(BM_Baseline);

static void BM_ComputeDesign(benchmark::State& st) {
  PanelTexts panel;
  ApplyTexts(panel, DefaultPanelTexts());
  DesignState state;
  for (auto _ : st) {
    ComputeDesign(state, panel, 1000, 700);
    benchmark::DoNotOptimize(state.design.legLength);
  }
}
BENCHMARK(BM_ComputeDesign);

static void BM_FormatLength(benchmark::State& st) {
  float x = 1.9428f;
  for (auto _ : st) {
    std::string text = FormatLength(x, true);
    benchmark::DoNotOptimize(text);
  }
}
BENCHMARK(BM_FormatLength);

BENCHMARK_MAIN();
