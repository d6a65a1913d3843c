#include "model/separating_axis.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace tavolux;

namespace {

Solid Box(Vec3 low, Vec3 size) {
  const Solid unit = ExtrudedOutline({{0, 0}, {size.x, 0}, {size.x, size.y}, {0, size.y}}, size.z);
  return Moved(unit, low);
}

// A rod of square section standing on a corner (a diamond), 10 long, along
// `along`, its axis through `centre`; `across` is one diagonal.
Solid DiamondRod(Vec3 centre, Vec3 along, Vec3 across) {
  const double half = std::sqrt(0.5);
  const Solid rod = ExtrudedOutline({{0, -half}, {half, 0}, {0, half}, {-half, 0}}, 10);
  return Placed(rod, RigidPlacement{centre - 5 * along, across, Cross(along, across), along});
}

}  // namespace

TEST(OverlapDepth, BoxesApartTouchingAndOverlapping) {
  const Solid cube = Box({0, 0, 0}, {1, 1, 1});
  struct Case {
    const char* what;
    Solid other;
    double depth;
  };
  const Case cases[] = {
      {"apart by one", Box({2, 0, 0}, {1, 1, 1}), -1},
      {"sharing a face", Box({1, 0, 0}, {1, 1, 1}), 0},
      {"sharing an edge", Box({1, 1, 0}, {1, 1, 1}), 0},
      {"a quarter deep", Box({0.75, 0.5, 0}, {1, 1, 1}), 0.25},
      {"inside", Box({0.25, 0.25, 0.25}, {0.5, 0.5, 0.5}), 0.5},
      {"diagonally apart", Box({1.5, 1.5, 1.5}, {1, 1, 1}), -0.5},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(OverlapDepth(cube, c.other), c.depth, 1e-12) << c.what;
    EXPECT_NEAR(OverlapDepth(c.other, cube), c.depth, 1e-12) << c.what;
  }
}

// Two crossing rods, each standing on an edge: no face normal separates them,
// only the cross product of their long edges (the vertical) does.
TEST(OverlapDepth, SkewRodsSeparatedOnlyByTheirEdgesCrossProduct) {
  const Vec3 x{1, 0, 0}, y{0, 1, 0}, z{0, 0, 1};
  const Solid lower = DiamondRod({0, 0, 0}, x, z);
  const double reach = 2 * std::sqrt(0.5);  // both half diagonals
  EXPECT_NEAR(OverlapDepth(lower, DiamondRod({0, 0, 1.5}, y, z)), reach - 1.5, 1e-12);
  EXPECT_NEAR(OverlapDepth(lower, DiamondRod({0, 0, reach}, y, z)), 0, 1e-12);
  EXPECT_NEAR(OverlapDepth(lower, DiamondRod({0, 0, 1.3}, y, z)), reach - 1.3, 1e-12);
}
