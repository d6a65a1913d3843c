/*
 * Takes over a model, builds the tree from its solids, and finds the sphere about the bounding
 * box's middle that reaches out to the farthest corner.
 */
#include "model/model_scene.h"

#include <algorithm>
#include <limits>

namespace tavolux {

namespace {

Vec3 BoxMiddle(const TableModel& model) {
  constexpr double kFar = std::numeric_limits<double>::infinity();
  Vec3 low{kFar, kFar, kFar}, high{-kFar, -kFar, -kFar};
  bool any = false;
  for (const Solid& s : model.solids) {
    for (const Vec3& v : s.vertices) {
      any = true;
      low = {std::min(low.x, v.x), std::min(low.y, v.y), std::min(low.z, v.z)};
      high = {std::max(high.x, v.x), std::max(high.y, v.y), std::max(high.z, v.z)};
    }
  }
  return any ? 0.5 * (low + high) : Vec3{};
}

}  // namespace

// The later initialisers read model_, since the parameter has been moved from; this relies on
// model_ being declared before tree_ and centre_.
ModelScene::ModelScene(TableModel model)
    : model_(std::move(model)), tree_(model_.solids), centre_(BoxMiddle(model_)) {
  for (const Solid& s : model_.solids)
    for (const Vec3& v : s.vertices) radius_ = std::max(radius_, Length(v - centre_));
}

}  // namespace tavolux
