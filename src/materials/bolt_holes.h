#pragma once
// The bolt holes of a cut-list piece, in the piece's own frame (inches): the
// leg and gusset bolts of the supports, the two support bolts of a leg, and
// the holes of a gusset plate on its inner and outer bolt circles, one at
// each corner.  Deck boards have none.
//
// A support's holes lie on its centre line, measured from its square inner
// end: the leg bolt at tableLegHole or seatLegHole, the gusset bolts at
// supportGussetHole1 and supportGussetHole2.  A leg's holes lie on its centre
// line at legSeatBoltLength and legTableBoltLength from the corner of its
// floor end on the long edge, as the member drawings measure them.
#include <string>
#include <vector>

#include "design/table_design.h"
#include "materials/cut_list.h"

namespace tavolux {

struct BoltHole {
  PlanePoint centre;    // in, the piece's frame
  double diameter = 0;  // in
  std::string joint;    // "leg", "gusset", "table support", "seat support"
};

[[nodiscard]] std::vector<BoltHole> BoltHoles(const TableDesign& design, const CutPiece& piece);

}  // namespace tavolux
