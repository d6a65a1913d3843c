#pragma once
// The cut list of a computed design: every kind of piece the whole table is
// built from, with its lumber, its count, its two edges, its end cuts and its
// outline.  All lengths are in inches, angles in degrees.
//
// A piece lies in its own frame: x runs along the board from 0, y across it
// from 0 to the width.  The long edge lies on y = 0 and the short edge on
// y = width; the outline lists the corners once each, starting at (0, 0) and
// running along the long edge first (a positive shoelace area).
//
// Construction facts taken from the plan sheet's drawings:
//  - every side of the table carries the same pieces, so each kind below is
//    cut sideCount times (the gusset plates excepted);
//  - deck boards: one kind per board position k = 1 .. count of each ring,
//    k = 1 the outermost; both ends mitred at deckAngle, leaning in toward the
//    short (inner) edge.  Long and short edges are the lengths of the sheet's
//    board lists: long_1 = the ring's outer side, short_k = long_k - 2 w tan,
//    long_{k+1} = short_k - 2 gap tan, each rounded to 0.0001 ft.  When the
//    short edge comes out below 1/8 in (no centre hole) the outline is the
//    triangle the drawings show;
//  - table and seat supports: one of each on every corner line, the inner end
//    square, the outer end cut at the leg angle, leaning in by w tan(legAngle)
//    toward the short edge.  The long edge is the support length the sheet
//    prints and the short edge that length less w tan(legAngle);
//  - legs: one on every corner line, a parallelogram legLength long on both
//    edges, both ends cut at the leg angle and parallel (the floor end at
//    x = 0);
//  - supports and legs are cut from the support thickness;
//  - gusset plates: the three plates the sheet asks for, in 1/2-inch plywood,
//    each the regular sideCount-gon of corner radius gussetOuterRadius.
#include <string>
#include <vector>

#include "design/table_design.h"

namespace tavolux {

struct PlanePoint {
  double x = 0;
  double y = 0;
  friend bool operator==(const PlanePoint&, const PlanePoint&) = default;
};

enum class PieceKind { tableDeckBoard, seatDeckBoard, tableSupport, seatSupport, leg, gussetPlate };

// Which way an end cut runs, seen from the piece: inward when the end lies
// further inside the piece at y = width than at y = 0, outward the other way.
enum class CutLean { square, inward, outward };

struct EndCut {
  double angle = 0;  // degrees from square
  CutLean lean = CutLean::square;
  double run = 0;  // in, how far the cut travels along x across the width (>= 0)
};

struct CutPiece {
  std::string id;    // short and unique within a cut list: "T1", "S2", "TS", "SS", "LG", "GP"
  std::string name;  // "Table deck board 1", "Seat support", ...
  PieceKind kind = PieceKind::leg;
  int position = 0;    // deck board position from the outside (1 = outermost), else 0
  std::string lumber;  // nominal name ("2 X 8"), a custom section, or the plywood text
  bool plywood = false;
  double width = 0;                 // in, across the board (the outline's y extent)
  double thickness = 0;             // in
  int count = 0;                    // for the whole table
  double longEdge = 0;              // in, the edge on y = 0
  double shortEdge = 0;             // in, the edge on y = width
  EndCut startCut;                  // the end at x = 0
  EndCut endCut;                    // the far end
  std::vector<PlanePoint> outline;  // in, the piece's own frame
  // in, the diameter of a round hole through the piece at its outline's
  // centre (the gusset plates' hole for the table's centre hole), or 0.
  double centreHole = 0;
};

struct CutList {
  std::vector<CutPiece> pieces;  // table deck, seat deck, supports, legs, gussets
};

inline constexpr double kInchesPerFoot = 12.0;
inline constexpr int kGussetPlateCount = 3;
inline constexpr double kGussetPlywoodThickness = 0.5;  // in
inline constexpr const char* kGussetPlywoodName = "1/2 in plywood";

// The area enclosed by an outline (shoelace formula): positive when its
// corners run counter-clockwise, negative when clockwise.
[[nodiscard]] double SignedArea(const std::vector<PlanePoint>& outline);

// The centre of a piece's outline: the mean of its corners (the centre of a
// gusset plate, a regular polygon).
[[nodiscard]] PlanePoint OutlineCentre(const CutPiece& piece);

// The centre hole of a piece as the model cuts it: a regular polygon of
// kCentreHoleSidesPerCorner sides for each corner of the outline, its
// corners on the hole's circle.
inline constexpr int kCentreHoleSidesPerCorner = 2;
[[nodiscard]] int CentreHoleSides(const CutPiece& piece);

// The area of the piece's face: its outline less its centre hole (as the
// model cuts it), square inches.
[[nodiscard]] double PieceArea(const CutPiece& piece);

// The cut list of a design as ComputeDesign left it.  Deck rings with a count
// below 1 give no deck boards; a side count below 3 gives an empty list.
[[nodiscard]] CutList MakeCutList(const TableDesign& design);

// The lumber name of a width and thickness (inches): the nominal name when
// the width is a standard width and the thickness is 1 1/2 in, otherwise
// "W x T in" with the two sizes in decimal inches ("3.52 x 1.25 in").
[[nodiscard]] std::string LumberName(double widthInches, double thicknessInches);

}  // namespace tavolux
