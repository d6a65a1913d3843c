#include "materials/bolt_holes.h"

#include <gtest/gtest.h>

#include <cmath>

#include "materials/hardware_list.h"
#include "random_designs.h"

using namespace tavolux;
using namespace tavolux::testing;

namespace {

// Whether a circle lies wholly inside a convex outline listed counter-clockwise.
bool CircleInside(const std::vector<PlanePoint>& outline, PlanePoint c, double radius) {
  for (size_t i = 0; i < outline.size(); ++i) {
    const PlanePoint a = outline[i], b = outline[(i + 1) % outline.size()];
    const double ex = b.x - a.x, ey = b.y - a.y;
    const double inward = (ex * (c.y - a.y) - ey * (c.x - a.x)) / std::hypot(ex, ey);
    if (inward < radius) return false;
  }
  return true;
}

}  // namespace

TEST(BoltHoles, EveryHoleLiesInsideItsPieceForEveryPreset) {
  for (const NamedDesign& named : PresetDesigns()) {
    SCOPED_TRACE(named.name);
    for (const CutPiece& piece : MakeCutList(named.design).pieces) {
      for (const BoltHole& hole : BoltHoles(named.design, piece)) {
        EXPECT_TRUE(CircleInside(piece.outline, hole.centre, hole.diameter / 2))
            << piece.id << " hole at " << hole.centre.x << ", " << hole.centre.y;
      }
    }
  }
}

TEST(BoltHoles, PositionsOfTheOctagonAdultTable) {
  const TableDesign d = ComputedFromTexts(PresetPanelTexts(kOctagonAdultPreset)).design;
  const CutList list = MakeCutList(d);
  auto holes = [&](PieceKind kind) {
    for (const CutPiece& p : list.pieces)
      if (p.kind == kind) return BoltHoles(d, p);
    return std::vector<BoltHole>{};
  };
  const std::vector<BoltHole> table = holes(PieceKind::tableSupport);
  ASSERT_EQ(table.size(), 3u);
  EXPECT_DOUBLE_EQ(table[2].centre.x, d.tableLegHole * 12);
  EXPECT_DOUBLE_EQ(table[2].centre.y, 1.25);  // the centre line of a 2 X 3
  EXPECT_DOUBLE_EQ(table[0].centre.x, d.supportGussetHole1 * 12);
  EXPECT_DOUBLE_EQ(table[1].centre.x, d.supportGussetHole2 * 12);
  const std::vector<BoltHole> leg = holes(PieceKind::leg);
  ASSERT_EQ(leg.size(), 2u);
  EXPECT_DOUBLE_EQ(leg[0].centre.x, d.legSeatBoltLength * 12);
  EXPECT_DOUBLE_EQ(leg[1].centre.x, d.legTableBoltLength * 12);
  EXPECT_TRUE(holes(PieceKind::tableDeckBoard).empty());

  // The plate: one hole at each corner on each bolt circle.
  const std::vector<BoltHole> plate = holes(PieceKind::gussetPlate);
  ASSERT_EQ(plate.size(), 16u);
  const CutPiece& gusset = list.pieces.back();
  const PlanePoint centre{gusset.longEdge / 2, gusset.width / 2};
  EXPECT_NEAR(std::hypot(plate[0].centre.x - centre.x, plate[0].centre.y - centre.y),
              d.gussetInnerHoleRadius * 12, 1e-9);
  EXPECT_NEAR(std::hypot(plate[15].centre.x - centre.x, plate[15].centre.y - centre.y),
              d.gussetOuterHoleRadius * 12, 1e-9);
  for (const BoltHole& h : plate) EXPECT_EQ(h.diameter, kBoltDiameterInches);
}
