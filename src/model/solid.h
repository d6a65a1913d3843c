#pragma once
// A solid of the model: one cut piece, its outline extruded by its thickness,
// as a closed polyhedron of planar faces.  Every face lists its corners
// counter-clockwise seen from outside the solid, and carries its outward unit
// normal.
#include <string>
#include <vector>

#include "materials/cut_list.h"
#include "model/vector3.h"

namespace tavolux {

struct Face {
  std::vector<int> corners;  // indices into Solid::vertices, counter-clockwise from outside
  Vec3 normal;               // outward, unit length
};

struct Solid {
  std::string pieceId;  // the cut-list piece it is cut as
  std::string name;     // the cut-list piece's name
  PieceKind kind = PieceKind::tableDeckBoard;
  int copy = 1;  // 1..count among the copies of that piece
  // How far (inches) the piece's corners lie from where the design puts
  // them: zero up to rounding when the cut list and the design agree.
  double fitResidual = 0;
  std::vector<Vec3> vertices;
  std::vector<Face> faces;
};

// The outline as a prism in its own frame: the outline in the plane z = 0
// and again at z = thickness, joined by one side face per outline edge.
// Consecutive repeated points and a closing copy of the first point are
// dropped; the outline may run either way round.  Throws ModelError when
// fewer than three distinct corners remain, the outline is not convex, or
// the thickness is not positive.
[[nodiscard]] Solid ExtrudedOutline(const std::vector<PlanePoint>& outline, double thickness);

// The outline as a plate with a round hole through it: the hole a regular
// polygon of `sidesPerCorner` sides for each corner of the outline, its
// corners on the circle of `holeDiameter` about `centre`, its first corner
// toward the outline's first; each outline edge cut into `sidesPerCorner`
// parts, so that the faces are quadrilaterals: the top and bottom faces
// between the outline and the hole, the outline's sides and the hole's.
// Throws ModelError as ExtrudedOutline does, and when the hole does not lie
// inside the outline.
[[nodiscard]] Solid ExtrudedRing(const std::vector<PlanePoint>& outline, PlanePoint centre,
                                 double holeDiameter, int sidesPerCorner, double thickness);

// The outline's corners without repeats, counter-clockwise; empty when fewer
// than three remain or they enclose no area.
[[nodiscard]] std::vector<PlanePoint> CleanOutline(const std::vector<PlanePoint>& outline);

// A rigid placement: local (x, y, z) goes to origin + x·xAxis + y·yAxis +
// z·zAxis.  The axes are orthonormal; they may form a left-handed set (a
// mirrored piece is the same board turned over), and Placed keeps every face
// counter-clockwise from outside either way.
struct RigidPlacement {
  Vec3 origin;
  Vec3 xAxis{1, 0, 0};
  Vec3 yAxis{0, 1, 0};
  Vec3 zAxis{0, 0, 1};
};

[[nodiscard]] Vec3 Apply(const RigidPlacement& placement, Vec3 local);
[[nodiscard]] Solid Placed(const Solid& solid, const RigidPlacement& placement);
// The solid moved by an offset.
[[nodiscard]] Solid Moved(const Solid& solid, Vec3 offset);

// The mean of a solid's vertices, a point inside a convex solid.
[[nodiscard]] Vec3 Centroid(const Solid& solid);

}  // namespace tavolux
