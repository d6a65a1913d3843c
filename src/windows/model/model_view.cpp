/*
 * Keeps a finished picture of the scene and copies it to the screen, so a repaint costs no 3D
 * drawing. Every change of scene, settings or size goes through Redraw. Mouse and wheel input goes
 * through Turn, which also emits CameraChanged; SetSettings does not emit it, so a listener may
 * set the settings without starting a loop.
 */
#include "windows/model/model_view.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <cmath>

#include "canvas/painter_canvas.h"

namespace tavolux {

namespace {

constexpr double kDegreesPerPixel = 0.5;
constexpr double kZoomPerNotch = 1.1;
constexpr double kWheelNotch = 120;  // angle delta of one notch, in eighths of a degree

}  // namespace

ModelView::ModelView(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("ModelView"));
  // Qt need not erase the background first, because the picture covers the whole widget.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMinimumSize(200, 150);
}

void ModelView::SetScene(const ModelScene* scene) {
  scene_ = scene;
  Redraw();
}

void ModelView::SetSettings(const ThreeDViewSettings& settings) {
  settings_ = settings;
  settings_.camera = Limited(settings_.camera);
  Redraw();
}

void ModelView::Turn(const Camera& camera) {
  settings_.camera = Limited(camera);
  Redraw();
  emit CameraChanged(settings_.camera);
}

void ModelView::Redraw() {
  picture_ = QImage(size(), QImage::Format_RGB32);
  picture_.fill(Qt::white);
  // A widget without area gives a null image, which a painter can't draw on.
  if (scene_ && !picture_.isNull()) {
    QPainter painter(&picture_);
    PainterCanvas canvas(painter);
    DrawThreeDView(*scene_, settings_, picture_.width(), picture_.height(), canvas);
  }
  update();
}

void ModelView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.drawImage(0, 0, picture_);
}

void ModelView::resizeEvent(QResizeEvent*) { Redraw(); }

void ModelView::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) dragFrom_ = event->position().toPoint();
}

void ModelView::mouseMoveEvent(QMouseEvent* event) {
  if (!(event->buttons() & Qt::LeftButton)) return;
  const QPoint at = event->position().toPoint();
  const QPoint moved = at - dragFrom_;
  // Each move is measured from the previous one, so the turns add up: 40 px to the right in total
  // lowers the azimuth by 20 degrees.
  dragFrom_ = at;
  Camera camera = settings_.camera;
  // Dragging right carries the table's front to the right; dragging down
  // tips its top toward the viewer.
  camera.azimuth -= moved.x() * kDegreesPerPixel;
  camera.elevation += moved.y() * kDegreesPerPixel;
  Turn(camera);
}

void ModelView::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) Turn(Camera{});
}

void ModelView::wheelEvent(QWheelEvent* event) {
  Camera camera = settings_.camera;
  // Notches multiply, so equal turns back and forth cancel out unless a limit steps in: a delta of
  // 240 zooms by 1.21, -120 by 1 / 1.1. Fine wheels that send part of a notch work too.
  camera.zoom *= std::pow(kZoomPerNotch, event->angleDelta().y() / kWheelNotch);
  Turn(camera);
  event->accept();
}

}  // namespace tavolux
