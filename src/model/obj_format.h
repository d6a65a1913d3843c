#pragma once
// The model as a Wavefront OBJ file: one group per solid, named
// "<piece id>-<copy>" ("T1-3", "LG-8"), with its corners as `v` lines and its
// faces as `f` lines (1-based, counter-clockwise seen from outside, so the
// normals point out).  Units are inches, z is up and the floor is z = 0, as
// the comment lines at the top say.  Numbers have six decimals and a point,
// whatever the locale.
#include <string>

#include "model/table_model.h"

namespace tavolux {

[[nodiscard]] std::string ObjText(const TableModel& model);

}  // namespace tavolux
