#pragma once
// A small solid renderer for the pictures: flat-shaded faces seen from an
// azimuth and an elevation with a mild perspective, drawn far to near.
#include <QPainter>
#include <QPointF>
#include <vector>

#include "table_model.h"

namespace tavolux::assets {

struct View {
  float azimuthDeg = 0;    // direction the viewer stands in, round the vertical
  float elevationDeg = 20; // how far the viewer looks down
  float pixelsPerFoot = 40;
  QPointF origin;          // where the world origin lands in the picture
  float distance = 30;     // viewer's distance in feet (perspective)
};

class SceneRenderer {
 public:
  void Add(const Solid& solid);
  void Draw(QPainter& painter, const View& view) const;
  // Where a world point lands in the picture.
  static QPointF Project(const View& view, QVector3D point);

 private:
  struct Face {
    std::vector<QVector3D> points;
    QVector3D normal;  // outward
    QColor colour;
  };
  std::vector<Face> faces_;
};

// Adds even, fine noise to a picture, as film grain would.
void AddGrain(QImage& image, int strength, unsigned seed);

}  // namespace tavolux::assets
