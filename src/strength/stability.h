#pragma once
// The table as a rigid body on its feet (its mass and centre of mass:
// mass_properties.h).
//
// The support polygon is the convex hull, on the floor, of every vertex of
// the legs that touches it.  For an edge of the polygon with outward normal n
// (in plan) and a point p beyond it, a vertical load F at p tips the table
// about that edge when F e > W d, where W is the table's weight, d = the
// distance of the centre of mass inside the edge and e = the distance of p
// beyond it: the smallest load is W d / e.  A horizontal push at height h,
// in the direction of n, tips it when F h > W d: the smallest is W d / h.
// Over a straight outer edge e is largest at a corner, so the smallest load
// on an outline is found at its corners.  A load or push inside the polygon
// on every side cannot tip the table.
//
// Directions are degrees counter-clockwise, seen from above, from the outward
// normal of the first side (between corner lines 0 and 1), in [0, 360).
#include <vector>

#include "design/table_design.h"
#include "materials/woods.h"
#include "model/table_model.h"
#include "strength/mass_properties.h"
#include "strength/strength_report.h"

namespace tavolux {

// The feet's convex hull on the floor (z = 0), mm, counter-clockwise seen
// from above; empty when fewer than three feet points are not in line.
[[nodiscard]] std::vector<Vec3> SupportPolygon(const TableModel& model);

// An edge of the support polygon: its outward unit normal in plan, n · p
// for its points (mm), and the normal's direction in degrees.
struct SupportEdge {
  Vec3 normal;
  double offset = 0;
  double direction = 0;
};

// The edges of a polygon (counter-clockwise, mm) of a table of that many sides.
[[nodiscard]] std::vector<SupportEdge> SupportEdges(const std::vector<Vec3>& polygon,
                                                    int sideCount);

// The smallest tipping load (kg) at any corner of `outline` (mm, in plan)
// for a table of mass `mass` with its centre `centre` standing on `edges`.
[[nodiscard]] Tipping TippingAtOutline(TippingCase at, const std::vector<Vec3>& outline,
                                       const std::vector<SupportEdge>& edges, double mass,
                                       Vec3 centre);

// The smallest horizontal push (kilograms-force) at `height` mm that tips it.
[[nodiscard]] Tipping TippingPush(const std::vector<SupportEdge>& edges, double mass, Vec3 centre,
                                  double height);

// The outer edge of a ring of decking as the polygon of its corners (mm):
// a regular polygon of the design's side count with that apothem (inches).
[[nodiscard]] std::vector<Vec3> RingOutline(int sideCount, double apothemInches, double heightMm);
// The same from the corner lines' unit directions (CornerDirection of every
// corner), for rings of one table worked out without their trigonometry.
[[nodiscard]] std::vector<Vec3> RingOutline(const std::vector<Vec3>& cornerDirections,
                                            double apothemInches, double heightMm);

}  // namespace tavolux
