#pragma once
// Checks of a stock plan that do not trust the optimiser: every cut lies
// inside its board, no two cuts come closer than a kerf, and every piece is
// cut exactly as often as the cut list asks.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "materials/board_geometry.h"
#include "materials/stock_optimiser.h"

namespace tavolux::testing {

inline double SegmentDistance(PlanePoint p, PlanePoint a, PlanePoint b) {
  const double dx = b.x - a.x, dy = b.y - a.y;
  const double len2 = dx * dx + dy * dy;
  double t = len2 > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / len2 : 0;
  t = std::clamp(t, 0.0, 1.0);
  return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

// True when some edge normal of a or b separates the two convex polygons.
inline bool Separated(const std::vector<PlanePoint>& a, const std::vector<PlanePoint>& b) {
  for (const auto* poly : {&a, &b}) {
    for (size_t i = 0; i < poly->size(); ++i) {
      const PlanePoint p = (*poly)[i], q = (*poly)[(i + 1) % poly->size()];
      const double nx = q.y - p.y, ny = p.x - q.x;
      double minA = 1e300, maxA = -1e300, minB = 1e300, maxB = -1e300;
      for (const PlanePoint& c : a) {
        minA = std::min(minA, c.x * nx + c.y * ny);
        maxA = std::max(maxA, c.x * nx + c.y * ny);
      }
      for (const PlanePoint& c : b) {
        minB = std::min(minB, c.x * nx + c.y * ny);
        maxB = std::max(maxB, c.x * nx + c.y * ny);
      }
      if (maxA < minB || maxB < minA) return true;
    }
  }
  return false;
}

// The distance between two convex polygons, 0 when they overlap.
inline double PolygonGap(const std::vector<PlanePoint>& a, const std::vector<PlanePoint>& b) {
  if (!Separated(a, b)) return 0;
  double gap = 1e300;
  for (const auto& [from, to] : {std::pair{&a, &b}, std::pair{&b, &a}})
    for (const PlanePoint& p : *from)
      for (size_t i = 0; i < to->size(); ++i)
        gap = std::min(gap, SegmentDistance(p, (*to)[i], (*to)[(i + 1) % to->size()]));
  return gap;
}

inline void ExpectSoundPlan(const StockPlan& plan, const std::vector<CutPiece>& pieces,
                            const std::vector<PieceDemand>& demands, const SawSettings& saw) {
  constexpr double kTolerance = 1e-7;
  std::map<int, int> cut;
  double price = 0;
  for (const StockBoard& board : plan.boards) {
    price += board.price;
    std::vector<std::vector<PlanePoint>> outlines;
    for (const PlacedCut& c : board.cuts) {
      ++cut[c.piece];
      const CutPiece& piece = pieces[c.piece];
      outlines.push_back(PlacedOutline(piece, c.placement, c.x));
      for (const PlanePoint& p : outlines.back()) {
        EXPECT_GE(p.x, saw.trim - kTolerance) << piece.id;
        EXPECT_LE(p.x, board.length - saw.trim + kTolerance) << piece.id;
        EXPECT_GE(p.y, -kTolerance) << piece.id;
        EXPECT_LE(p.y, piece.width + kTolerance) << piece.id;
      }
    }
    for (size_t i = 0; i < outlines.size(); ++i)
      for (size_t j = i + 1; j < outlines.size(); ++j)
        EXPECT_GE(PolygonGap(outlines[i], outlines[j]), saw.kerf - kTolerance)
            << pieces[board.cuts[i].piece].id << " and " << pieces[board.cuts[j].piece].id;
  }
  EXPECT_NEAR(price, plan.price, 1e-6);
  std::map<int, int> wanted;
  for (const PieceDemand& d : demands) wanted[d.index] += d.count;
  EXPECT_EQ(cut, wanted);
}

}  // namespace tavolux::testing
