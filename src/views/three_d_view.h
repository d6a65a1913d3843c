#pragma once
// The 3D view: the model seen from a camera in a parallel projection, every
// face that looks toward the viewer painted back to front in the order of the
// scene's partition tree, flat-shaded in its member's colour (table decking
// blue, seat decking rose, supports and legs green, gusset plates crimson)
// and edged in a darker shade.  Drawn through the canvas as filled polygons
// and lines, so it paints, prints and exports as vectors alike.  The picture
// is fitted so the sphere about the model fills 90 % of the shorter side at
// zoom 1, centred.
#include "canvas/canvas.h"
#include "model/camera.h"
#include "model/model_scene.h"

namespace tavolux {

struct ThreeDViewSettings {
  Camera camera;
  // Writes each cut-list piece's name once, on its copy nearest the viewer.
  bool labels = false;
};

// Where a point of the table's frame falls in the picture.
class ScreenProjection {
 public:
  ScreenProjection(const ModelScene& scene, const Camera& camera, int width, int height);
  [[nodiscard]] Point Project(Vec3 p) const;
  [[nodiscard]] const ViewBasis& basis() const { return basis_; }

 private:
  ViewBasis basis_;
  Vec3 centre_;
  double scale_ = 1;  // pixels per inch
  double middleX_ = 0, middleY_ = 0;
};

// Clears the width × height picture to white and draws the scene on it.
void DrawThreeDView(const ModelScene& scene, const ThreeDViewSettings& settings, int width,
                    int height, Canvas& canvas);

}  // namespace tavolux
