#pragma once
// The table layout view: the frame and dimensions box, title, areas line,
// dimensions block and the plan of concentric rings (DrawTableLayout), with
// the section through one support line at the upper right
// (DrawSideSection, views/side_section.h) drawn over it by DrawLayoutView.
//
// The drawings read the state they are given and write nothing back.  The
// command that shows the view decides beforehand what the state says: the
// design's identity (LayoutDesignId) and, for a design that is not a running
// preset, its title (LayoutDesignTitle).  The plan is scaled from the
// record's layoutCornerRadius; what the rings reach as drawn
// (LayoutRingRadius) is what the section scales from, and what a command
// keeps as the radius in force for the sheets it draws later.
#include <functional>
#include <string>

#include "canvas/canvas.h"
#include "design/design_state.h"
#include "drawing/conventions.h"
#include "drawing/drawing_state.h"

namespace tavolux {

// Upper bound (exclusive) of the number that tells custom designs apart.
inline constexpr long long kDesignNumberBound = 100000000;

// " (Pentagon) " .. " (Octagon) " for 5 to 8 sides, empty otherwise.
std::string ShapeWord(int sideCount);

// The areas line: "Total Area: 52.8 ft.²         Table Area: ..." or in m².
std::string AreasLineText(const DesignState& state);

// The design's identity a layout records: the status text, numbered for a
// custom design with freshNumber() (a number in 0 .. kDesignNumberBound-1),
// which is asked only then.
std::string LayoutDesignId(const std::string& statusText,
                           const std::function<long long()>& freshNumber);
// The title a layout gives a design that is not a running preset: it names
// the sides drawn (more than 15 are drawn as 15).
std::string LayoutDesignTitle(int sideCount);

// The corner radius in feet of the plan's outer ring as the layout of this
// state draws it on a window of these metrics (the running sum of the ring
// widths at the layout's scale).
double LayoutRingRadius(const DesignState& state, const ViewMetrics& m);

// Draws the layout, the outer ring's corner radius at CW / 3.8 pixels;
// returns the drawing state it leaves: the layout's scale and the outer
// ring's radius in pixels.
DrawingState DrawTableLayout(const DesignState& state, const ViewMetrics& m, Canvas& canvas);

// The whole view: the layout, then the side section at the scale of the
// plan's outer ring as drawn.  Returns the section's drawing state.
DrawingState DrawLayoutView(const DesignState& state, const ViewMetrics& m, Canvas& canvas);

}  // namespace tavolux
