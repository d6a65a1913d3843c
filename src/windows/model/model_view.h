#pragma once
// The picture of the 3D window: the model drawn by the 3D view on an image
// the widget's size, redrawn whenever the camera, the placement or the size
// changes and shown as it is (the same picture tavolux-plan --view 3d writes
// for that size).  A drag with the left button turns the table (across: round
// it, half a degree a pixel; up and down: the elevation), the wheel zooms by
// a tenth a notch, a double-click brings back the starting camera.
#include <QImage>
#include <QPoint>
#include <QWidget>

#include "model/model_scene.h"
#include "views/three_d_view.h"

namespace tavolux {

class ModelView : public QWidget {
  Q_OBJECT

 public:
  explicit ModelView(QWidget* parent = nullptr);

  // The scene to draw; it must outlive its use here (nullptr: a blank view).
  void SetScene(const ModelScene* scene);
  void SetSettings(const ThreeDViewSettings& settings);
  const ThreeDViewSettings& Settings() const { return settings_; }
  // The picture as last drawn.
  const QImage& Picture() const { return picture_; }

 signals:
  void CameraChanged(const Camera& camera);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;

 private:
  void Redraw();
  void Turn(const Camera& camera);

  const ModelScene* scene_ = nullptr;
  ThreeDViewSettings settings_;
  QImage picture_;
  QPoint dragFrom_;
};

}  // namespace tavolux
