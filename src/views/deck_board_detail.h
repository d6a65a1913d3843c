#pragma once
// The seat detail and table-top detail views: the cutting diagram of every
// deck board of one side of a ring, outermost board first, one row per board
// with the long side A above the outline and the short side B and end offset
// below it.  Both draw the design as last computed.  A ring with no boards
// (a count below 1) shows only the frame and the title; at most
// kMaxDrawnBoards rows are drawn.
#include "canvas/canvas.h"
#include "design/design_state.h"
#include "drawing/conventions.h"
#include "drawing/drawing_state.h"

namespace tavolux {

// The board being drawn, in feet; boardLongSide and boardShortSide are
// fixed-point.  cursorYFixed tells whether the drawing state's cursorY has
// become fixed-point (it has after the first row).
struct DeckBoardDetail {
  double detailBoardWidth = 0;
  double boardLongSide = 0;
  double boardShortSide = 0;
  double boardTaper = 0;  // inner side shorter than the outer side by this
  double gapTaper = 0;    // next board's outer side shorter than this inner side by this
  bool cursorYFixed = false;
};

// Each returns the drawing state it leaves.
DrawingState DrawSeatDetail(const DesignState& state, const ViewMetrics& m, Canvas& canvas);
DrawingState DrawTableTopDetail(const DesignState& state, const ViewMetrics& m, Canvas& canvas);

// One board row at the drawing's cursorY, to its scale and strip height;
// sets cursorX to 0.1 CW and leaves cursorY at the top of the row's B
// dimension strip.
void DrawDeckBoardRow(const DesignState& state, const ViewMetrics& m, Canvas& canvas,
                      DrawingState& drawing, DeckBoardDetail& detail);

}  // namespace tavolux
