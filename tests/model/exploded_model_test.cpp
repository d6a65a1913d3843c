/*
 * Compares each table model with its exploded copy, pairing solids by index, so ExplodedModel must
 * keep their number and order. The movement of each solid is checked first, then the gaps between
 * pairs.
 */
#include "model/exploded_model.h"

#include <gtest/gtest.h>

#include "model/separating_axis.h"
#include "model_designs.h"

using namespace tavolux;
using namespace tavolux::testing;

// Exploded, every joint stands open (the boards of a deck ring move as one
// ring and stay side by side), and each solid has only moved, along its
// member's assembly direction.
TEST(ExplodedModel, OpensEveryJointMovingEachPieceAlongItsDirection) {
  for (const ModelCase& c : PresetAndDefaultModels()) {
    const TableModel exploded = ExplodedModel(c.model);
    ASSERT_EQ(exploded.solids.size(), c.model.solids.size());
    for (size_t i = 0; i < exploded.solids.size(); ++i) {
      const Solid& before = c.model.solids[i];
      const Solid& after = exploded.solids[i];
      // The first vertex gives the shift, and the others must match it, which rules out any
      // turning or stretching.
      const Vec3 shift = after.vertices[0] - before.vertices[0];
      for (size_t v = 0; v < before.vertices.size(); ++v)
        EXPECT_LT(Length(after.vertices[v] - before.vertices[v] - shift), 1e-9);
      const Vec3 middle = Centroid(before);
      // Outward is the level direction from the z axis through the solid's middle, with height
      // dropped.
      const Vec3 outward = Normalized(Vec3{middle.x, middle.y, 0});
      switch (before.kind) {
        case PieceKind::tableDeckBoard:
          EXPECT_GT(shift.z, 0) << c.name;
          EXPECT_NEAR(Length(Vec3{shift.x, shift.y, 0}), 0, 1e-9) << c.name;
          break;
        case PieceKind::seatDeckBoard:
        case PieceKind::tableSupport:
        case PieceKind::seatSupport:
        case PieceKind::leg:
          EXPECT_GT(Dot(shift, outward), 0) << c.name;
          break;
        // Gusset plates may move up or down, but not sideways.
        case PieceKind::gussetPlate:
          EXPECT_NEAR(Length(Vec3{shift.x, shift.y, 0}), 0, 1e-9) << c.name;
          break;
      }
    }
    // Two table boards, or two seat boards, form one ring; a table board and a seat board do not,
    // so they must stand apart.
    auto oneRing = [](const Solid& a, const Solid& b) {
      return a.kind == b.kind &&
             (a.kind == PieceKind::tableDeckBoard || a.kind == PieceKind::seatDeckBoard);
    };
    for (size_t i = 0; i < exploded.solids.size(); ++i) {
      for (size_t j = i + 1; j < exploded.solids.size(); ++j) {
        const Solid& a = exploded.solids[i];
        const Solid& b = exploded.solids[j];
        if (oneRing(a, b)) continue;
        // A negative depth means a gap, so solids that merely touch, at depth 0, fail as well.
        EXPECT_LT(OverlapDepth(a, b), -0.01) << c.name << ": " << a.pieceId << "-" << a.copy
                                             << " and " << b.pieceId << "-" << b.copy;
      }
    }
  }
}
