#pragma once
// The state of one drawing in progress: its scale and the reference
// positions it steps from.  Each drawing holds its own, sets every value
// before it reads it and returns the values it leaves (for whoever wants to
// know where it ended); nothing keeps them from one drawing to the next.
namespace tavolux {

struct DrawingState {
  double drawScale = 0;    // pixels per foot
  double cursorX = 0;      // left reference x of the drawing in progress
  double cursorY = 0;      // current reference y, advanced row by row
  double stripHeight = 0;  // row height of the board and gusset details
  double ringRadius = 0;   // corner radius of the outline being drawn
};

}  // namespace tavolux
