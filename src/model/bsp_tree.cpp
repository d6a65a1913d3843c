#include "model/bsp_tree.h"

#include <algorithm>
#include <cstdlib>

namespace tavolux {

namespace {

// Points nearer a plane than this (inches) lie in it.
constexpr double kPlaneThickness = 1e-6;
// At most this many faces are tried as the splitting plane of one node.
constexpr size_t kSplitterCandidates = 48;
// A cut face costs as much as this much imbalance between the two sides.
constexpr int kCutWeight = 4;

enum class Side { on, front, back, spanning };

double Distance(Vec3 normal, double offset, Vec3 p) { return Dot(normal, p) - offset; }

Side Classify(Vec3 normal, double offset, const ScenePolygon& polygon) {
  bool front = false, back = false;
  for (const Vec3& p : polygon.corners) {
    const double d = Distance(normal, offset, p);
    front = front || d > kPlaneThickness;
    back = back || d < -kPlaneThickness;
  }
  if (front && back) return Side::spanning;
  if (front) return Side::front;
  if (back) return Side::back;
  return Side::on;
}

Side SideOf(double distance) {
  if (distance > kPlaneThickness) return Side::front;
  if (distance < -kPlaneThickness) return Side::back;
  return Side::on;
}

// The two parts of a convex polygon on either side of the plane.  Each
// corner's flag tells whether the edge to the next corner of its part is a
// piece of the face's outline; the edge along the cut is not.
void Cut(Vec3 normal, double offset, const ScenePolygon& polygon, ScenePolygon& front,
         ScenePolygon& back) {
  front = ScenePolygon{{}, {}, polygon.normal, polygon.solid};
  back = front;
  auto add = [](ScenePolygon& part, Vec3 corner, bool outline) {
    part.corners.push_back(corner);
    part.outline.push_back(outline);
  };
  const size_t n = polygon.corners.size();
  for (size_t i = 0; i < n; ++i) {
    const Vec3 a = polygon.corners[i];
    const Vec3 b = polygon.corners[(i + 1) % n];
    const bool edge = polygon.outline[i];
    const double da = Distance(normal, offset, a);
    const double db = Distance(normal, offset, b);
    const Side sa = SideOf(da), sb = SideOf(db);
    // A corner in the plane whose edge leaves for the other side ends its
    // part's outline: the next corner of that part lies across the cut.
    if (sa != Side::back) add(front, a, sb != Side::back || sa == Side::front ? edge : false);
    if (sa != Side::front) add(back, a, sb != Side::front || sa == Side::back ? edge : false);
    const bool crosses =
        (sa == Side::front && sb == Side::back) || (sa == Side::back && sb == Side::front);
    if (crosses) {
      const Vec3 crossing = a + (da / (da - db)) * (b - a);
      // Leaving a side, the crossing starts the cut; entering one, it starts
      // the rest of the edge.
      add(front, crossing, sa == Side::back ? edge : false);
      add(back, crossing, sa == Side::front ? edge : false);
    }
  }
}

}  // namespace

BspTree::BspTree(const std::vector<Solid>& solids) {
  std::vector<ScenePolygon> polygons;
  for (size_t s = 0; s < solids.size(); ++s) {
    const Solid& solid = solids[s];
    for (const Face& face : solid.faces) {
      ScenePolygon polygon{
          {}, std::vector<bool>(face.corners.size(), true), face.normal, static_cast<int>(s)};
      for (int corner : face.corners) polygon.corners.push_back(solid.vertices[corner]);
      polygons.push_back(std::move(polygon));
    }
  }
  root_ = Build(std::move(polygons));
}

int BspTree::Build(std::vector<ScenePolygon> polygons) {
  if (polygons.empty()) return -1;
  // The splitter: among evenly spread candidates, the face whose plane cuts
  // fewest faces and divides the rest most evenly; the first such on ties.
  const size_t stride = std::max<size_t>(1, polygons.size() / kSplitterCandidates);
  size_t best = 0;
  long bestScore = -1;
  for (size_t c = 0; c < polygons.size(); c += stride) {
    const Vec3 normal = polygons[c].normal;
    const double offset = Dot(normal, polygons[c].corners[0]);
    long cuts = 0, front = 0, back = 0;
    for (const ScenePolygon& p : polygons) {
      switch (Classify(normal, offset, p)) {
        case Side::spanning:
          ++cuts;
          break;
        case Side::front:
          ++front;
          break;
        case Side::back:
          ++back;
          break;
        case Side::on:
          break;
      }
    }
    const long score = kCutWeight * cuts + std::labs(front - back);
    if (bestScore < 0 || score < bestScore) {
      bestScore = score;
      best = c;
    }
  }

  Node node;
  node.normal = polygons[best].normal;
  node.offset = Dot(node.normal, polygons[best].corners[0]);
  std::vector<ScenePolygon> front, back;
  for (ScenePolygon& p : polygons) {
    switch (Classify(node.normal, node.offset, p)) {
      case Side::on:
        node.on.push_back(std::move(p));
        break;
      case Side::front:
        front.push_back(std::move(p));
        break;
      case Side::back:
        back.push_back(std::move(p));
        break;
      case Side::spanning: {
        ScenePolygon f, b;
        Cut(node.normal, node.offset, p, f, b);
        if (f.corners.size() >= 3) front.push_back(std::move(f));
        if (b.corners.size() >= 3) back.push_back(std::move(b));
        break;
      }
    }
  }
  const int index = static_cast<int>(nodes_.size());
  nodes_.push_back(std::move(node));
  const int frontChild = Build(std::move(front));
  const int backChild = Build(std::move(back));
  nodes_[index].front = frontChild;
  nodes_[index].back = backChild;
  return index;
}

void BspTree::BackToFront(Vec3 towardViewer,
                          const std::function<void(const ScenePolygon&)>& paint) const {
  Walk(root_, towardViewer, paint);
}

void BspTree::Walk(int index, Vec3 towardViewer,
                   const std::function<void(const ScenePolygon&)>& paint) const {
  if (index < 0) return;
  const Node& node = nodes_[index];
  // For a viewer at infinity along towardViewer, the near side of the plane
  // is the side the normal points to when it leans toward the viewer.
  const bool viewerInFront = Dot(node.normal, towardViewer) > 0;
  const int nearChild = viewerInFront ? node.front : node.back;
  const int farChild = viewerInFront ? node.back : node.front;
  Walk(farChild, towardViewer, paint);
  for (const ScenePolygon& p : node.on)
    if (Dot(p.normal, towardViewer) > 0) paint(p);
  Walk(nearChild, towardViewer, paint);
}

size_t BspTree::PolygonCount() const {
  size_t count = 0;
  for (const Node& node : nodes_) count += node.on.size();
  return count;
}

}  // namespace tavolux
