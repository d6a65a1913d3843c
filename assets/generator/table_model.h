#pragma once
// The table of the pictures, built from the design core's own numbers for the
// octagon adult preset: every support, leg, gusset plate and deck board as a
// solid in feet (x, y across the ground, z up, the table's centre at the
// origin).
#include <QColor>
#include <QPolygonF>
#include <QVector3D>
#include <vector>

#include "design/design_state.h"

namespace tavolux::assets {

// A flat convex polygon swept along a straight direction.
struct Solid {
  std::vector<QVector3D> base;  // corners in order round the polygon
  QVector3D sweep;
  QColor colour;
};

enum class Part { tableSupport, seatSupport, leg, gusset, tableDeck, seatDeck };

struct TablePiece {
  Part part;
  int corner;  // corner line the piece belongs to (0 .. sideCount-1); -1 for gussets
  Solid solid;
};

// The design state of the octagon adult preset, computed.
DesignState PresetDesign();

// Every piece of the table of `state`.
std::vector<TablePiece> TablePieces(const DesignState& state);

// A box from `start` to `end` (its centre line), `across` wide in the
// horizontal direction square to it and `deep` in the third direction.
Solid Beam(QVector3D start, QVector3D end, float across, float deep, QColor colour);

// A regular polygon plate: `sides` corners at `radius` round `centre`, `thick` high.
Solid Plate(QVector3D centre, int sides, float radius, float rotationDeg, float thick,
            QColor colour);

// Colours of the wood and the plates.
inline const QColor kFrameWood(196, 150, 96);
inline const QColor kDeckWood(178, 126, 74);
inline const QColor kPlywood(214, 186, 128);

}  // namespace tavolux::assets
