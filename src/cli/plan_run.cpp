#include "cli/plan_run.h"

#include <unistd.h>

#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "cli/plan_batch.h"
#include "cli/plan_gui.h"
#include "cli/plan_line.h"
#include "cli/plan_messages.h"
#include "cli/plan_options.h"

namespace tavolux {

namespace {

constexpr int kUsageStatus = 2;

int UsageError(const std::string& problem, const PlanStreams& streams) {
  Say(streams, "tavolux-plan: " + problem);
  streams.err << "try 'tavolux-plan --help'\n";
  return kUsageStatus;
}

}  // namespace

int RunTavoluxPlan(int argc, char** argv) {
  const PlanStreams streams{std::cout, std::cerr};
  const std::vector<std::string> args(argv + 1, argv + argc);
  if (args.empty()) {
    streams.err << PlanShortUsage();
    return kUsageStatus;
  }
  std::string problem;
  const PlanOptions options = ParsePlanOptions(args, problem);
  if (!problem.empty()) return UsageError(problem, streams);
  if (options.jobs > 0 && !options.batch) return UsageError("--jobs goes with --batch", streams);
  if (options.batch) {
    if (args.size() != (options.jobs > 0 ? 4u : 2u))
      return UsageError("--batch takes no other option than --jobs", streams);
    return RunPlanBatch(*options.batch, options.jobs, isatty(STDERR_FILENO) == 1, streams);
  }
  std::optional<PlanGui> gui;
  if (DrawsAnything(options)) gui.emplace();
  return RunPlanLine(options, streams);
}

}  // namespace tavolux
