// The cut list against the plan sheet: every deck board, support and leg
// length the sheet prints is the length of the matching piece.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "canvas/recording_canvas.h"
#include "materials/cut_list.h"
#include "measures/convert.h"
#include "plans/plan_sheet_drawings.h"
#include "random_designs.h"

using namespace tavolux;
using namespace tavolux::testing;

namespace {

constexpr int kSheetWidth = 681;
constexpr int kSheetHeight = 941;

std::vector<std::string> SheetTexts(const TableDesign& design) {
  DesignState state;
  state.imperialUnits = true;
  state.design = design;
  RecordingCanvas canvas;
  DrawPlans(state, canvas, kSheetWidth, kSheetHeight, "Custom Design Patio Table");
  std::vector<std::string> texts;
  for (const CanvasOp& op : canvas.ops())
    if (op.kind == CanvasOp::Kind::text) texts.push_back(op.text);
  return texts;
}

std::string Len(double inches) {
  return FormatLength(static_cast<float>(inches / kInchesPerFoot), true);
}

const CutPiece& Piece(const CutList& list, const std::string& id) {
  auto it = std::find_if(list.pieces.begin(), list.pieces.end(),
                         [&](const CutPiece& p) { return p.id == id; });
  if (it == list.pieces.end()) throw std::runtime_error("no piece " + id);
  return *it;
}

// Index of the first text containing needle at or after from.
size_t Find(const std::vector<std::string>& texts, const std::string& needle, size_t from = 0) {
  for (size_t i = from; i < texts.size(); ++i)
    if (texts[i].find(needle) != std::string::npos) return i;
  ADD_FAILURE() << "no text with \"" << needle << "\"";
  return texts.size() - 1;
}

void ExpectRingMatches(const std::vector<std::string>& texts, const CutList& list,
                       const std::string& heading, char prefix, int count) {
  size_t at = Find(texts, heading);
  for (int k = 1; k <= count; ++k) {
    const CutPiece& p = Piece(list, prefix + std::to_string(k));
    EXPECT_EQ(texts[at + 2 * k - 1], std::to_string(k) + ". Long = " + Len(p.longEdge)) << p.id;
    EXPECT_EQ(texts[at + 2 * k], "Short = " + Len(p.shortEdge)) << p.id;
  }
}

void ExpectSheetMatches(const NamedDesign& named) {
  SCOPED_TRACE(named.name);
  const TableDesign& d = named.design;
  const CutList list = MakeCutList(d);
  const std::vector<std::string> texts = SheetTexts(d);

  ExpectRingMatches(texts, list, "Seat Decking:    (", 'S', d.seatDeckCount);
  ExpectRingMatches(texts, list, "Table Decking:   (", 'T', d.tableDeckCount);

  const CutPiece& table = Piece(list, "TS");
  const size_t ts = Find(texts, " )  Table Support ");
  EXPECT_EQ(texts[ts - 1], Len(table.longEdge));
  EXPECT_EQ(texts[ts + 2], Len(table.endCut.run));
  EXPECT_EQ(texts[ts + 3], "(A = " + Len(table.shortEdge) + ")");

  const CutPiece& seat = Piece(list, "SS");
  const size_t ss = Find(texts, " )  Seat Support ");
  EXPECT_EQ(texts[ss - 1], Len(seat.longEdge));
  EXPECT_EQ(texts[ss + 1], Len(seat.shortEdge));
  EXPECT_EQ(texts[ss + 2], Len(seat.endCut.run));

  const CutPiece& leg = Piece(list, "LG");
  const size_t lg = Find(texts, " )  Leg ");
  EXPECT_EQ(texts[lg - 2], Len(leg.longEdge));
  EXPECT_EQ(texts[lg - 1], Len(leg.startCut.run));

  // The plate outline: its corners on the sheet's outer radius, neighbours
  // the sheet's point-to-point distance apart.
  const CutPiece& gusset = Piece(list, "GP");
  PlanePoint centre;
  for (const PlanePoint& c : gusset.outline) {
    centre.x += c.x / gusset.outline.size();
    centre.y += c.y / gusset.outline.size();
  }
  const PlanePoint a = gusset.outline[0], b = gusset.outline[1];
  const double radius = std::hypot(a.x - centre.x, a.y - centre.y);
  EXPECT_EQ(texts[Find(texts, "Gusset Outer Radius: ")],
            "Gusset Outer Radius: " + Len(radius) +
                " and Point to Point: " + Len(std::hypot(b.x - a.x, b.y - a.y)));
  EXPECT_EQ(gusset.count, 3);
  EXPECT_EQ(static_cast<int>(gusset.outline.size()), d.sideCount);
  Find(texts, "Three Gusset plates are required");
}

}  // namespace

TEST(CutListSheet, PresetsMatchThePrintedLengths) {
  for (const NamedDesign& d : PresetDesigns()) ExpectSheetMatches(d);
}

TEST(CutListSheet, RandomDesignsMatchThePrintedLengths) {
  for (const NamedDesign& d : RandomDesigns(20261222, 40)) ExpectSheetMatches(d);
}
