#pragma once
// The design one tavolux-plan run works on: the panel texts (the defaults, or
// a design file's; then a preset's; then every --set in order), the design
// state beside them, and the rules the window's Design command applies
// before it draws.
//   - A design file brings its unit display (--metric still chooses metric),
//     its note, and its preset when its texts are a preset's.
//   - A preset stays the design only while no --set changes the panel; a
//     panel change makes the design custom, as editing the panel does in the
//     window: the status text in force becomes "Custom Design Patio Table"
//     and the title is built from the side count.
//   - With --input mm the panel's length texts are millimetres: the start
//     (defaults, design file, preset) is shown in millimetres, every --set
//     is millimetres, and the design is computed from the panel in inches
//     (rows no --set changed keep their inch texts exactly).  A design file
//     in millimetres opens in millimetres either way.
//   - The status text in force (--status, else the preset's, else the custom
//     design's) is the one the first drawing sees and the sheet's owner's
//     notice is chosen by.
//   - Side counts outside 3 to 15 are corrected to the nearer limit with the
//     Design command's message, before anything is drawn.
#include <optional>
#include <string>

#include "cli/plan_messages.h"
#include "cli/plan_options.h"
#include "design/design_state.h"
#include "design/panel_texts.h"
#include "design/presets.h"
#include "files/design_file.h"

namespace tavolux {

struct PlanDesign {
  PanelTexts panel;  // in inches, the texts the design is computed from
  // With --input mm: the panel's texts in millimetres, as --save-design writes them.
  std::optional<PanelTexts> millimetrePanel;
  DesignState state;
  const PresetDesign* preset = nullptr;  // the preset unchanged, else nullptr
  std::string statusText;                // the status text in force
  std::string note;                      // the design file's note, kept for --save-design
  std::string species;  // the wood: --species, else the design file's; empty for the default
  // The refusal last said of this design, so that the run's later outputs do
  // not say it again; empty when none was said.
  std::string saidRefusal;
};

// The design the options set up, from the design file of --design when
// `start` holds it; nullopt when --preset names no preset.
[[nodiscard]] std::optional<PlanDesign> SetUpDesign(const PlanOptions& options,
                                                    const DesignFileContent* start = nullptr);

// The Design command's side rule on the panel's side count: a count above 15
// or below 3 is set to that limit and its message said.  A text that is no
// integer is left for ComputeDesign to refuse.
void ApplySideRule(PlanDesign& design, const PlanStreams& streams);

// The design's title as its layout shows it: a preset's own, else the one
// built from its side count after the side rule ("9 Side Patio Table");
// empty when the count is no number.
[[nodiscard]] std::string LayoutTitle(const PlanDesign& design);

// Computes the design for the client size; false, with the failure's message
// said, when a panel text does not convert or the arithmetic fails.  A
// failure the same as the design's `saidRefusal` is not said again.
// The design's drawings then speak the streams' document language.
[[nodiscard]] bool ComputePlanDesign(PlanDesign& design, const PlanOptions& options,
                                     const PlanStreams& streams);

// The identity a layout gives the design for that status text (a custom
// design numbered from the system's random source, safe from any thread),
// and unless kept its title from the side count: what a layout view, or a
// sheet drawn without one, is given to draw.
void SetLayoutIdentity(PlanDesign& design, const std::string& statusText, bool keepTitle);

}  // namespace tavolux
