#pragma once
// One stock board of a buy list and the pieces cut from it, drawn to scale
// on any canvas: the board's outline, each piece's outline where it lies with
// its cut-list id written inside, and the offcut hatched.  Used by the
// Materials window and the plan book.
#include <functional>
#include <string>
#include <vector>

#include "canvas/canvas.h"
#include "materials/cut_list.h"
#include "materials/stock_optimiser.h"

namespace tavolux {

struct BoardDrawingStyle {
  Rgb boardColour{0, 0, 0};
  Rgb pieceColour{0, 0, 255};
  Rgb offcutColour{150, 150, 150};
  int lineWidth = 1;     // pixels
  int hatchSpacing = 8;  // pixels between the offcut's hatch lines
  // The size in pixels of an id in the canvas's font; an id is written
  // inside its piece where it fits there.
  std::function<int(const std::string&)> textWidth;
  int textHeight = 0;
  // An id that does not fit inside its piece is written under the board,
  // below the piece's middle (the caller leaves a text line free there).
  bool labelBelow = false;
};

// Draws the board with its near edge (y = 0 of the board's frame) at the
// bottom: the board's top-left corner at (left, top), `pixelsPerInch`
// across and along.  `width` is the board's width in inches.  Ids are
// written in the canvas's current font, centred in their pieces (or under
// the board, see labelBelow), when the style can measure them.
void DrawStockBoard(Canvas& canvas, const CutList& cutList, const StockBoard& board, double width,
                    int left, int top, double pixelsPerInch, const BoardDrawingStyle& style = {});

}  // namespace tavolux
