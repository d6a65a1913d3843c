#pragma once
// The exploded placement of a model: every solid moved, without turning,
// along the directions it is put on in assembly, so that every joint opens.
// In steps of a quarter of the table's height, from the top of the stack
// down, each layer lifting more than the one it rests on: the table decking
// two steps, the table supports one, the gusset plate under them half a step,
// the plate on the seat supports a quarter, the seat supports not at all and
// the plate under them drops half a step; the seat decking lifts one step.
// Across the floor, supports slide half a step out along their corner lines,
// the seat ring and the legs with them, and the legs half a step sideways off
// the supports' faces.
#include "model/table_model.h"

namespace tavolux {

[[nodiscard]] TableModel ExplodedModel(const TableModel& model);

}  // namespace tavolux
