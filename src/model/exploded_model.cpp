#include "model/exploded_model.h"

#include <algorithm>

namespace tavolux {

namespace {

// Exploding distances in quarters of the table's height.
constexpr double kStepsPerHeight = 4;
constexpr double kTableDeckLift = 2;
constexpr double kTableSupportLift = 1;
constexpr double kSeatDeckLift = 1;
constexpr double kSlide = 0.5;
// The gusset plates' lifts, by copy: under the table supports, on the seat
// supports, under the seat supports (further copies stack under that one).
constexpr double kPlateLifts[] = {0.5, 0.25, -0.5};

constexpr Vec3 kUp{0, 0, 1};

// The horizontal direction from the table's axis to the solid's middle.
Vec3 Outward(const Solid& solid) {
  const Vec3 middle = Centroid(solid);
  return Normalized(Vec3{middle.x, middle.y, 0});
}

// The horizontal direction across a leg, away from the supports it is
// bolted to: legs sit on the counter-clockwise side of their corner lines.
Vec3 OffTheSupports(const Solid& leg) {
  const Vec3 out = Outward(leg);
  return Normalized(Cross(kUp, out));
}

}  // namespace

TableModel ExplodedModel(const TableModel& model) {
  double height = 0;
  for (const Solid& s : model.solids)
    for (const Vec3& v : s.vertices) height = std::max(height, v.z);
  const double step = height / kStepsPerHeight;
  TableModel exploded;
  for (const Solid& s : model.solids) {
    Vec3 offset;
    switch (s.kind) {
      case PieceKind::tableDeckBoard:
        offset = kTableDeckLift * step * kUp;
        break;
      case PieceKind::seatDeckBoard:
        offset = kSeatDeckLift * step * kUp + kSlide * step * Outward(s);
        break;
      case PieceKind::tableSupport:
        offset = kTableSupportLift * step * kUp + kSlide * step * Outward(s);
        break;
      case PieceKind::seatSupport:
        offset = kSlide * step * Outward(s);
        break;
      case PieceKind::leg:
        offset = kSlide * step * Outward(s) + kSlide * step * OffTheSupports(s);
        break;
      case PieceKind::gussetPlate: {
        const int layer = std::clamp(s.copy, 1, 3) - 1;
        offset = kPlateLifts[layer] * step * kUp;
        break;
      }
    }
    exploded.solids.push_back(Moved(s, offset));
  }
  return exploded;
}

}  // namespace tavolux
