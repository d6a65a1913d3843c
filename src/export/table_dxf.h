#pragma once
// Every cut-list piece of a design at full size as a DXF drawing for CAD and
// CNC: one layer per kind of piece ("table-deck", "seat-deck",
// "table-support", "seat-support", "leg", "gusset-plate") holding the piece's
// outline (its polygon in the cut list) and its bolt holes, and a label under each piece with its
// id, name, count and lumber on the "labels" layer.  The pieces lie apart,
// kind by kind in rows, each translated from its own frame without turning.
// Lengths in inches, or millimetres when the unit display is metric.
#include <string>

#include "design/table_design.h"

namespace tavolux {

[[nodiscard]] std::string TableDxfText(const TableDesign& design, bool imperialUnits);

}  // namespace tavolux
