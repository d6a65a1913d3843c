// The frame half put together: supports joined by their gusset plates, five
// legs bolted on, the sixth lying on the floor in front.
#include <QLinearGradient>
#include <QPainter>

#include "pictures.h"
#include "scene_renderer.h"

namespace tavolux::assets {

namespace {

void DrawWall(QPainter& p, int width, int floorY) {
  QLinearGradient wall(0, 0, 0, floorY);
  wall.setColorAt(0, QColor(222, 208, 180));
  wall.setColorAt(1, QColor(190, 172, 142));
  p.fillRect(0, 0, width, floorY, wall);
  // Pegboard with tools hanging on it.
  const QRect board(18, 12, 150, 62);
  p.fillRect(board, QColor(170, 138, 100));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(120, 96, 70));
  for (int y = board.top() + 5; y < board.bottom(); y += 8)
    for (int x = board.left() + 5; x < board.right(); x += 8) p.drawEllipse(QPointF(x, y), 0.9, 0.9);
  // A handsaw.
  p.setBrush(QColor(170, 174, 180));
  p.drawPolygon(QPolygonF({QPointF(30, 22), QPointF(78, 26), QPointF(78, 36), QPointF(30, 30)}));
  p.setBrush(QColor(150, 40, 30));
  p.drawRoundedRect(QRectF(18, 19, 14, 14), 3, 3);
  // A hammer.
  p.setBrush(QColor(130, 90, 50));
  p.drawRect(QRectF(98, 22, 4, 40));
  p.setBrush(QColor(70, 72, 78));
  p.drawRect(QRectF(90, 18, 20, 7));
  // A framing square.
  p.setBrush(QColor(200, 200, 205));
  p.drawRect(QRectF(122, 18, 4, 48));
  p.drawRect(QRectF(122, 62, 34, 4));
  // A window with daylight on the right.
  QLinearGradient sky(0, 14, 0, 84);
  sky.setColorAt(0, QColor(170, 205, 240));
  sky.setColorAt(1, QColor(230, 240, 250));
  p.fillRect(QRect(240, 14, 84, 70), sky);
  p.setPen(QPen(QColor(240, 240, 235), 4));
  p.setBrush(Qt::NoBrush);
  p.drawRect(QRect(240, 14, 84, 70));
  p.drawLine(282, 14, 282, 84);
  p.drawLine(240, 49, 324, 49);
  // Skirting board.
  p.fillRect(QRect(0, floorY - 4, width, 4), QColor(120, 100, 80));
}

void DrawFloor(QPainter& p, int width, int height, int floorY) {
  QLinearGradient floor(0, floorY, 0, height);
  floor.setColorAt(0, QColor(150, 150, 146));
  floor.setColorAt(1, QColor(112, 110, 106));
  p.fillRect(0, floorY, width, height - floorY, floor);
  // Sawdust and a few shavings.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(214, 190, 140, 150));
  p.drawEllipse(QRectF(40, 190, 70, 12));
  p.drawEllipse(QRectF(250, 178, 60, 9));
}

}  // namespace

QImage WorkshopPicture(const DesignState& state) {
  constexpr int kWidth = 345, kHeight = 217, kFloorY = 104;
  QImage image(kWidth, kHeight, QImage::Format_RGB32);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  DrawWall(p, kWidth, kFloorY);
  DrawFloor(p, kWidth, kHeight, kFloorY);

  View view;
  view.azimuthDeg = 12;
  view.elevationDeg = 24;
  view.pixelsPerFoot = 34;
  view.origin = QPointF(186, 164);
  view.distance = 24;

  // The frame's shadow on the floor.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(60, 60, 60, 70));
  const double reach = state.design.overallCornerRadius;
  const QPointF left = SceneRenderer::Project(view, QVector3D(float(-reach), 0, 0));
  const QPointF right = SceneRenderer::Project(view, QVector3D(float(reach), 0, 0));
  const QPointF front = SceneRenderer::Project(view, QVector3D(0, float(-reach), 0));
  const QPointF back = SceneRenderer::Project(view, QVector3D(0, float(reach), 0));
  p.drawEllipse(QRectF(QPointF(left.x(), back.y()), QPointF(right.x(), front.y())));

  SceneRenderer scene;
  for (const TablePiece& piece : TablePieces(state)) {
    if (piece.part == Part::tableDeck || piece.part == Part::seatDeck) continue;
    if (piece.part == Part::leg && piece.corner >= 5) continue;
    if (piece.part == Part::seatSupport && piece.corner == 6) continue;
    scene.Add(piece.solid);
  }
  // The next leg waits on the floor.
  const TableDesign& d = state.design;
  scene.Add(Beam(QVector3D(-3.4f, -2.9f, float(d.supportThickness / 2)),
                 QVector3D(-3.4f + float(d.legLength), -3.6f, float(d.supportThickness / 2)),
                 float(d.legSize), float(d.supportThickness), kFrameWood));
  scene.Draw(p, view);
  p.end();
  AddGrain(image, 5, 345217);
  return image;
}

}  // namespace tavolux::assets
