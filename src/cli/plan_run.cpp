#include "cli/plan_run.h"

#include <algorithm>
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "cli/plan_gif.h"
#include "cli/plan_sheet.h"
#include "cli/plan_options.h"
#include "cli/plan_views.h"
#include "design/compute_design.h"
#include "design/design_error.h"
#include "design/design_record.h"
#include "design/presets.h"
#include "measures/convert.h"
#include "measures/date_text.h"
#include "measures/number_text.h"

namespace tavolux {

namespace {

int UsageError(const std::string& problem) {
  std::cerr << "tavolux-plan: " << problem << "\n" << PlanUsage();
  return 2;
}

int PrintLength(const std::string& text, bool imperial) {
  double feet = 0;
  if (ParseDecimal(text, feet) != ParseResult::ok) {
    std::cerr << WithFullStop(NotAFloatMessage(text)) << "\n";
    return 1;
  }
  float f = static_cast<float>(feet);
  std::cout << FormatLength(f, imperial) << "\n"
            << FormatInches(f, imperial) << "\n"
            << MillimetreText(f) << "\n";
  return 0;
}

}  // namespace

int RunTavoluxPlan(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  std::string problem;
  PlanOptions options = ParsePlanOptions(args, problem);
  if (!problem.empty()) return UsageError(problem);
  if (options.version) {
    std::cout << "tavolux-plan " << TAVOLUX_VERSION << "\n";
    return 0;
  }
  if (options.help) {
    std::cout << PlanUsage();
    return 0;
  }

  DesignState state;
  state.imperialUnits = !options.metric;
  state.productTitle = kProductTitle;
  state.dateText = TodayDateText();

  PanelTexts panel;
  if (!options.preset.empty()) {
    const PresetDesign* preset = FindPreset(options.preset);
    if (!preset) return UsageError("unknown preset '" + options.preset + "'");
    ApplyTexts(panel, PresetPanelTexts(*preset));
    state.designTitle = std::string(preset->title);
  } else {
    ApplyTexts(panel, DefaultPanelTexts());
  }
  for (const auto& [control, text] : options.sets) panel.SetText(control, text);

  int status = 0;
  if (options.length) status = PrintLength(*options.length, state.imperialUnits);
  if (options.gif && ConvertBitmapToGifFile(options.gif->first, options.gif->second) != 0)
    status = 1;

  if (options.record) {
    std::string failure;
    try {
      ComputeDesign(state, panel, options.clientWidth, options.clientHeight);
    } catch (const DesignError& e) {
      failure = WithFullStop(e.what());
    }
    std::cout << DesignRecordText(state);
    if (!failure.empty()) {
      std::cout.flush();
      std::cerr << failure << "\n";
      status = 1;
    }
  }
  if (!options.views.empty()) {
    const PresetDesign* preset = options.preset.empty() ? nullptr : FindPreset(options.preset);
    PlanViewRun run;
    run.presetDesign = preset && options.sets.empty();
    run.initialStatus = options.status ? *options.status
                        : run.presetDesign ? std::string(preset->statusText)
                                           : std::string(kCustomDesignStatus);
    status = std::max(status, RunPlanViews(state, panel, options, run));
  }
  if (options.sheet || options.print)
    status = std::max(status, RunSheetOptions(argc, argv, state, panel, options));
  return status;
}

}  // namespace tavolux
