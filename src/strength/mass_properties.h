#pragma once
// The table's mass and centre of mass from the model's solids.
//
// Every solid is a piece's outline extruded by its thickness (model/solid.h):
// its vertices come as the outline's corners at one face and the same
// corners at the other, each moved by the same extrusion vector h (and, for
// a plate with a centre hole, the hole's corners after them, again at both
// faces).  Such a prism has the volume A |h| and its centre of volume at the
// centroid of its first face moved by h / 2, A and the centroid those of the
// outline less the hole's.  With the outline's corners p0 ... p(n-1) the
// area times |h| is the sum over the fan of triangles (p0, pi, pi+1) of
// h · ((pi - p0) x (pi+1 - p0)) / 2, and the centroid the same sum weighting
// each triangle's centre (p0 + pi + pi+1) / 3.  A solid of any other make
// is cut into tetrahedra from its faces instead (model/solid_mass.h).
//
// Each solid weighs its volume times its density: the species' density, or
// the gusset plywood's for a gusset plate.  The centre of mass is the
// mass-weighted mean of the solids' centres of volume.
#include <cstddef>

#include "materials/woods.h"
#include "model/table_model.h"
#include "model/vector3.h"

namespace tavolux {

struct MassProperties {
  double mass = 0;  // kg
  Vec3 centre;      // mm
};

[[nodiscard]] MassProperties TableMass(const TableModel& model, const WoodSpecies& species);

// The volume (cubic inches) and centre of volume (inches) of one solid.
struct SolidMass {
  double volume = 0;
  Vec3 centre;
  std::size_t loop = 0;  // corners of a prism's first face; 0 for a solid of another make
};

[[nodiscard]] SolidMass SolidVolume(const Solid& solid);

}  // namespace tavolux
