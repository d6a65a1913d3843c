/*
 * Picks by piece kind the design lengths that place its bolt holes. Support and leg lengths go
 * through OnCentreLine, which turns feet into inches at half the width, while gusset holes are
 * found by shrinking the plate's outline toward its centre.
 */
#include "materials/bolt_holes.h"

#include "materials/hardware_list.h"

namespace tavolux {

namespace {

BoltHole OnCentreLine(double alongFeet, const CutPiece& piece, const char* joint) {
  return {{alongFeet * kInchesPerFoot, piece.width / 2}, kBoltDiameterInches, joint};
}

}  // namespace

std::vector<BoltHole> BoltHoles(const TableDesign& d, const CutPiece& piece) {
  switch (piece.kind) {
    case PieceKind::tableSupport:
    case PieceKind::seatSupport: {
      const double legHole = piece.kind == PieceKind::tableSupport ? d.tableLegHole : d.seatLegHole;
      return {OnCentreLine(d.supportGussetHole1, piece, "gusset"),
              OnCentreLine(d.supportGussetHole2, piece, "gusset"),
              OnCentreLine(legHole, piece, "leg")};
    }
    case PieceKind::leg:
      return {OnCentreLine(d.legSeatBoltLength, piece, "seat support"),
              OnCentreLine(d.legTableBoltLength, piece, "table support")};
    case PieceKind::gussetPlate: {
      // The outer radius divides below, so zero must not get past here.
      if (piece.outline.empty() || d.gussetOuterRadius <= 0) return {};
      PlanePoint centre;
      for (const PlanePoint& p : piece.outline) {
        // The mean of the corners serves as the centre, which relies on the corners being evenly
        // spread around it.
        centre.x += p.x / piece.outline.size();
        centre.y += p.y / piece.outline.size();
      }
      std::vector<BoltHole> holes;
      for (double boltCircle : {d.gussetInnerHoleRadius, d.gussetOuterHoleRadius}) {
        // Only the ratio counts, so the radii need no conversion to inches: 9 over 12 is 0.75, and
        // a corner 10 in from the centre gets its hole at 7.5 in.
        const double along = boltCircle / d.gussetOuterRadius;
        for (const PlanePoint& corner : piece.outline)
          holes.push_back(
              {{centre.x + (corner.x - centre.x) * along, centre.y + (corner.y - centre.y) * along},
               kBoltDiameterInches,
               "support"});
      }
      return holes;
    }
    case PieceKind::tableDeckBoard:
    case PieceKind::seatDeckBoard:
      return {};
  }
  return {};
}

}  // namespace tavolux
