#include "model/solid_mass.h"

namespace tavolux {

VolumeCentre SolidVolumeCentre(const Solid& solid) {
  // Taken about the first vertex, so that the terms stay as small as the
  // solid and do not cancel far from the origin.
  VolumeCentre result;
  if (solid.vertices.empty()) return result;
  const Vec3 base = solid.vertices.front();
  Vec3 moment;
  for (const Face& face : solid.faces) {
    if (face.corners.size() < 3) continue;
    const Vec3 a = solid.vertices[face.corners[0]] - base;
    for (size_t i = 1; i + 1 < face.corners.size(); ++i) {
      const Vec3 b = solid.vertices[face.corners[i]] - base;
      const Vec3 c = solid.vertices[face.corners[i + 1]] - base;
      const double volume = Dot(a, Cross(b, c)) / 6;
      result.volume += volume;
      moment += (volume / 4) * (a + b + c);
    }
  }
  result.centre = result.volume != 0 ? base + (1 / result.volume) * moment : base;
  return result;
}

}  // namespace tavolux
