#pragma once
// The assembled table in 3D: every piece of the cut list as a solid, each
// copy placed where it goes.  Inches; z up with the floor at z = 0; the
// table's centre on the z axis; corner line i runs from the centre at
// -90° + 360° i / sideCount from the x axis (corner line 0 toward -y, the
// front), and side i lies between corner lines i and i + 1.
//
// Where each piece goes:
//  - deck board k of a ring (k = 1 outermost) on every side, its outer edge
//    k - 1 boards and gaps inside the ring's outer side (the table top's
//    apothem, or the whole table's for the seat ring), its top at tableHeight
//    or seatHeight;
//  - a table support and a seat support on every corner line, centred on it,
//    the square inner end endOffsetInner from the centre, the long edge on
//    top, against the underside of its decking;
//  - a leg on every corner line, against the counter-clockwise side faces of
//    both supports, its top end at the underside of the table decking with
//    its outer face where the side section draws it, leaning out at legAngle
//    to the floor;
//  - the three gusset plates at the centre, their corners on the corner
//    lines: copy 1 under the table supports, copy 2 on the seat supports and
//    copy 3 under them.
// Each piece's own outline is carried onto the corners the design gives it by
// the closest rigid fit; the solid keeps how close the fit came.
#include <vector>

#include "design/table_design.h"
#include "materials/cut_list.h"
#include "model/solid.h"

namespace tavolux {

struct TableModel {
  std::vector<Solid> solids;  // in cut-list order, the copies of a piece together
};

// The model of a computed design and its cut list.  Throws ModelError for a
// piece whose outline is not a convex area or whose thickness is not positive.
[[nodiscard]] TableModel BuildTableModel(const TableDesign& design, const CutList& cutList);

// A piece as a solid in its own frame: its outline extruded by its
// thickness, with its centre hole (a gusset plate's) cut through it.
[[nodiscard]] Solid PieceSolid(const CutPiece& piece);

// The unit direction of corner line i, in the floor's plane.
[[nodiscard]] Vec3 CornerDirection(int sideCount, int corner);

}  // namespace tavolux
