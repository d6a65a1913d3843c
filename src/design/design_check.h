#pragma once
// The check of a computed design before anything is drawn from it: a table
// that could not be built is refused with a message naming the panel row to
// change.  Board counts must lie within what a ring can hold; member widths,
// thicknesses and lengths and the ring depths must be positive; the legs and
// the supports they carry must stand clear of the floor, and the seat below
// the table top.
#include <optional>
#include <string>

#include "design/table_design.h"

namespace tavolux {

// Most deck boards a ring may have on each side: twice the panel's list (1 to
// 6), a ring already three to nine feet deep in the lumber sizes offered.
inline constexpr int kMostBoardsPerRing = 12;

// The first problem of a computed design, as the message the user sees
// (without the full stop), naming the row to change; nothing for a table that
// can be built.
[[nodiscard]] std::optional<std::string> DesignProblem(const TableDesign& design);

// Raises DesignError with the design's problem, if it has one.
void CheckDesign(const TableDesign& design);

}  // namespace tavolux
