#pragma once
// Fitting a piece's outline onto the place the design gives it: the rigid
// motion of the plane (turning, moving, and turning the board over) that
// carries the outline's corners onto the corners of a target polygon, found
// over every way the corners can correspond.
#include <vector>

#include "materials/cut_list.h"
#include "model/solid.h"
#include "model/vector3.h"

namespace tavolux {

struct OutlineFit {
  // Outline point (x, y) goes to origin + x·xAxis + y·yAxis in the target
  // plane; the axes are orthonormal, left-handed when the board is turned over.
  PlanePoint origin;
  PlanePoint xAxis{1, 0};
  PlanePoint yAxis{0, 1};
  // The largest distance between a carried corner and its target corner;
  // infinite when the corner counts differ.
  double residual = 0;
};

// The best fit of `outline` onto `target` (both any way round; repeats are
// dropped as CleanOutline does): the corners correspond as they lie closest,
// and the misfit, if any, is shared among them.
[[nodiscard]] OutlineFit FitOutline(const std::vector<PlanePoint>& outline,
                                    const std::vector<PlanePoint>& target);

// The same correspondence, but with the outline's edge that meets the
// target's edge from corner anchor to corner anchor + 1 laid exactly along
// it from that corner: where the piece must bear on a face (a leg's foot on
// the floor), the misfit goes to the far end.  `target` must run
// counter-clockwise without repeats.
[[nodiscard]] OutlineFit FitOutlineOnEdge(const std::vector<PlanePoint>& outline,
                                          const std::vector<PlanePoint>& target, size_t anchor);

// A plane in the table's frame: plane point (a, b) at height h above it is
// origin + a·aAxis + b·bAxis + h·normal.
struct PlaneFrame {
  Vec3 origin;
  Vec3 aAxis;
  Vec3 bAxis;
  Vec3 normal;
};

// The placement that puts an extruded outline (z = 0 .. thickness) into the
// plane as the fit says, its face z = 0 on the plane and z growing along the
// plane's normal.
[[nodiscard]] RigidPlacement PlacementOf(const OutlineFit& fit, const PlaneFrame& plane);

}  // namespace tavolux
