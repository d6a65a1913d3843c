#include "model/table_model.h"

#include <cmath>
#include <numbers>

#include "measures/angles.h"
#include "model/outline_fit.h"

namespace tavolux {

namespace {

constexpr Vec3 kUp{0, 0, 1};
constexpr double kFirstCornerDegrees = -90;

double Inches(double feet) { return feet * kInchesPerFoot; }

Vec3 Horizontal(double degrees) {
  const double radians = degrees * std::numbers::pi / 180;
  return {std::cos(radians), std::sin(radians), 0};
}

// Coordinates nearer zero than this (inches) are the placement arithmetic's
// rounding dust and are zero: a leg's foot stands at z = 0, not at -1e-15.
constexpr double kRoundingDust = 1e-9;

double WithoutDust(double coordinate) {
  return std::abs(coordinate) < kRoundingDust ? 0 : coordinate;
}

// No corner of the target is held: the misfit is shared.
constexpr size_t kSharedMisfit = static_cast<size_t>(-1);

// A solid of one copy of a piece: its outline fitted onto the target corners
// in the plane (laid along the target's edge from corner `anchor`, unless
// the misfit is shared), extruded along the plane's normal.
Solid PlacedCopy(const CutPiece& piece, int copy, const std::vector<PlanePoint>& target,
                 const PlaneFrame& plane, size_t anchor = kSharedMisfit) {
  const OutlineFit fit = anchor == kSharedMisfit ? FitOutline(piece.outline, target)
                                                 : FitOutlineOnEdge(piece.outline, target, anchor);
  Solid solid = Placed(PieceSolid(piece), PlacementOf(fit, plane));
  for (Vec3& v : solid.vertices) v = {WithoutDust(v.x), WithoutDust(v.y), WithoutDust(v.z)};
  solid.pieceId = piece.id;
  solid.name = piece.name;
  solid.kind = piece.kind;
  solid.copy = copy;
  solid.fitResidual = fit.residual;
  return solid;
}

// The horizontal plane at height z, with a across side `side` (clockwise
// seen from above) and b outward along its apothem.
PlaneFrame SidePlane(int sideCount, int side, double z) {
  const Vec3 outward = Horizontal(kFirstCornerDegrees + 360.0 * (side + 0.5) / sideCount);
  const Vec3 across{outward.y, -outward.x, 0};
  return PlaneFrame{{0, 0, z}, across, outward, kUp};
}

// The vertical plane of corner line `corner`: a outward along the line, b
// up, the normal toward the counter-clockwise side; its origin `lateral`
// inches off the line along the normal.
PlaneFrame CornerPlane(int sideCount, int corner, double lateral) {
  const Vec3 outward = CornerDirection(sideCount, corner);
  const Vec3 normal = Cross(kUp, outward);
  return PlaneFrame{lateral * normal, outward, kUp, normal};
}

struct DeckRing {
  double outerApothem = 0;  // in, outer edge of board 1
  double top = 0;           // in, height of the deck's top face
  double boardWidth = 0;    // in
};

DeckRing RingOf(const TableDesign& d, PieceKind kind) {
  if (kind == PieceKind::tableDeckBoard)
    return {Inches(d.tableApothem), Inches(d.tableHeight), Inches(d.tableDeckBoardWidth)};
  return {Inches(d.overallApothem), Inches(d.seatHeight), Inches(d.seatDeckBoardWidth)};
}

void AddDeckBoards(const TableDesign& d, const CutPiece& piece, std::vector<Solid>& solids) {
  const DeckRing ring = RingOf(d, piece.kind);
  const double halfAngleTan = std::tan(std::numbers::pi / d.sideCount);
  const double outer =
      ring.outerApothem - (piece.position - 1) * (ring.boardWidth + Inches(d.deckGap));
  const double inner = outer - ring.boardWidth;
  const double outerHalf = outer * halfAngleTan;
  const double innerHalf = std::max(inner, 0.0) * halfAngleTan;
  std::vector<PlanePoint> target = {
      {-innerHalf, inner}, {innerHalf, inner}, {outerHalf, outer}, {-outerHalf, outer}};
  // A board whose short edge comes to nothing is the triangle its outline is.
  if (CleanOutline(piece.outline).size() == 3)
    target = {{0, inner}, {outerHalf, outer}, {-outerHalf, outer}};
  const double bottom = ring.top - piece.thickness;
  for (int copy = 1; copy <= piece.count; ++copy)
    solids.push_back(PlacedCopy(piece, copy, target, SidePlane(d.sideCount, copy - 1, bottom)));
}

// The underside of a support and its top, in.
struct SupportLevel {
  double top = 0;
  double width = 0;
  double length = 0;
};

SupportLevel LevelOf(const TableDesign& d, PieceKind kind) {
  if (kind == PieceKind::tableSupport)
    return {Inches(d.tableHeight - d.tableDeckThickness), Inches(d.tableSupportSize),
            Inches(d.tableSupportLength)};
  return {Inches(d.seatHeight - d.seatDeckThickness), Inches(d.seatSupportSize),
          Inches(d.seatSupportLength)};
}

void AddSupports(const TableDesign& d, const CutPiece& piece, std::vector<Solid>& solids) {
  const SupportLevel level = LevelOf(d, piece.kind);
  const double legTan = TanDeg(static_cast<float>(d.legAngle));
  const double inner = Inches(d.endOffsetInner);
  const double outerTop = inner + level.length;
  const double outerBottom = outerTop - legTan * level.width;
  const double bottom = level.top - level.width;
  const std::vector<PlanePoint> target = {
      {inner, bottom}, {outerBottom, bottom}, {outerTop, level.top}, {inner, level.top}};
  // Held at the inner end's top corner, square to the decking above.
  constexpr size_t kInnerTop = 3;
  for (int copy = 1; copy <= piece.count; ++copy)
    solids.push_back(PlacedCopy(
        piece, copy, target, CornerPlane(d.sideCount, copy - 1, -piece.thickness / 2), kInnerTop));
}

void AddLegs(const TableDesign& d, const CutPiece& piece, std::vector<Solid>& solids) {
  const double legTan = TanDeg(static_cast<float>(d.legAngle));
  const double rise = Inches(d.tableHeight - d.tableDeckThickness);
  // The outer face at the top, as the side section places it: two support
  // end runs in from the table support's outer end.
  const double outerTop =
      Inches(d.endOffsetInner + d.tableSupportLength) - 2 * legTan * Inches(d.tableSupportSize);
  const double run = legTan * rise;
  const double cutWidth = Inches(d.legCutWidth);
  const std::vector<PlanePoint> target = {{outerTop - cutWidth + run, 0},
                                          {outerTop + run, 0},
                                          {outerTop, rise},
                                          {outerTop - cutWidth, rise}};
  const double besideSupports = Inches(d.supportThickness) / 2;
  // Held along the floor from the foot's inner corner.
  constexpr size_t kInnerFoot = 0;
  for (int copy = 1; copy <= piece.count; ++copy)
    solids.push_back(PlacedCopy(piece, copy, target,
                                CornerPlane(d.sideCount, copy - 1, besideSupports), kInnerFoot));
}

void AddGussets(const TableDesign& d, const CutPiece& piece, std::vector<Solid>& solids) {
  const double radius = Inches(d.gussetOuterRadius);
  std::vector<PlanePoint> target;
  for (int corner = 0; corner < d.sideCount; ++corner) {
    const Vec3 direction = CornerDirection(d.sideCount, corner);
    target.push_back({radius * direction.x, radius * direction.y});
  }
  const SupportLevel table = LevelOf(d, PieceKind::tableSupport);
  const SupportLevel seat = LevelOf(d, PieceKind::seatSupport);
  // Bottom faces of the plates: under the table supports, on the seat
  // supports, under the seat supports; further copies stack under the last.
  const double t = piece.thickness;
  const double underTable = table.top - table.width - t;
  const double onSeat = seat.top;
  const double underSeat = seat.top - seat.width - t;
  for (int copy = 1; copy <= piece.count; ++copy) {
    double bottom = underSeat - (copy - 3) * t;
    if (copy == 1) bottom = underTable;
    if (copy == 2) bottom = onSeat;
    const PlaneFrame plane{{0, 0, bottom}, {1, 0, 0}, {0, 1, 0}, kUp};
    solids.push_back(PlacedCopy(piece, copy, target, plane));
  }
}

}  // namespace

Solid PieceSolid(const CutPiece& piece) {
  if (piece.centreHole > 0)
    return ExtrudedRing(piece.outline, OutlineCentre(piece), piece.centreHole,
                        kCentreHoleSidesPerCorner, piece.thickness);
  return ExtrudedOutline(piece.outline, piece.thickness);
}

Vec3 CornerDirection(int sideCount, int corner) {
  return Horizontal(kFirstCornerDegrees + 360.0 * corner / sideCount);
}

TableModel BuildTableModel(const TableDesign& design, const CutList& cutList) {
  TableModel model;
  for (const CutPiece& piece : cutList.pieces) {
    switch (piece.kind) {
      case PieceKind::tableDeckBoard:
      case PieceKind::seatDeckBoard:
        AddDeckBoards(design, piece, model.solids);
        break;
      case PieceKind::tableSupport:
      case PieceKind::seatSupport:
        AddSupports(design, piece, model.solids);
        break;
      case PieceKind::leg:
        AddLegs(design, piece, model.solids);
        break;
      case PieceKind::gussetPlate:
        AddGussets(design, piece, model.solids);
        break;
    }
  }
  return model;
}

}  // namespace tavolux
