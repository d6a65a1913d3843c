#pragma once
// The volume and the centre of volume of a closed solid, from its faces
// (each a planar polygon counter-clockwise seen from outside): the solid is
// cut into tetrahedra from its first vertex to every face's fan of
// triangles, each of volume a · (b × c) / 6 and centre (a + b + c) / 4 (a, b,
// c from that vertex), signed so that the parts outside the solid cancel.
#include <vector>

#include "model/solid.h"

namespace tavolux {

struct VolumeCentre {
  double volume = 0;  // cubic inches
  Vec3 centre;        // inches, in the model's frame
  // The centre as a mean of the vertices: centre = sum of weights[i] ·
  // vertices[i], the weights summing to 1.  They are the same for every
  // rigid image of the solid (turned over too), so its copies' centres are
  // found from their own vertices without cutting them up again.
  std::vector<double> weights;
};

[[nodiscard]] VolumeCentre SolidVolumeCentre(const Solid& solid);

// The centre of volume of a rigid image of the solid the weights were found
// for (the same vertices in the same order, moved).
[[nodiscard]] Vec3 WeightedCentre(const Solid& image, const std::vector<double>& weights);

}  // namespace tavolux
