#include "materials/cut_list.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "random_designs.h"

using namespace tavolux;
using namespace tavolux::testing;

namespace {

const CutPiece& Piece(const CutList& list, const std::string& id) {
  auto it = std::find_if(list.pieces.begin(), list.pieces.end(),
                         [&](const CutPiece& p) { return p.id == id; });
  if (it == list.pieces.end()) throw std::runtime_error("no piece " + id);
  return *it;
}

double ShoelaceArea(const std::vector<PlanePoint>& pts) {
  double twice = 0;
  for (size_t i = 0; i < pts.size(); ++i) {
    const PlanePoint& a = pts[i];
    const PlanePoint& b = pts[(i + 1) % pts.size()];
    twice += a.x * b.y - b.x * a.y;
  }
  return twice / 2;
}

}  // namespace

TEST(CutList, OctagonAdultTable) {
  const TableDesign d = ComputedFromTexts(PresetPanelTexts(kOctagonAdultPreset)).design;
  const CutList list = MakeCutList(d);
  std::vector<std::string> ids;
  for (const CutPiece& p : list.pieces) ids.push_back(p.id);
  EXPECT_EQ(ids, (std::vector<std::string>{"T1", "T2", "T3", "S1", "TS", "SS", "LG", "GP"}));

  const CutPiece& t1 = Piece(list, "T1");
  EXPECT_EQ(t1.lumber, "2 X 8");
  EXPECT_EQ(t1.count, 8);
  EXPECT_DOUBLE_EQ(t1.longEdge, 1.6224 * 12);
  EXPECT_DOUBLE_EQ(t1.shortEdge, 1.1219 * 12);  // 1.6224 ft less 2 x 7.25 in x tan 22.5
  EXPECT_DOUBLE_EQ(t1.width, 7.25);
  EXPECT_DOUBLE_EQ(t1.thickness, 1.5);
  EXPECT_EQ(t1.startCut.lean, CutLean::inward);
  EXPECT_DOUBLE_EQ(t1.startCut.angle, 22.5);
  EXPECT_NEAR(t1.startCut.run, 7.25 * 0.41421356, 1e-3);
  // The next board inward starts one gap taper shorter than this one ends.
  EXPECT_DOUBLE_EQ(Piece(list, "T2").longEdge, 1.0874 * 12);

  const CutPiece& ts = Piece(list, "TS");
  EXPECT_EQ(ts.lumber, "2 X 3");
  EXPECT_DOUBLE_EQ(ts.longEdge, 1.9428 * 12);
  EXPECT_EQ(ts.startCut.lean, CutLean::square);
  EXPECT_EQ(ts.endCut.lean, CutLean::inward);
  EXPECT_DOUBLE_EQ(ts.endCut.angle, d.legAngle);
  EXPECT_EQ(Piece(list, "SS").lumber, "2 X 4");
  EXPECT_DOUBLE_EQ(Piece(list, "SS").longEdge, 3.0252 * 12);

  const CutPiece& leg = Piece(list, "LG");
  EXPECT_EQ(leg.lumber, "2 X 4");
  EXPECT_DOUBLE_EQ(leg.longEdge, d.legLength * 12);
  EXPECT_EQ(leg.shortEdge, leg.longEdge);
  EXPECT_EQ(leg.endCut.lean, CutLean::outward);

  const CutPiece& gp = Piece(list, "GP");
  EXPECT_TRUE(gp.plywood);
  EXPECT_EQ(gp.count, 3);
  EXPECT_EQ(gp.outline.size(), 8u);
  // An octagon of 8 in corner radius with a corner at the bottom: 16 in tall.
  EXPECT_NEAR(gp.width, 16, 1e-9);
}

// Every outline starts at the origin along its long edge, spans the width in
// y, ends in its short edge, and runs with a positive area.
TEST(CutList, OutlinesLieInTheirFrames) {
  std::vector<NamedDesign> designs = PresetDesigns();
  for (NamedDesign& d : RandomDesigns(7, 30)) designs.push_back(std::move(d));
  for (const NamedDesign& named : designs) {
    for (const CutPiece& p : MakeCutList(named.design).pieces) {
      SCOPED_TRACE(named.name + " " + p.id);
      EXPECT_GT(ShoelaceArea(p.outline), 0);
      double minX = 1e9, minY = 1e9, maxY = -1e9;
      for (const PlanePoint& c : p.outline) {
        minX = std::min(minX, c.x);
        minY = std::min(minY, c.y);
        maxY = std::max(maxY, c.y);
      }
      EXPECT_NEAR(minX, 0, 1e-9);
      EXPECT_NEAR(minY, 0, 1e-9);
      EXPECT_NEAR(maxY, p.width, 1e-9);
      if (p.kind == PieceKind::gussetPlate) continue;
      ASSERT_EQ(p.outline.size(), 4u);
      EXPECT_EQ(p.outline[0], (PlanePoint{0, 0}));
      EXPECT_EQ(p.outline[1], (PlanePoint{p.longEdge, 0}));
      EXPECT_NEAR(std::abs(p.outline[2].x - p.outline[3].x), p.shortEdge, 1e-9);
      EXPECT_EQ(p.count, named.design.sideCount);
    }
  }
}

TEST(CutList, InnermostBoardWithoutCentreHoleIsATriangle) {
  std::vector<ControlText> texts = PresetPanelTexts(kOctagonAdultPreset);
  for (ControlText& t : texts)
    if (t.first == "Edit1" || t.first == "Edit2") t.second = "0";
  const CutList list = MakeCutList(ComputedFromTexts(texts).design);
  const CutPiece& t3 = Piece(list, "T3");
  EXPECT_NEAR(t3.shortEdge, 0, 0.0001 * 12 * 2);
  EXPECT_EQ(t3.outline.size(), 3u);
}

TEST(CutList, LumberNames) {
  EXPECT_EQ(LumberName(3.5, 1.5), "2 X 4");
  EXPECT_EQ(LumberName(11.25, 1.5), "2 X 12");
  EXPECT_EQ(LumberName(3.52, 1.5), "3.52 x 1.5 in");
  EXPECT_EQ(LumberName(3.5, 1.25), "3.5 x 1.25 in");
}

TEST(CutList, TooFewSidesGiveNoPieces) {
  TableDesign d;
  d.sideCount = 2;
  EXPECT_TRUE(MakeCutList(d).pieces.empty());
}
