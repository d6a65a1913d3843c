#pragma once
// Whether two convex solids overlap, decided exactly by the separating-axis
// theorem: two convex polyhedra are apart exactly when their projections on
// one of these axes are apart: a face normal of either, or the cross product
// of an edge direction of one with an edge direction of the other.
#include "model/solid.h"

namespace tavolux {

// How far the solids overlap, in inches: the smallest overlap of their
// projections over all candidate axes.  Zero or less when they are apart or
// only touch (a shared face, edge or corner); positive exactly when their
// insides overlap.  Both solids must be convex.
[[nodiscard]] double OverlapDepth(const Solid& a, const Solid& b);

}  // namespace tavolux
