#pragma once
// tavolux-plan --view, --status and --trace: the main window's views drawn
// without a window, one after another on one image and one state, as the
// menu commands would draw them.
//   --view NAME FILE  NAME layout|support|seat|tabletop|gusset; the image is
//                     CW x (CH - 19) pixels (the client area above a 19-pixel
//                     status bar), written as .png, .bmp or .svg by FILE's
//                     extension.  A layout recomputes the design first.
//   --status TEXT     the first status panel's text before the first drawing.
//   --trace FILE      every canvas operation of every drawing, one per line.
// The first drawing of a run, when it is a layout, is drawn as the command
// that made the design (a preset keeps its title and the status text stays);
// every other layout as Details > Table Layout, and each view then leaves its
// own status text ("Table Layout", "Support Detail", ...).
#include <string>
#include <string_view>

#include "cli/plan_options.h"
#include "design/design_state.h"
#include "design/panel_texts.h"

namespace tavolux {

inline constexpr int kPlanStatusBarHeight = 19;

// True for the names --view accepts.
bool IsPlanViewName(std::string_view name);
// True for a file name ending in .png, .bmp or .svg (any case).
bool IsPlanViewFile(std::string_view file);

struct PlanViewRun {
  std::string initialStatus;  // the status text before the first drawing
  bool presetDesign = false;  // the design is a preset's, unchanged
};

// Computes the design and draws and writes every --view, then the --trace.
// 0 when all was written; 1 with the reason on standard error when the design
// fails to compute or a file cannot be written.
int RunPlanViews(DesignState& state, const PanelTexts& panel, const PlanOptions& options,
                 const PlanViewRun& run);

}  // namespace tavolux
