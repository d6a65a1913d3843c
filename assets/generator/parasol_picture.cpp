// The finished table on a lawn, a parasol through its centre hole, cups and a
// plate on the top.
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

#include "pictures.h"
#include "scene_renderer.h"

namespace tavolux::assets {

namespace {

constexpr float kPi = 3.14159265f;

void DrawGarden(QPainter& p, int width, int height, int horizonY) {
  QLinearGradient sky(0, 0, 0, horizonY);
  sky.setColorAt(0, QColor(92, 150, 222));
  sky.setColorAt(1, QColor(200, 224, 246));
  p.fillRect(0, 0, width, horizonY, sky);
  // A hedge along the horizon.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(46, 96, 44));
  QPainterPath hedge;
  hedge.moveTo(0, horizonY);
  for (int x = 0; x <= width; x += 12) hedge.quadTo(x + 6, horizonY - 22 - (x * 7) % 9, x + 12, horizonY - 14);
  hedge.lineTo(width, horizonY);
  hedge.closeSubpath();
  p.drawPath(hedge);
  QLinearGradient lawn(0, horizonY, 0, height);
  lawn.setColorAt(0, QColor(104, 160, 70));
  lawn.setColorAt(1, QColor(70, 128, 46));
  p.fillRect(0, horizonY, width, height - horizonY, lawn);
}

// A cone of triangles round the pole, alternating two cloth colours.
void AddCanopy(SceneRenderer& scene, int sides, float radius, float rimZ, float apexZ) {
  const QColor cloth[2] = {QColor(200, 40, 36), QColor(240, 236, 226)};
  for (int i = 0; i < sides; ++i) {
    const float a0 = 2 * kPi * i / sides + kPi / sides, a1 = 2 * kPi * (i + 1) / sides + kPi / sides;
    scene.Add({{QVector3D(0, 0, apexZ), QVector3D(radius * std::cos(a0), radius * std::sin(a0), rimZ),
                QVector3D(radius * std::cos(a1), radius * std::sin(a1), rimZ)},
               QVector3D(0, 0, -0.03f),
               cloth[i % 2]});
  }
}

}  // namespace

QImage ParasolPicture(const DesignState& state) {
  constexpr int kWidth = 218, kHeight = 233, kHorizonY = 92;
  QImage image(kWidth, kHeight, QImage::Format_RGB32);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  DrawGarden(p, kWidth, kHeight, kHorizonY);

  const TableDesign& d = state.design;
  View view;
  view.azimuthDeg = 8;
  view.elevationDeg = 16;
  view.pixelsPerFoot = 23;
  view.origin = QPointF(109, 206);
  view.distance = 22;

  // The parasol's shadow on the grass, cast a little to the right.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(30, 60, 20, 90));
  const float shade = 4.0f;
  QPolygonF shadow;
  for (int i = 0; i < 24; ++i) {
    const float a = 2 * kPi * i / 24;
    shadow << SceneRenderer::Project(view, QVector3D(0.8f + shade * std::cos(a), 0.6f + shade * std::sin(a), 0));
  }
  p.drawPolygon(shadow);

  SceneRenderer scene;
  for (const TablePiece& piece : TablePieces(state)) scene.Add(piece.solid);
  // The parasol: its pole stands in the centre hole.
  const float pole = float(d.centreHole * 0.6);
  // The pole in short lengths, so that each sorts with the pieces beside it.
  for (int i = 0; i < 14; ++i)
    scene.Add(Beam(QVector3D(0, 0, 0.5f * i), QVector3D(0, 0, 0.5f * (i + 1)), pole, pole,
                   QColor(226, 222, 210)));
  AddCanopy(scene, 8, 4.3f, 6.1f, 7.2f);
  // Two cups and a plate on the table top.
  const float top = float(d.tableHeight);
  const float cupAt = float(d.tableApothem - d.tableDeckBoardWidth);
  scene.Add(Plate(QVector3D(-cupAt, -0.5f, top), 10, 0.14f, 0, 0.3f, QColor(40, 90, 170)));
  scene.Add(Plate(QVector3D(cupAt * 0.8f, -cupAt * 0.7f, top), 10, 0.14f, 0, 0.3f, QColor(245, 245, 240)));
  scene.Add(Plate(QVector3D(0.4f, -cupAt, top), 16, 0.42f, 0, 0.03f, QColor(250, 250, 250)));
  scene.Draw(p, view);
  p.end();
  AddGrain(image, 4, 218233);
  return image;
}

}  // namespace tavolux::assets
