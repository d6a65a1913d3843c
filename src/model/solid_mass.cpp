#include "model/solid_mass.h"

#include <algorithm>

namespace tavolux {

VolumeCentre SolidVolumeCentre(const Solid& solid) {
  // Taken about the first vertex, so that the terms stay as small as the
  // solid and do not cancel far from the origin; the faces through that
  // vertex give flat tetrahedra and are skipped.
  VolumeCentre result;
  if (solid.vertices.empty()) return result;
  const Vec3 base = solid.vertices.front();
  result.weights.assign(solid.vertices.size(), 0.0);
  double sixVolumes = 0;
  for (const Face& face : solid.faces) {
    const std::vector<int>& corners = face.corners;
    if (corners.size() < 3 || std::find(corners.begin(), corners.end(), 0) != corners.end())
      continue;
    const Vec3 a = solid.vertices[corners[0]] - base;
    for (size_t i = 1; i + 1 < corners.size(); ++i) {
      const Vec3 b = solid.vertices[corners[i]] - base;
      const Vec3 c = solid.vertices[corners[i + 1]] - base;
      const double six = Dot(a, Cross(b, c));
      sixVolumes += six;
      // The tetrahedron's share of the centre: six (a + b + c) / 4, a, b, c
      // measured from the base vertex.
      result.weights[corners[0]] += six;
      result.weights[corners[i]] += six;
      result.weights[corners[i + 1]] += six;
      result.weights[0] -= 3 * six;
    }
  }
  result.volume = sixVolumes / 6;
  if (sixVolumes == 0) {
    std::fill(result.weights.begin(), result.weights.end(), 0.0);
    result.weights[0] = 1;
    result.centre = base;
    return result;
  }
  for (double& w : result.weights) w /= 4 * sixVolumes;
  result.weights[0] += 1;
  result.centre = WeightedCentre(solid, result.weights);
  return result;
}

Vec3 WeightedCentre(const Solid& image, const std::vector<double>& weights) {
  // About the first vertex, as the weights were found.
  const Vec3 base = image.vertices.front();
  Vec3 offset;
  for (size_t i = 1; i < weights.size() && i < image.vertices.size(); ++i)
    offset += weights[i] * (image.vertices[i] - base);
  return base + offset;
}

}  // namespace tavolux
