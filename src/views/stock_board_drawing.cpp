#include "views/stock_board_drawing.h"

#include <algorithm>
#include <cmath>

#include "materials/board_geometry.h"

namespace tavolux {

namespace {

struct BoardFrame {
  int left, top;
  double scale, width;
  [[nodiscard]] Point At(double x, double y) const {
    return {left + static_cast<int>(std::lround(x * scale)),
            top + static_cast<int>(std::lround((width - y) * scale))};
  }
};

}  // namespace

void DrawStockBoard(Canvas& canvas, const CutList& cutList, const StockBoard& board, double width,
                    int left, int top, double pixelsPerInch, const BoardDrawingStyle& style) {
  const BoardFrame frame{left, top, pixelsPerInch, width};
  const Pen pen = canvas.pen();

  double usedTo = 0;  // in, the far end of the last piece
  struct Label {
    int left, width;
    std::string id;
  };
  std::vector<Label> below;
  canvas.SetPen({style.pieceColour, style.lineWidth, PenStyle::solid});
  for (const PlacedCut& cut : board.cuts) {
    if (cut.piece < 0 || cut.piece >= static_cast<int>(cutList.pieces.size())) continue;
    const CutPiece& piece = cutList.pieces[cut.piece];
    const std::vector<PlanePoint> outline = PlacedOutline(piece, cut.placement, cut.x);
    if (outline.empty()) continue;
    std::vector<Point> points;
    double minX = outline[0].x, maxX = outline[0].x;
    for (const PlanePoint& p : outline) {
      points.push_back(frame.At(p.x, p.y));
      minX = std::min(minX, p.x);
      maxX = std::max(maxX, p.x);
    }
    points.push_back(points.front());
    canvas.Polyline(points);
    usedTo = std::max(usedTo, maxX);
    if (!style.textWidth) continue;
    const int textWidth = style.textWidth(piece.id);
    const double innerInches = std::min(piece.longEdge, piece.shortEdge);
    const Point middle = frame.At((minX + maxX) / 2, width / 2);
    if (textWidth <= innerInches * pixelsPerInch * 0.8 && style.textHeight <= width * pixelsPerInch)
      canvas.TextOut(middle.x - textWidth / 2, middle.y - style.textHeight / 2, piece.id);
    else if (style.labelBelow)
      below.push_back({middle.x - textWidth / 2, textWidth, piece.id});
  }

  // The offcut: hatch lines at 45 degrees from the last piece to the end.
  const double offcutStart = std::max(usedTo, board.length - board.offcut);
  if (board.length - offcutStart > 0) {
    canvas.SetPen({style.offcutColour, 1, PenStyle::solid});
    const double step = style.hatchSpacing / pixelsPerInch;  // in
    for (double x = offcutStart - width; x < board.length; x += step) {
      // The segment from (x, 0) to (x + width, width), cut to the offcut.
      const double x0 = std::max(x, offcutStart), x1 = std::min(x + width, board.length);
      if (x1 <= x0) continue;
      canvas.Polyline({frame.At(x0, x0 - x), frame.At(x1, x1 - x)});
    }
  }

  canvas.SetPen({style.boardColour, style.lineWidth, PenStyle::solid});
  canvas.Polyline({frame.At(0, 0), frame.At(board.length, 0), frame.At(board.length, width),
                   frame.At(0, width), frame.At(0, 0)});
  canvas.SetPen(pen);

  // Ids under the board, each moved right of the one before where they
  // would overlap, with a tick from the board's edge to each.
  const int under = frame.At(0, 0).y + style.lineWidth;
  int freeFrom = left;
  for (const Label& label : below) {
    const int x = std::max(label.left, freeFrom);
    canvas.TextOut(x, under + 1, label.id);
    freeFrom = x + label.width + style.textHeight / 2;
  }
}

}  // namespace tavolux
