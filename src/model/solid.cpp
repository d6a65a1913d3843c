#include "model/solid.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "model/model_error.h"

namespace tavolux {

namespace {

// Corners closer than this (inches) are one corner.
constexpr double kSamePointInches = 1e-9;

bool SamePoint(PlanePoint a, PlanePoint b) {
  return std::abs(a.x - b.x) <= kSamePointInches && std::abs(a.y - b.y) <= kSamePointInches;
}

// True when every turn of the counter-clockwise outline is a left turn or
// straight on.
bool IsConvex(const std::vector<PlanePoint>& ccw) {
  const size_t n = ccw.size();
  for (size_t i = 0; i < n; ++i) {
    const PlanePoint& a = ccw[i];
    const PlanePoint& b = ccw[(i + 1) % n];
    const PlanePoint& c = ccw[(i + 2) % n];
    const double turn = (b.x - a.x) * (c.y - b.y) - (b.y - a.y) * (c.x - b.x);
    const double scale = std::max(1.0, std::abs(b.x - a.x) + std::abs(b.y - a.y));
    if (turn < -kSamePointInches * scale) return false;
  }
  return true;
}

Vec3 FaceNormal(const std::vector<Vec3>& vertices, const std::vector<int>& corners) {
  // Newell's method: exact for a planar polygon, robust for thin ones.
  Vec3 sum;
  for (size_t i = 0; i < corners.size(); ++i) {
    const Vec3& a = vertices[corners[i]];
    const Vec3& b = vertices[corners[(i + 1) % corners.size()]];
    sum += Vec3{(a.y - b.y) * (a.z + b.z), (a.z - b.z) * (a.x + b.x), (a.x - b.x) * (a.y + b.y)};
  }
  return Normalized(sum);
}

}  // namespace

std::vector<PlanePoint> CleanOutline(const std::vector<PlanePoint>& outline) {
  std::vector<PlanePoint> points;
  for (const PlanePoint& p : outline)
    if (points.empty() || !SamePoint(points.back(), p)) points.push_back(p);
  while (points.size() > 1 && SamePoint(points.front(), points.back())) points.pop_back();
  if (points.size() < 3) return {};
  const double area = SignedArea(points);
  if (area == 0) return {};
  if (area < 0) std::reverse(points.begin(), points.end());
  return points;
}

Solid ExtrudedOutline(const std::vector<PlanePoint>& outline, double thickness) {
  const std::vector<PlanePoint> ccw = CleanOutline(outline);
  if (ccw.empty()) throw ModelError("a piece's outline encloses no area");
  if (!IsConvex(ccw)) throw ModelError("a piece's outline is not convex");
  if (!(thickness > 0)) throw ModelError("a piece's thickness is not positive");

  Solid solid;
  const int n = static_cast<int>(ccw.size());
  for (const PlanePoint& p : ccw) solid.vertices.push_back({p.x, p.y, 0});
  for (const PlanePoint& p : ccw) solid.vertices.push_back({p.x, p.y, thickness});

  Face bottom;  // seen from below, the counter-clockwise outline runs clockwise
  for (int i = n - 1; i >= 0; --i) bottom.corners.push_back(i);
  Face top;
  for (int i = 0; i < n; ++i) top.corners.push_back(n + i);
  solid.faces.push_back(bottom);
  solid.faces.push_back(top);
  for (int i = 0; i < n; ++i) {
    const int next = (i + 1) % n;
    solid.faces.push_back(Face{{i, next, n + next, n + i}, {}});
  }
  for (Face& face : solid.faces) face.normal = FaceNormal(solid.vertices, face.corners);
  return solid;
}

Solid ExtrudedRing(const std::vector<PlanePoint>& outline, PlanePoint centre, double holeDiameter,
                   int sidesPerCorner, double thickness) {
  const std::vector<PlanePoint> ccw = CleanOutline(outline);
  if (ccw.empty()) throw ModelError("a piece's outline encloses no area");
  if (!IsConvex(ccw)) throw ModelError("a piece's outline is not convex");
  if (!(thickness > 0)) throw ModelError("a piece's thickness is not positive");
  const int corners = static_cast<int>(ccw.size());
  const int k = corners * std::max(sidesPerCorner, 1);
  const double radius = holeDiameter / 2;
  // The hole inside every edge of the outline.
  for (int i = 0; i < corners; ++i) {
    const PlanePoint a = ccw[i], b = ccw[(i + 1) % corners];
    const double inside = ((b.x - a.x) * (centre.y - a.y) - (b.y - a.y) * (centre.x - a.x)) /
                          std::hypot(b.x - a.x, b.y - a.y);
    if (!(radius > 0) || inside <= radius)
      throw ModelError("a piece's centre hole does not lie inside it");
  }
  std::vector<PlanePoint> outer, inner;
  const double start = std::atan2(ccw[0].y - centre.y, ccw[0].x - centre.x);
  for (int j = 0; j < k; ++j) {
    const int edge = j / sidesPerCorner;
    const double along = static_cast<double>(j % sidesPerCorner) / sidesPerCorner;
    const PlanePoint a = ccw[edge], b = ccw[(edge + 1) % corners];
    outer.push_back({a.x + along * (b.x - a.x), a.y + along * (b.y - a.y)});
    const double angle = start + 2 * std::numbers::pi * j / k;
    inner.push_back({centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle)});
  }
  // Vertices: the outline at the bottom, at the top, the hole at the bottom,
  // at the top.
  Solid solid;
  for (double z : {0.0, thickness})
    for (const PlanePoint& p : outer) solid.vertices.push_back({p.x, p.y, z});
  for (double z : {0.0, thickness})
    for (const PlanePoint& p : inner) solid.vertices.push_back({p.x, p.y, z});
  const int outerTop = k, innerBottom = 2 * k, innerTop = 3 * k;
  for (int j = 0; j < k; ++j) {
    const int next = (j + 1) % k;
    solid.faces.push_back(Face{{innerBottom + j, innerBottom + next, next, j}, {}});
    solid.faces.push_back(Face{{outerTop + j, outerTop + next, innerTop + next, innerTop + j}, {}});
    solid.faces.push_back(Face{{j, next, outerTop + next, outerTop + j}, {}});
    solid.faces.push_back(
        Face{{innerBottom + next, innerBottom + j, innerTop + j, innerTop + next}, {}});
  }
  for (Face& face : solid.faces) face.normal = FaceNormal(solid.vertices, face.corners);
  return solid;
}

Vec3 Apply(const RigidPlacement& placement, Vec3 local) {
  return placement.origin + local.x * placement.xAxis + local.y * placement.yAxis +
         local.z * placement.zAxis;
}

Solid Placed(const Solid& solid, const RigidPlacement& placement) {
  Solid placed = solid;
  for (Vec3& v : placed.vertices) v = Apply(placement, v);
  const bool mirrored = Dot(Cross(placement.xAxis, placement.yAxis), placement.zAxis) < 0;
  for (Face& face : placed.faces) {
    if (mirrored) std::reverse(face.corners.begin(), face.corners.end());
    face.normal = FaceNormal(placed.vertices, face.corners);
  }
  return placed;
}

Solid Moved(const Solid& solid, Vec3 offset) {
  Solid moved = solid;
  for (Vec3& v : moved.vertices) v += offset;
  return moved;
}

Vec3 Centroid(const Solid& solid) {
  Vec3 sum;
  for (const Vec3& v : solid.vertices) sum += v;
  return solid.vertices.empty() ? sum : (1.0 / solid.vertices.size()) * sum;
}

}  // namespace tavolux
