/*
 * Projects both solids on every candidate axis and returns the smallest overlap found. The axes
 * are gathered first, the face normals and then the cross products of edge directions. All are of
 * unit length, so overlaps along different axes compare as inches.
 */
#include "model/separating_axis.h"

#include <algorithm>
#include <limits>
#include <vector>

namespace tavolux {

namespace {

// Directions shorter than this after normalising inputs are parallel edges.
constexpr double kParallelEdges = 1e-12;

// Starts inside out, so that the first projected vertex sets both ends.
struct Interval {
  double low = std::numeric_limits<double>::infinity();
  double high = -std::numeric_limits<double>::infinity();
};

Interval Projection(const Solid& solid, Vec3 axis) {
  Interval interval;
  for (const Vec3& v : solid.vertices) {
    const double d = Dot(v, axis);
    interval.low = std::min(interval.low, d);
    interval.high = std::max(interval.high, d);
  }
  return interval;
}

// One direction per edge, parallel edges once.
std::vector<Vec3> EdgeDirections(const Solid& solid) {
  std::vector<Vec3> directions;
  for (const Face& face : solid.faces) {
    for (size_t i = 0; i < face.corners.size(); ++i) {
      const Vec3 from = solid.vertices[face.corners[i]];
      const Vec3 to = solid.vertices[face.corners[(i + 1) % face.corners.size()]];
      const Vec3 direction = Normalized(to - from);
      // The length of the cross product ignores sign, so an edge met again from the neighbouring
      // face, running the other way, counts as known.
      const bool known = std::any_of(directions.begin(), directions.end(), [&](Vec3 d) {
        return Length(Cross(d, direction)) < kParallelEdges;
      });
      if (!known && Length(direction) > 0) directions.push_back(direction);
    }
  }
  return directions;
}

}  // namespace

double OverlapDepth(const Solid& a, const Solid& b) {
  std::vector<Vec3> axes;
  for (const Face& face : a.faces) axes.push_back(face.normal);
  for (const Face& face : b.faces) axes.push_back(face.normal);
  const std::vector<Vec3> edgesA = EdgeDirections(a);
  const std::vector<Vec3> edgesB = EdgeDirections(b);
  for (const Vec3& ea : edgesA) {
    for (const Vec3& eb : edgesB) {
      const Vec3 axis = Cross(ea, eb);
      // Parallel edges span no plane, so their cross product gives no axis to project on.
      if (Length(axis) > kParallelEdges) axes.push_back(Normalized(axis));
    }
  }
  double depth = std::numeric_limits<double>::infinity();
  for (const Vec3& axis : axes) {
    const Interval pa = Projection(a, axis);
    const Interval pb = Projection(b, axis);
    // Negative across a gap: [0, 2] and [3, 5] give 2 - 3 = -1, while [0, 2] and [1.5, 4] give
    // 0.5.
    const double overlap = std::min(pa.high, pb.high) - std::max(pa.low, pb.low);
    depth = std::min(depth, overlap);
  }
  return depth;
}

}  // namespace tavolux
