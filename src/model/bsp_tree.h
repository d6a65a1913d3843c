#pragma once
// Hidden surfaces by a binary space partition of the model's faces: built
// once for a placement of the solids, then walked for any direction of view
// to give the faces that face the viewer in an order in which each one may be
// painted over everything behind it (back to front).  Faces that cross a
// splitting plane are cut in two, so the order is exact for any camera, also
// for long boards whose centres would sort wrongly.
#include <functional>
#include <vector>

#include "model/solid.h"
#include "model/vector3.h"

namespace tavolux {

// A convex planar polygon of one solid's face, or a part of one.
struct ScenePolygon {
  std::vector<Vec3> corners;  // counter-clockwise seen from outside
  // outline[i]: the edge from corner i to corner i + 1 is a piece of the
  // face's own boundary (false for an edge made by a cut).
  std::vector<bool> outline;
  Vec3 normal;    // outward unit normal
  int solid = 0;  // index of its solid
};

class BspTree {
 public:
  // The faces of every solid, in order; the tree keeps its own copy.
  explicit BspTree(const std::vector<Solid>& solids);

  // Calls paint for every polygon whose front faces the viewer (normal ·
  // towardViewer > 0), farthest first, for a parallel projection looking
  // along -towardViewer.
  void BackToFront(Vec3 towardViewer, const std::function<void(const ScenePolygon&)>& paint) const;

  // Polygons in the tree, after the cuts.
  [[nodiscard]] size_t PolygonCount() const;

 private:
  struct Node {
    Vec3 normal;  // the splitting plane: normal · p = offset
    double offset = 0;
    std::vector<ScenePolygon> on;  // polygons lying in the plane
    int front = -1;                // child on the normal's side, or -1
    int back = -1;
  };

  int Build(std::vector<ScenePolygon> polygons);
  void Walk(int node, Vec3 towardViewer,
            const std::function<void(const ScenePolygon&)>& paint) const;

  std::vector<Node> nodes_;
  int root_ = -1;
};

}  // namespace tavolux
