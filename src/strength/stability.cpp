#include "strength/stability.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace tavolux {

namespace {

// A leg vertex lower than this (inches) stands on the floor.
constexpr double kOnFloor = 1e-6;

Vec3 Millimetres(Vec3 inches) { return kInchInMillimetres * inches; }

double Cross2(Vec3 o, Vec3 a, Vec3 b) {
  return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// The first side's outward normal, degrees from the x axis.
double FirstSideDegrees(int sideCount) { return -90 + 180.0 / sideCount; }

double DirectionOf(Vec3 normal, int sideCount) {
  double degrees =
      std::atan2(normal.y, normal.x) * 180 / std::numbers::pi - FirstSideDegrees(sideCount);
  degrees = std::fmod(degrees, 360);
  if (degrees < 0) degrees += 360;
  // A direction within rounding of a whole turn is the first side's.
  if (degrees > 360 - 1e-9) degrees = 0;
  return degrees;
}

// Loads this close (relatively) are the same load met on edges alike by
// symmetry; of those the first direction counter-clockwise from the first
// side is reported.
constexpr double kSameLoad = 1e-9;

bool Better(double load, double direction, const Tipping& best) {
  if (!best.load) return true;
  const double tolerance = kSameLoad * std::max(*best.load, 1e-12);
  if (load < *best.load - tolerance) return true;
  return load <= *best.load + tolerance && direction < best.direction;
}

}  // namespace

std::vector<SupportEdge> SupportEdges(const std::vector<Vec3>& polygon, int sideCount) {
  std::vector<SupportEdge> edges;
  edges.reserve(polygon.size());
  for (size_t i = 0; i < polygon.size(); ++i) {
    const Vec3 a = polygon[i];
    const Vec3 b = polygon[(i + 1) % polygon.size()];
    const Vec3 normal = Normalized(Vec3{b.y - a.y, a.x - b.x, 0});
    edges.push_back({normal, Dot(normal, a), DirectionOf(normal, sideCount)});
  }
  return edges;
}

std::vector<Vec3> SupportPolygon(const TableModel& model) {
  std::vector<Vec3> feet;
  feet.reserve(64);
  for (const Solid& solid : model.solids)
    if (solid.kind == PieceKind::leg)
      for (const Vec3& v : solid.vertices)
        if (std::abs(v.z) < kOnFloor) feet.push_back(Millimetres({v.x, v.y, 0}));
  std::sort(feet.begin(), feet.end(),
            [](Vec3 a, Vec3 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
  feet.erase(std::unique(feet.begin(), feet.end()), feet.end());
  if (feet.size() < 3) return {};
  // Andrew's monotone chain: the lower hull, then the upper, anticlockwise.
  std::vector<Vec3> hull(2 * feet.size());
  size_t k = 0;
  for (size_t i = 0; i < feet.size(); ++i) {
    while (k >= 2 && Cross2(hull[k - 2], hull[k - 1], feet[i]) <= 0) --k;
    hull[k++] = feet[i];
  }
  for (size_t i = feet.size() - 1, lower = k + 1; i > 0; --i) {
    while (k >= lower && Cross2(hull[k - 2], hull[k - 1], feet[i - 1]) <= 0) --k;
    hull[k++] = feet[i - 1];
  }
  hull.resize(k - 1);
  if (hull.size() < 3) return {};
  return hull;
}

Tipping TippingAtOutline(TippingCase at, const std::vector<Vec3>& outline,
                         const std::vector<SupportEdge>& edges, double mass, Vec3 centre) {
  Tipping best{at, std::nullopt, 0, 0, 0};
  for (const SupportEdge& edge : edges) {
    const double armIn = edge.offset - Dot(edge.normal, {centre.x, centre.y, 0});
    double armOut = 0;
    for (const Vec3& p : outline)
      armOut = std::max(armOut, Dot(edge.normal, {p.x, p.y, 0}) - edge.offset);
    if (armOut <= 0) continue;
    const double load = std::max(armIn, 0.0) * mass / armOut;
    if (Better(load, edge.direction, best)) best = {at, load, edge.direction, armIn, armOut};
  }
  return best;
}

Tipping TippingPush(const std::vector<SupportEdge>& edges, double mass, Vec3 centre,
                    double height) {
  Tipping best{TippingCase::pushAtTableHeight, std::nullopt, 0, 0, height};
  if (height <= 0) return best;
  for (const SupportEdge& edge : edges) {
    const double armIn = edge.offset - Dot(edge.normal, {centre.x, centre.y, 0});
    const double load = std::max(armIn, 0.0) * mass / height;
    if (Better(load, edge.direction, best))
      best = {TippingCase::pushAtTableHeight, load, edge.direction, armIn, height};
  }
  return best;
}

std::vector<Vec3> RingOutline(int sideCount, double apothemInches, double heightMm) {
  std::vector<Vec3> directions;
  for (int corner = 0; corner < sideCount; ++corner)
    directions.push_back(CornerDirection(sideCount, corner));
  return RingOutline(directions, apothemInches, heightMm);
}

std::vector<Vec3> RingOutline(const std::vector<Vec3>& cornerDirections, double apothemInches,
                              double heightMm) {
  std::vector<Vec3> corners;
  const int sideCount = static_cast<int>(cornerDirections.size());
  if (sideCount < 3 || apothemInches <= 0) return corners;
  corners.reserve(cornerDirections.size());
  const double radius = apothemInches * kInchInMillimetres / std::cos(std::numbers::pi / sideCount);
  for (const Vec3& direction : cornerDirections)
    corners.push_back({radius * direction.x, radius * direction.y, heightMm});
  return corners;
}

}  // namespace tavolux
