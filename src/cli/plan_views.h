#pragma once
// tavolux-plan --view: the main window's views drawn without a window, one
// after another on one image and one state, as the menu commands would draw
// them.
//   --view NAME FILE  NAME layout|support|seat|tabletop|gusset; the image is
//                     CW x (CH - 19) pixels (the client area above a 19-pixel
//                     status bar), written as .png, .bmp or .svg by FILE's
//                     extension.  A layout recomputes the design first.
// The first drawing of a run, when it is a layout, is drawn as the command
// that made the design (a preset keeps its title and the status text stays);
// every other layout as Details > Table Layout, and each view then leaves its
// own status text ("Table Layout", "Support Detail", ...).
#include <array>
#include <string_view>

#include "canvas/trace_canvas.h"
#include "cli/plan_design.h"
#include "cli/plan_messages.h"
#include "cli/plan_options.h"

namespace tavolux {

inline constexpr int kPlanStatusBarHeight = 19;

// The names of the main-window views --view draws, in the Details menu's order.
inline constexpr std::array<std::string_view, 5> kPlanViewNames = {"layout", "support", "seat",
                                                                   "tabletop", "gusset"};

// True for the names --view accepts.
[[nodiscard]] bool IsPlanViewName(std::string_view name);
// True for a file name ending in .png, .bmp or .svg (any case).
[[nodiscard]] bool IsPlanViewFile(std::string_view file);

// Draws and writes every --view of the options in order, on the design as
// computed; every drawing also goes to `trace`.  Needs the offscreen GUI.
// False, with the reason said, when a layout's recomputation fails or a file
// cannot be written; the views after it are not drawn.
[[nodiscard]] bool DrawPlanViews(PlanDesign& design, const PlanOptions& options, TraceCanvas& trace,
                                 const PlanStreams& streams);

}  // namespace tavolux
