#pragma once
// Random panel inputs and what every design the check accepts must be: the
// generator behind the design check's sweep (a few thousand inputs in the
// test suite, a hundred thousand in bench/random_design_sweep).
//
// The inputs reach past every limit on both sides: mostly the sizes tables
// have and a little beyond, one row in 25 far wider (side counts 0 to 26,
// heights from below the floor to almost 6 ft, inches and sixteenths past
// their rows' ranges, member sizes from less than nothing to 14 in, negative
// gaps and seat distances, board counts -1 to 14).  For a design the
// check accepts, DesignFaults lists every way its pieces could not be built:
// a cut-list piece with an edge, width or thickness not more than zero, an
// outline that crosses itself or encloses no area, a bolt hole outside its
// piece, a model that cannot be built or two model pieces whose insides
// overlap by more than the joints' tolerance.
#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "design/checked_design.h"
#include "design/design_error.h"
#include "design/presets.h"
#include "materials/bolt_holes.h"
#include "materials/cut_list.h"
#include "model/model_error.h"
#include "model/separating_axis.h"
#include "model/table_model.h"

namespace tavolux::testing {

// Model pieces may overlap where they are joined by this much (inches): the
// board list rounds every length to 0.0001 ft (0.0006 in either way), twice
// a board, so the innermost of twelve boards can be 0.015 in off where the
// ring's geometry puts it.
inline constexpr double kSweepJoinTolerance = 0.02;

// The texts of one random panel: each row drawn from the sizes tables have
// and a little past them, one in 25 from far wider.
inline PanelTexts RandomPanel(std::mt19937_64& rng) {
  auto whole = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  auto uniform = [&](double lo, double hi) {
    return std::uniform_real_distribution<double>(lo, hi)(rng);
  };
  auto text = [](double v) {
    std::string t = std::to_string(std::round(v * 100) / 100);
    while (t.back() == '0') t.pop_back();
    if (t.back() == '.') t.pop_back();
    return t;
  };
  auto wild = [&] { return whole(0, 24) == 0; };
  static constexpr const char* kLumberWidths[] = {"1.5",  "2.5",  "3.5",  "5.5",
                                                  "7.25", "9.25", "11.25"};
  auto width = [&] {
    if (wild()) return text(uniform(-1, 14));
    return whole(0, 3) == 0 ? text(uniform(1.5, 12)) : std::string(kLumberWidths[whole(0, 6)]);
  };
  auto thickness = [&] {
    if (wild()) return text(uniform(-0.5, 4.5));
    return whole(0, 3) == 0 ? text(uniform(0.75, 3.5)) : std::string("1.5");
  };
  auto count = [&](int most) { return std::to_string(wild() ? whole(-1, 14) : whole(1, most)); };
  PanelTexts panel;
  ApplyTexts(panel, PresetPanelTexts(kPresetDesigns[whole(0, 7)]));
  using enum PanelInput;
  auto set = [&](PanelInput input, std::string t) {
    panel.SetText(ControlOf(input), std::move(t));
  };
  // A length typed as feet, inches and sixteenths: mostly the plain split of
  // the inches, at times with inches or sixteenths past their row's range.
  auto length = [&](PanelInput feet, PanelInput inches, PanelInput sixteenths, double total) {
    const int whole16 = static_cast<int>(std::floor(total * 16));
    int f = whole16 / 192, i = whole16 % 192 / 16, n = whole16 % 16;
    if (wild()) f -= 1, i += 12;
    if (wild()) i -= 1, n += 16;
    set(feet, std::to_string(f));
    set(inches, std::to_string(i));
    set(sixteenths, std::to_string(n));
  };
  auto inchesAndSixteenths = [&](PanelInput inches, PanelInput sixteenths, double total) {
    const int whole16 = static_cast<int>(std::floor(total * 16));
    set(inches, std::to_string(whole16 / 16));
    set(sixteenths, std::to_string(whole16 % 16));
  };
  set(sideCount, std::to_string(wild() ? whole(0, 26) : whole(3, 15)));
  const double tableHeight = wild() ? uniform(-6, 70) : uniform(14, 50);
  length(tableHeightFeet, tableHeightInches, tableHeightSixteenths, tableHeight);
  const double seatHeight =
      wild() ? uniform(-6, 70) : uniform(0.4 * tableHeight, 0.75 * tableHeight);
  length(seatHeightFeet, seatHeightInches, seatHeightSixteenths, seatHeight);
  inchesAndSixteenths(seatToTableInches, seatToTableSixteenths,
                      wild() ? uniform(-40, 40) : uniform(-0.5, 25));
  inchesAndSixteenths(deckGapInches, deckGapSixteenths, wild() ? uniform(-2, 3) : uniform(0, 1.1));
  inchesAndSixteenths(centreHoleInches, centreHoleSixteenths,
                      wild() ? uniform(-3, 40) : whole(0, 1) * uniform(0, 13));
  set(tableSupportWidth, width());
  set(seatSupportWidth, width());
  set(legWidth, width());
  set(tableDeckBoardWidth, width());
  set(seatDeckBoardWidth, width());
  set(tableDeckThickness, thickness());
  set(seatDeckThickness, thickness());
  set(supportThickness, thickness());
  set(tableDeckCount, count(whole(0, 2) == 0 ? 12 : 5));
  set(seatDeckCount, count(whole(0, 2) == 0 ? 12 : 3));
  return panel;
}

namespace sweep_detail {

inline double Cross(PlanePoint o, PlanePoint a, PlanePoint b) {
  return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// Whether the closed segments ab and cd meet.
inline bool SegmentsMeet(PlanePoint a, PlanePoint b, PlanePoint c, PlanePoint d) {
  const double d1 = Cross(c, d, a), d2 = Cross(c, d, b), d3 = Cross(a, b, c), d4 = Cross(a, b, d);
  if (((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0)))
    return true;
  auto onSegment = [](PlanePoint p, PlanePoint q, PlanePoint r, double cross) {
    return cross == 0 && std::min(p.x, q.x) <= r.x && r.x <= std::max(p.x, q.x) &&
           std::min(p.y, q.y) <= r.y && r.y <= std::max(p.y, q.y);
  };
  return onSegment(c, d, a, d1) || onSegment(c, d, b, d2) || onSegment(a, b, c, d3) ||
         onSegment(a, b, d, d4);
}

// A simple outline: at least three corners, no two edges meeting but
// neighbours at their shared corner, and a positive area.
inline bool IsSimpleOutline(const std::vector<PlanePoint>& outline) {
  const size_t n = outline.size();
  if (n < 3 || !(SignedArea(outline) > 0)) return false;
  for (size_t i = 0; i < n; ++i)
    for (size_t j = i + 1; j < n; ++j) {
      if (j == i + 1 || (i == 0 && j == n - 1)) continue;
      if (SegmentsMeet(outline[i], outline[(i + 1) % n], outline[j], outline[(j + 1) % n]))
        return false;
    }
  return true;
}

// Whether a point lies inside a counter-clockwise convex outline.
inline bool InsideConvex(const std::vector<PlanePoint>& outline, PlanePoint p) {
  for (size_t i = 0; i < outline.size(); ++i)
    if (!(Cross(outline[i], outline[(i + 1) % outline.size()], p) > 0)) return false;
  return true;
}

inline bool BoxesApart(const Solid& a, const Solid& b) {
  for (double Vec3::*axis : {&Vec3::x, &Vec3::y, &Vec3::z}) {
    double aLow = a.vertices[0].*axis, aHigh = aLow, bLow = b.vertices[0].*axis, bHigh = bLow;
    for (const Vec3& v : a.vertices)
      aLow = std::min(aLow, v.*axis), aHigh = std::max(aHigh, v.*axis);
    for (const Vec3& v : b.vertices)
      bLow = std::min(bLow, v.*axis), bHigh = std::max(bHigh, v.*axis);
    if (aLow > bHigh + kSweepJoinTolerance || bLow > aHigh + kSweepJoinTolerance) return true;
  }
  return false;
}

}  // namespace sweep_detail

// Every fault of an accepted design's pieces, one line each; empty for a
// table that can be built.
inline std::vector<std::string> DesignFaults(const TableDesign& design) {
  using namespace sweep_detail;
  std::vector<std::string> faults;
  const CutList cutList = MakeCutList(design);
  if (cutList.pieces.empty()) faults.push_back("empty cut list");
  for (const CutPiece& piece : cutList.pieces) {
    // A deck board whose short edge closes to a point is the triangle of a
    // ring without a centre hole, its short edge zero up to the board list's
    // rounding (0.0001 ft a step, two steps a board).
    const bool triangle = piece.outline.size() == 3 && piece.kind == PieceKind::tableDeckBoard;
    if (!(piece.longEdge > 0) || !(piece.shortEdge > 0 || (triangle && piece.shortEdge > -0.05)) ||
        !(piece.width > 0) || !(piece.thickness > 0) || piece.count < 1)
      faults.push_back(piece.id + ": edge, width, thickness or count not more than 0");
    if (!IsSimpleOutline(piece.outline)) faults.push_back(piece.id + ": outline not simple");
    for (const BoltHole& hole : BoltHoles(design, piece))
      if (!InsideConvex(piece.outline, hole.centre))
        faults.push_back(piece.id + ": " + hole.joint + " bolt hole outside the piece");
  }
  if (!faults.empty()) return faults;
  TableModel model;
  try {
    model = BuildTableModel(design, cutList);
  } catch (const ModelError& e) {
    faults.push_back(std::string("model: ") + e.what());
    return faults;
  }
  const std::vector<Solid>& solids = model.solids;
  for (size_t i = 0; i < solids.size(); ++i)
    for (size_t j = i + 1; j < solids.size(); ++j) {
      if (BoxesApart(solids[i], solids[j])) continue;
      if (OverlapDepth(solids[i], solids[j]) > kSweepJoinTolerance)
        faults.push_back(solids[i].pieceId + "-" + std::to_string(solids[i].copy) + " overlaps " +
                         solids[j].pieceId + "-" + std::to_string(solids[j].copy));
    }
  return faults;
}

// What one random panel came to.
struct SweepOutcome {
  bool accepted = false;
  std::string refusal;              // the check's or the computation's message
  std::vector<std::string> faults;  // of an accepted design
  TableDesign design;
};

inline SweepOutcome SweepOne(const PanelTexts& panel) {
  SweepOutcome outcome;
  DesignState state;
  try {
    ComputeCheckedDesign(state, panel, {1000, 700});
  } catch (const DesignError& e) {
    outcome.refusal = e.what();
    return outcome;
  }
  outcome.accepted = true;
  outcome.design = state.design;
  outcome.faults = DesignFaults(state.design);
  return outcome;
}

}  // namespace tavolux::testing
