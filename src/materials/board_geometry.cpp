/*
 * Reduces a piece to its two end lines and works out how it can lie and how close the next piece
 * may come. ShapeOf builds the listed ends, passes them through Place for each placement and keeps
 * the distinct results; Advance then compares the facing ends of two such shapes. PlacedOutline
 * makes the same flips on the real corners, so a change to Place must be matched there.
 */
#include "materials/board_geometry.h"

#include <algorithm>
#include <cmath>

namespace tavolux {

namespace {

bool TurnedOver(Placement p) { return p == Placement::turnedOver || p == Placement::halfTurn; }
bool EndForEnd(Placement p) { return p == Placement::endForEnd || p == Placement::halfTurn; }

// The sign is 1 for the start and -1 for the finish, so an inward lean moves the far crossing into
// the piece at either end: a run of 2 gives +2 or -2.
double FarOffset(const EndCut& cut, double sign) {
  switch (cut.lean) {
    case CutLean::square:
      return 0;
    case CutLean::inward:
      return sign * cut.run;
    case CutLean::outward:
      return -sign * cut.run;
  }
  return 0;
}

PlacedShape Place(const PlacedShape& listed, Placement placement) {
  PlacedShape s = listed;
  s.placement = placement;
  if (TurnedOver(placement)) {
    std::swap(s.start.nearX, s.start.farX);
    std::swap(s.finish.nearX, s.finish.farX);
  }
  if (EndForEnd(placement)) {
    // The old start is kept because the next line overwrites it. With extent 50, start {0, 2} and
    // finish {50, 50}, the new start is {0, 0} and the new finish {50, 48}.
    const EndLine start = s.start;
    s.start = {s.extent - s.finish.nearX, s.extent - s.finish.farX};
    s.finish = {s.extent - start.nearX, s.extent - start.farX};
  }
  return s;
}

bool SameEnds(const PlacedShape& a, const PlacedShape& b) {
  return a.start.nearX == b.start.nearX && a.start.farX == b.start.farX &&
         a.finish.nearX == b.finish.nearX && a.finish.farX == b.finish.farX;
}

// Cosine of an end line's angle from square.
double SquareCosine(const EndLine& end, double width) {
  const double run = end.farX - end.nearX;
  return width / std::hypot(width, run);
}

}  // namespace

// The outline needs at least one corner, since front() is undefined on an empty one.
PieceShape ShapeOf(const CutPiece& piece, int index, bool squareEnds) {
  double minX = piece.outline.front().x, maxX = minX;
  for (const PlanePoint& c : piece.outline) {
    minX = std::min(minX, c.x);
    maxX = std::max(maxX, c.x);
  }
  PlacedShape listed;
  listed.extent = maxX - minX;
  if (squareEnds) {
    listed.start = {0, 0};
    listed.finish = {listed.extent, listed.extent};
  } else {
    listed.start = {0, FarOffset(piece.startCut, 1)};
    listed.finish = {piece.longEdge, piece.longEdge + FarOffset(piece.endCut, -1)};
  }
  PieceShape shape{index, piece.width, {}};
  for (Placement p :
       {Placement::asListed, Placement::turnedOver, Placement::endForEnd, Placement::halfTurn}) {
    const PlacedShape placed = Place(listed, p);
    // A square-cut piece gives the same ends all four times and keeps one placement. The first of
    // equals stays, so asListed wins over its duplicates.
    const bool known = std::any_of(shape.placements.begin(), shape.placements.end(),
                                   [&](const PlacedShape& s) { return SameEnds(s, placed); });
    if (!known) shape.placements.push_back(placed);
  }
  return shape;
}

double Advance(const PlacedShape& previous, const PlacedShape& next, double width, double kerf) {
  const double nearGap = previous.finish.nearX - next.start.nearX;
  const double farGap = previous.finish.farX - next.start.farX;
  const double cosine =
      std::min(SquareCosine(previous.finish, width), SquareCosine(next.start, width));
  // The larger gap keeps both edges clear, and dividing by the cosine turns a kerf measured across
  // the cut into a length along the board. For finish {48, 46}, start {2, 0}, width 5.5 and kerf
  // 0.125, both gaps are 46 and the step is about 46.133.
  return std::max(nearGap, farGap) + kerf / cosine;
}

std::vector<PlanePoint> PlacedOutline(const CutPiece& piece, Placement placement, double x) {
  double minX = piece.outline.front().x, maxX = minX;
  for (const PlanePoint& c : piece.outline) {
    minX = std::min(minX, c.x);
    maxX = std::max(maxX, c.x);
  }
  const double extent = maxX - minX;
  std::vector<PlanePoint> placed;
  for (const PlanePoint& c : piece.outline) {
    PlanePoint p{c.x - minX, c.y};
    if (TurnedOver(placement)) p.y = piece.width - p.y;
    if (EndForEnd(placement)) p.x = extent - p.x;
    placed.push_back({p.x + x, p.y});
  }
  return placed;
}

}  // namespace tavolux
