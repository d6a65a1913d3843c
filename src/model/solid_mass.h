#pragma once
// The volume and the centre of volume of a closed solid, from its faces
// (each a planar polygon counter-clockwise seen from outside): the solid is
// cut into tetrahedra from the origin to every face's fan of triangles, each
// of volume a · (b × c) / 6 and centre (a + b + c) / 4, signed so that the
// parts outside the solid cancel.
#include <vector>

#include "model/solid.h"

namespace tavolux {

struct VolumeCentre {
  double volume = 0;  // cubic inches
  Vec3 centre;        // inches, in the model's frame
};

[[nodiscard]] VolumeCentre SolidVolumeCentre(const Solid& solid);

}  // namespace tavolux
