#pragma once
// The table layout view, drawn right after each design: the design's
// identity, the commands that need a design, the frame and dimensions
// box, title, areas line, dimensions block and the plan of concentric
// rings (DrawTableLayout); then the section through one support line at the
// upper right (DrawSideSection, views/side_section.h).
#include <string>

#include "canvas/canvas.h"
#include "design/design_state.h"
#include "drawing/conventions.h"
#include "drawing/drawing_state.h"
#include "views/view_host.h"

namespace tavolux {

// The menu items a layout view enables, by object name.
inline constexpr const char* kLayoutEnabledItems[] = {
    "Details1",        "TableLayout1",  "SupportDetail1", "SeatDetail1", "TableTopDetail1",
    "GussetDetail1",   "DesignPanel1",  "SaveAsBitmap1",  "DrawPlans1"};

// " (Pentagon) " .. " (Octagon) " for 5 to 8 sides, empty otherwise.
std::string ShapeWord(int sideCount);

// The areas line: "Total Area: 52.8 ft.²         Table Area: ..." or in m².
std::string AreasLineText(const DesignState& state);

// The design's identity a layout view records: the status text, numbered
// with a fresh random number for a custom design.
std::string LayoutDesignId(const std::string& statusText, ViewHost& host);
// The title a layout view gives a design that is not a running preset.
std::string LayoutDesignTitle(int sideCount);

// Whose title the layout shows: a custom design's is built from its side
// count and shape; a preset's command keeps the preset's own title.
enum class DesignTitle { fromShape, keep };

// Draws the layout and writes back designId, designTitle (unless kept) and
// layoutCornerRadius (design/design_state.h says why); returns the drawing
// state it leaves: the layout's scale and the outer ring's radius.
DrawingState DrawTableLayout(DesignState& state, const ViewMetrics& m, Canvas& canvas,
                             ViewHost& host, DesignTitle title);

}  // namespace tavolux
