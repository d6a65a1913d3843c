#pragma once
// A model made ready for drawing from any camera: its solids, the binary
// space partition of their faces, and the sphere the picture is fitted to.
// Built once per placement (assembled or exploded); drawing a frame then only
// walks the tree.
#include "model/bsp_tree.h"
#include "model/table_model.h"

namespace tavolux {

class ModelScene {
 public:
  explicit ModelScene(TableModel model);

  [[nodiscard]] const TableModel& model() const { return model_; }
  [[nodiscard]] const BspTree& tree() const { return tree_; }
  // The middle of the solids' bounding box and the radius of the sphere
  // about it that holds every corner (0 for an empty model).
  [[nodiscard]] Vec3 centre() const { return centre_; }
  [[nodiscard]] double radius() const { return radius_; }

 private:
  TableModel model_;
  BspTree tree_;
  Vec3 centre_;
  double radius_ = 0;
};

}  // namespace tavolux
