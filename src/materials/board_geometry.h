#pragma once
// How pieces lie on a stock board and how close neighbours may come.
//
// A piece on a board keeps its shape and may be placed four ways: as listed,
// turned over (its long edge on the far side of the board), end for end, or
// both.  Seen along the board, a piece's two ends are lines across it; an end
// is given by where it crosses the near edge (y = 0) and the far edge
// (y = width).  Two neighbours whose facing ends are parallel share one saw
// cut, one kerf wide measured across the cut; ends that are not parallel are
// cut separately, each kerf clear of the other piece.
#include <array>
#include <vector>

#include "materials/cut_list.h"

namespace tavolux {

enum class Placement { asListed, turnedOver, endForEnd, halfTurn };

// The x of an end line on the board's two edges, in the piece's own frame.
struct EndLine {
  double nearX = 0;  // at y = 0
  double farX = 0;   // at y = width
};

struct PlacedShape {
  Placement placement = Placement::asListed;
  EndLine start;      // the end toward x = 0
  EndLine finish;     // the far end
  double extent = 0;  // from the smallest to the largest x of the piece
};

// A piece as the packing sees it.  With squareEnds every piece is packed as
// the square-cut blank that holds it (its extent long), as a saw shop that
// ignores the angles would.
struct PieceShape {
  int piece = 0;                        // index into the cut list
  double width = 0;                     // in
  std::vector<PlacedShape> placements;  // the distinct ways it can lie
};

[[nodiscard]] PieceShape ShapeOf(const CutPiece& piece, int index, bool squareEnds);

// How far the origin of `next` lies beyond the origin of `previous` when next
// follows previous on the board, for a saw kerf (inches).
[[nodiscard]] double Advance(const PlacedShape& previous, const PlacedShape& next, double width,
                             double kerf);

// The piece's outline as it lies on the board with its frame origin at x.
[[nodiscard]] std::vector<PlanePoint> PlacedOutline(const CutPiece& piece, Placement placement,
                                                    double x);

}  // namespace tavolux
