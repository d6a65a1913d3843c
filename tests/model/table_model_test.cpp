#include "model/table_model.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "model/separating_axis.h"
#include "model_designs.h"

using namespace tavolux;
using namespace tavolux::testing;

namespace {

// Solids may overlap or stand apart where joined by this much (inches): a
// hundredth of an inch, ten times the cut list's length rounding (a
// ten-thousandth of a foot) as it adds up along a ring's board list.
constexpr double kJoinTolerance = 0.01;

double Low(const Solid& s, double Vec3::*axis) {
  double low = s.vertices[0].*axis;
  for (const Vec3& v : s.vertices) low = std::min(low, v.*axis);
  return low;
}
double High(const Solid& s, double Vec3::*axis) {
  double high = s.vertices[0].*axis;
  for (const Vec3& v : s.vertices) high = std::max(high, v.*axis);
  return high;
}

// Every distance between two corners, sorted: equal for congruent solids.
std::vector<double> CornerDistances(const Solid& s) {
  std::vector<double> distances;
  for (size_t i = 0; i < s.vertices.size(); ++i)
    for (size_t j = i + 1; j < s.vertices.size(); ++j)
      distances.push_back(Length(s.vertices[i] - s.vertices[j]));
  std::sort(distances.begin(), distances.end());
  return distances;
}

const Solid& Find(const TableModel& model, const std::string& id, int copy) {
  for (const Solid& s : model.solids)
    if (s.pieceId == id && s.copy == copy) return s;
  throw std::runtime_error("no solid " + id + "-" + std::to_string(copy));
}

bool BoxesApart(const Solid& a, const Solid& b) {
  for (double Vec3::*axis : {&Vec3::x, &Vec3::y, &Vec3::z})
    if (Low(a, axis) > High(b, axis) + kJoinTolerance ||
        Low(b, axis) > High(a, axis) + kJoinTolerance)
      return true;
  return false;
}

}  // namespace

TEST(TableModel, OneSolidPerPieceCutMatchingItsPiece) {
  std::vector<ModelCase> cases = PresetAndDefaultModels();
  for (const NamedDesign& d : RandomDesigns(11, 20)) cases.push_back(ModelOf(d.name, d.design));
  for (const ModelCase& c : cases) {
    std::map<std::string, int> copies;
    for (const Solid& s : c.model.solids) ++copies[s.pieceId];
    for (const CutPiece& piece : c.cutList.pieces) {
      EXPECT_EQ(copies[piece.id], piece.count) << c.name << " " << piece.id;
      const std::vector<double> expected = CornerDistances(PieceSolid(piece));
      for (int copy = 1; copy <= piece.count; ++copy) {
        const Solid& solid = Find(c.model, piece.id, copy);
        EXPECT_LT(solid.fitResidual, kJoinTolerance) << c.name << " " << piece.id << "-" << copy;
        const std::vector<double> distances = CornerDistances(solid);
        ASSERT_EQ(distances.size(), expected.size());
        for (size_t i = 0; i < distances.size(); ++i)
          EXPECT_NEAR(distances[i], expected[i], 1e-9) << c.name << " " << piece.id;
      }
    }
    EXPECT_EQ(copies.size(), c.cutList.pieces.size()) << c.name;
  }
}

TEST(TableModel, DecksAtTheirHeightsLegsOnTheFloorFootprintAcrossTheCorners) {
  for (const ModelCase& c : PresetAndDefaultModels()) {
    const TableDesign& d = c.design;
    double lowest = 1e9, widest = 0;
    for (const Solid& s : c.model.solids) {
      lowest = std::min(lowest, Low(s, &Vec3::z));
      for (const Vec3& v : s.vertices) widest = std::max(widest, std::hypot(v.x, v.y));
      const double top = High(s, &Vec3::z), bottom = Low(s, &Vec3::z);
      switch (s.kind) {
        case PieceKind::tableDeckBoard:
          EXPECT_NEAR(top, d.tableHeight * 12, 1e-9) << c.name << " " << s.pieceId;
          EXPECT_NEAR(bottom, (d.tableHeight - d.tableDeckThickness) * 12, 1e-9) << c.name;
          break;
        case PieceKind::seatDeckBoard:
          EXPECT_NEAR(top, d.seatHeight * 12, 1e-9) << c.name << " " << s.pieceId;
          break;
        case PieceKind::leg:
          EXPECT_NEAR(bottom, 0, 1e-9) << c.name;
          // The leg's length carries the single-precision cosine of its angle.
          EXPECT_NEAR(top, (d.tableHeight - d.tableDeckThickness) * 12, 1e-6) << c.name;
          break;
        case PieceKind::tableSupport:
          EXPECT_NEAR(top, (d.tableHeight - d.tableDeckThickness) * 12, 1e-9) << c.name;
          break;
        case PieceKind::seatSupport:
          EXPECT_NEAR(top, (d.seatHeight - d.seatDeckThickness) * 12, 1e-9) << c.name;
          break;
        case PieceKind::gussetPlate:
          break;
      }
    }
    EXPECT_NEAR(lowest, 0, 1e-9) << c.name;
    EXPECT_NEAR(widest, d.overallCornerRadius * 12, kJoinTolerance) << c.name;
  }
}

TEST(TableModel, NoTwoSolidsOverlap) {
  for (const ModelCase& c : PresetAndDefaultModels()) {
    const std::vector<Solid>& solids = c.model.solids;
    for (size_t i = 0; i < solids.size(); ++i) {
      for (size_t j = i + 1; j < solids.size(); ++j) {
        if (BoxesApart(solids[i], solids[j])) continue;
        EXPECT_LE(OverlapDepth(solids[i], solids[j]), kJoinTolerance)
            << c.name << ": " << solids[i].pieceId << "-" << solids[i].copy << " and "
            << solids[j].pieceId << "-" << solids[j].copy;
      }
    }
  }
}

// Joined pieces touch: overlap depth zero within the tolerance.
TEST(TableModel, JoinedPiecesTouch) {
  for (const ModelCase& c : PresetAndDefaultModels()) {
    const int n = c.design.sideCount;
    auto touch = [&](const Solid& a, const Solid& b) {
      EXPECT_NEAR(OverlapDepth(a, b), 0, kJoinTolerance)
          << c.name << ": " << a.pieceId << "-" << a.copy << " and " << b.pieceId << "-" << b.copy;
    };
    for (int line = 1; line <= n; ++line) {
      const int next = line % n + 1;
      const Solid& leg = Find(c.model, "LG", line);
      touch(leg, Find(c.model, "TS", line));
      touch(leg, Find(c.model, "SS", line));
      // The boards of side `line` rest on the supports of its two corner lines.
      for (const CutPiece& piece : c.cutList.pieces) {
        if (piece.kind != PieceKind::tableDeckBoard && piece.kind != PieceKind::seatDeckBoard)
          continue;
        const std::string support = piece.kind == PieceKind::tableDeckBoard ? "TS" : "SS";
        touch(Find(c.model, piece.id, line), Find(c.model, support, line));
        touch(Find(c.model, piece.id, line), Find(c.model, support, next));
      }
      touch(Find(c.model, "GP", 1), Find(c.model, "TS", line));
      touch(Find(c.model, "GP", 2), Find(c.model, "SS", line));
      touch(Find(c.model, "GP", 3), Find(c.model, "SS", line));
    }
  }
}

TEST(TableModel, TooFewSidesGiveAnEmptyModel) {
  TableDesign design = ComputedFromTexts(DefaultPanelTexts()).design;
  design.sideCount = 2;
  EXPECT_TRUE(BuildTableModel(design, MakeCutList(design)).solids.empty());
}
