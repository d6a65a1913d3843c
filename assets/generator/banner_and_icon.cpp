// The About box's banner with the product title, and the program icon: the
// table seen from above.
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

#include "pictures.h"

namespace tavolux::assets {

namespace {

constexpr double kPi = 3.14159265358979323846;

QPolygonF Ring(QPointF centre, int sides, double cornerRadius) {
  QPolygonF polygon;
  for (int i = 0; i < sides; ++i) {
    const double a = (90 + 360.0 * i / sides + 180.0 / sides) * kPi / 180;
    polygon << centre + QPointF(cornerRadius * std::cos(a), -cornerRadius * std::sin(a));
  }
  return polygon;
}

}  // namespace

QImage AboutBanner() {
  QImage image(432, 36, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  QFont font(QStringLiteral("Liberation Serif"));
  font.setBold(true);
  font.setItalic(true);
  font.setPixelSize(29);
  QPainterPath title;
  title.addText(0, 0, font, QString::fromLatin1(kProductTitle));
  const QRectF bounds = title.boundingRect();
  title.translate(216 - bounds.center().x(), 18 - bounds.center().y());
  p.fillPath(title.translated(1.5, 1.5), QColor(170, 200, 170));
  QLinearGradient green(0, 4, 0, 32);
  green.setColorAt(0, QColor(40, 170, 40));
  green.setColorAt(1, QColor(0, 100, 0));
  p.setPen(QPen(QColor(0, 70, 0), 0.8));
  p.setBrush(green);
  p.drawPath(title);
  p.end();
  return image;
}

QImage ProgramIcon(const DesignState& state) {
  const TableDesign& d = state.design;
  QImage image(32, 32, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  const QPointF centre(16, 16);
  const double scale = 15.5 / d.overallCornerRadius;
  p.setPen(QPen(QColor(90, 56, 24), 0.8));
  p.setBrush(QColor(178, 126, 74));
  p.drawPolygon(Ring(centre, d.sideCount, d.overallCornerRadius * scale));
  p.setBrush(QColor(0, 128, 0));
  p.drawPolygon(Ring(centre, d.sideCount, (d.tableCornerRadius + d.seatToTableSlant) * scale));
  p.setBrush(QColor(204, 152, 96));
  p.drawPolygon(Ring(centre, d.sideCount, d.tableCornerRadius * scale));
  p.setBrush(Qt::NoBrush);
  const double cosHalf = std::cos(d.deckAngle * kPi / 180);
  for (int b = 1; b < d.tableDeckCount; ++b)
    p.drawPolygon(Ring(centre, d.sideCount,
                       (d.tableApothem - b * (d.tableDeckBoardWidth + d.deckGap)) / cosHalf * scale));
  p.setBrush(Qt::white);
  p.drawEllipse(centre, d.holeSlant * scale + 0.8, d.holeSlant * scale + 0.8);
  p.end();
  return image;
}

}  // namespace tavolux::assets
