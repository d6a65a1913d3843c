#include "strength/mass_properties.h"

#include <cmath>
#include <cstddef>

#include "model/solid_mass.h"

namespace tavolux {

namespace {

constexpr double kCubicMetresPerCubicInch = 0.0254 * 0.0254 * 0.0254;
// Corners of the second face this far (inches) from their first-face corner
// moved by h are not a prism's.
constexpr double kPrismTolerance = 1e-9;

// Twice the signed volume swept by a loop of `count` corners from `first`
// moved by h, and the sum of its triangles' shares of the centre (three
// times their centres, from the loop's first corner, weighted alike).
struct LoopSums {
  double twiceVolume = 0;
  Vec3 moment;  // from the loop's first corner
};

LoopSums SweptLoop(const std::vector<Vec3>& v, std::size_t first, std::size_t count, Vec3 h) {
  LoopSums sums;
  const Vec3 base = v[first];
  Vec3 previous = v[first + 1] - base;
  for (std::size_t i = 2; i < count; ++i) {
    const Vec3 next = v[first + i] - base;
    const double weight = Dot(h, Cross(previous, next));
    sums.twiceVolume += weight;
    sums.moment += weight * (previous + next);
    previous = next;
  }
  return sums;
}

// Whether corners [second, second + count) are corners [first, first +
// count) moved by h.
bool MovedBy(const std::vector<Vec3>& v, std::size_t first, std::size_t second, std::size_t count,
             Vec3 h) {
  for (std::size_t i = 0; i < count; ++i) {
    const Vec3 gap = v[second + i] - v[first + i] - h;
    if (std::abs(gap.x) > kPrismTolerance || std::abs(gap.y) > kPrismTolerance ||
        std::abs(gap.z) > kPrismTolerance)
      return false;
  }
  return true;
}

// The loop's centroid of the sums (plane point), and the loop's swept
// volume, as one part of a prism.
struct PrismPart {
  double twiceVolume = 0;
  Vec3 weightedCentroid;  // twiceVolume times the loop's centroid
};

PrismPart Part(const std::vector<Vec3>& v, std::size_t first, std::size_t count, Vec3 h) {
  const LoopSums sums = SweptLoop(v, first, count, h);
  return {sums.twiceVolume, sums.twiceVolume * v[first] + (1.0 / 3) * sums.moment};
}

SolidMass FromParts(const PrismPart& outer, const PrismPart& hole, Vec3 h, std::size_t loop) {
  const double twice = outer.twiceVolume - hole.twiceVolume;
  SolidMass mass;
  mass.volume = std::abs(twice) / 2;
  mass.loop = loop;
  if (twice == 0) return mass;
  const Vec3 centroid = (1 / twice) * (outer.weightedCentroid + -1 * hole.weightedCentroid);
  mass.centre = centroid + 0.5 * h;
  return mass;
}

// A point as an affine combination of four vertices: point = v[a] +
// weights · (v[b] - v[a], v[c] - v[a], v[d] - v[a]).
struct AffineFrame {
  bool valid = false;
  std::size_t a = 0, b = 0, c = 0, d = 0;
  Vec3 weights;
};

// The frame of `point` on the vertices.  For a prism whose first face has
// `loop` corners: its first corner, the next, the corner of that face
// farthest from their line, and the first corner's image on the other face.
// For any other solid (`loop` 0): the first vertex, the farthest from it, the
// farthest from their line, and the farthest from their plane.
AffineFrame FrameOf(const std::vector<Vec3>& v, std::size_t loop, Vec3 point) {
  AffineFrame frame;
  if (v.size() < 4) return frame;
  const std::size_t searched = loop > 0 ? loop : v.size();
  const Vec3 o = v[0];
  double most = -1;
  if (loop > 0) {
    frame.b = 1;
  } else {
    for (std::size_t i = 1; i < searched; ++i)
      if (const double m = Dot(v[i] - o, v[i] - o); m > most) most = m, frame.b = i;
  }
  const Vec3 e1 = v[frame.b] - o;
  most = -1;
  for (std::size_t i = 1; i < searched; ++i) {
    const Vec3 n = Cross(e1, v[i] - o);
    if (const double m = Dot(n, n); m > most) most = m, frame.c = i;
  }
  const Vec3 e2 = v[frame.c] - o;
  const Vec3 normal = Cross(e1, e2);
  if (loop > 0) {
    frame.d = loop;
  } else {
    most = -1;
    for (std::size_t i = 1; i < searched; ++i)
      if (const double m = std::abs(Dot(normal, v[i] - o)); m > most) most = m, frame.d = i;
  }
  const Vec3 e3 = v[frame.d] - o;
  const double volume = Dot(e1, Cross(e2, e3));
  if (!(std::abs(volume) > 0)) return frame;
  // Cramer's rule.
  const Vec3 r = point - o;
  frame.weights = {Dot(r, Cross(e2, e3)) / volume, Dot(e1, Cross(r, e3)) / volume,
                   Dot(e1, Cross(e2, r)) / volume};
  frame.valid = true;
  return frame;
}

Vec3 PointOf(const AffineFrame& f, const std::vector<Vec3>& v) {
  const Vec3 o = v[f.a];
  return o + f.weights.x * (v[f.b] - o) + f.weights.y * (v[f.c] - o) + f.weights.z * (v[f.d] - o);
}

}  // namespace

SolidMass SolidVolume(const Solid& solid) {
  const std::vector<Vec3>& v = solid.vertices;
  const std::size_t n = v.size();
  // An extruded outline: n / 2 corners at each face, n / 2 + 2 faces.
  if (n >= 6 && n % 2 == 0 && solid.faces.size() == n / 2 + 2) {
    const std::size_t corners = n / 2;
    const Vec3 h = v[corners] - v[0];
    if (MovedBy(v, 0, corners, corners, h))
      return FromParts(Part(v, 0, corners, h), {}, h, corners);
  }
  // A plate with a hole: the outline's k corners at each face, then the
  // hole's; 4 k faces.
  if (n >= 12 && n % 4 == 0 && solid.faces.size() == n) {
    const std::size_t k = n / 4;
    const Vec3 h = v[k] - v[0];
    if (MovedBy(v, 0, k, k, h) && MovedBy(v, 2 * k, 3 * k, k, h))
      return FromParts(Part(v, 0, k, h), Part(v, 2 * k, k, h), h, k);
  }
  const VolumeCentre cut = SolidVolumeCentre(solid);
  return {cut.volume, cut.centre, 0};
}

MassProperties TableMass(const TableModel& model, const WoodSpecies& species) {
  // The copies of a piece are rigid images of its first (turned over too):
  // the same volume, and their centres the same affine combination of four
  // of their vertices not in one plane.
  MassProperties result;
  Vec3 moment;
  const Solid* first = nullptr;
  SolidMass piece;
  AffineFrame frame;
  for (const Solid& solid : model.solids) {
    Vec3 centre;
    if (first && frame.valid && solid.pieceId == first->pieceId &&
        solid.vertices.size() == first->vertices.size()) {
      centre = PointOf(frame, solid.vertices);
    } else {
      first = &solid;
      piece = SolidVolume(solid);
      frame = FrameOf(solid.vertices, piece.loop, piece.centre);
      centre = piece.centre;
    }
    const double density =
        solid.kind == PieceKind::gussetPlate ? kPlywoodDensityKg : species.density;
    const double mass = piece.volume * kCubicMetresPerCubicInch * density;
    result.mass += mass;
    moment += (mass * kInchInMillimetres) * centre;
  }
  if (result.mass > 0) result.centre = (1 / result.mass) * moment;
  return result;
}

}  // namespace tavolux
