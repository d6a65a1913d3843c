// The whole strength report of every preset (weight, centre of mass,
// stability, members, buildability, warnings and its JSON) against building
// the preset's model (its cut list and every placed solid), in the same run.
// The target: the report costs under 5 % of the model's build.
//   bench_strength [--benchmark_...]   prints each preset's ratio at the end.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>

#include "random_designs.h"
#include "strength/strength_output.h"
#include "strength/strength_report.h"

namespace {

using namespace tavolux;

void BM_BuildModel(benchmark::State& st, TableDesign design) {
  for (auto _ : st) {
    const CutList cutList = MakeCutList(design);
    TableModel model = BuildTableModel(design, cutList);
    benchmark::DoNotOptimize(model);
  }
}

void BM_StrengthReport(benchmark::State& st, TableDesign design) {
  const CutList cutList = MakeCutList(design);
  const TableModel model = BuildTableModel(design, cutList);
  for (auto _ : st) {
    StrengthReport report = MakeStrengthReport(design, cutList, model, {});
    benchmark::DoNotOptimize(report);
  }
}

void BM_StrengthJson(benchmark::State& st, TableDesign design) {
  const CutList cutList = MakeCutList(design);
  const StrengthReport report =
      MakeStrengthReport(design, cutList, BuildTableModel(design, cutList), {});
  for (auto _ : st) {
    std::string json = StrengthJson(report);
    benchmark::DoNotOptimize(json);
  }
}

// Collects each run's time per iteration and prints the ratios after them.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs)
      if (run.run_type == Run::RT_Iteration || run.aggregate_name == "median")
        times_[run.benchmark_name()] = run.GetAdjustedRealTime();
  }
  void PrintRatios() const {
    std::printf("\nstrength report / model build, per preset:\n");
    for (const auto& [name, time] : times_) {
      const std::string::size_type slash = name.find('/');
      if (name.rfind("BM_StrengthReport", 0) != 0 || slash == std::string::npos) continue;
      std::string rest = name.substr(slash);
      const auto model = times_.find("BM_BuildModel" + rest);
      if (model == times_.end()) continue;
      std::printf("  %-40s %6.2f %%\n", rest.substr(1).c_str(), 100 * time / model->second);
    }
  }

 private:
  std::map<std::string, double> times_;
};

}  // namespace

int main(int argc, char** argv) {
  for (const testing::NamedDesign& preset : testing::PresetDesigns()) {
    benchmark::RegisterBenchmark(("BM_BuildModel/" + preset.name).c_str(), BM_BuildModel,
                                 preset.design);
    benchmark::RegisterBenchmark(("BM_StrengthReport/" + preset.name).c_str(), BM_StrengthReport,
                                 preset.design);
    benchmark::RegisterBenchmark(("BM_StrengthJson/" + preset.name).c_str(), BM_StrengthJson,
                                 preset.design);
  }
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.PrintRatios();
  benchmark::Shutdown();
  return 0;
}
