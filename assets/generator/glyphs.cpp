// The 16 x 16 glyphs beside button captions and menu items, transparent
// round the drawing.
#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <functional>

#include "pictures.h"

namespace tavolux::assets {

namespace {

using Drawing = std::function<void(QPainter&)>;

QImage Glyph(const Drawing& draw) {
  QImage image(16, 16, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  draw(p);
  p.end();
  return image;
}

QPolygonF Octagon(QPointF centre, double radius) {
  QPolygonF polygon;
  for (int i = 0; i < 8; ++i) {
    const double a = (22.5 + 45 * i) * 3.14159265358979 / 180;
    polygon << centre + QPointF(radius * std::cos(a), radius * std::sin(a));
  }
  return polygon;
}

void Sheet(QPainter& p, const QRectF& r) {
  p.setPen(QPen(QColor(90, 90, 110), 1));
  p.setBrush(Qt::white);
  p.drawRect(r);
}

void Printer(QPainter& p) {
  Sheet(p, QRectF(4.5, 1.5, 7, 5));
  p.setPen(QPen(QColor(60, 60, 70), 1));
  p.setBrush(QColor(170, 170, 180));
  p.drawRoundedRect(QRectF(1.5, 6.5, 13, 6), 1.5, 1.5);
  Sheet(p, QRectF(4.5, 10.5, 7, 4));
  p.setPen(QPen(QColor(0, 150, 0), 1.5));
  p.drawPoint(QPointF(12.5, 8.5));
}

void Disk(QPainter& p) {
  p.setPen(QPen(QColor(20, 30, 90), 1));
  p.setBrush(QColor(50, 80, 180));
  p.drawRect(QRectF(1.5, 1.5, 13, 13));
  p.setBrush(Qt::white);
  p.drawRect(QRectF(4.5, 1.5, 7, 5));
  p.setBrush(QColor(200, 200, 210));
  p.drawRect(QRectF(4.5, 9.5, 7, 5));
}

void Arrow(QPainter& p, QColor colour, bool left) {
  QPolygonF arrow({QPointF(2, 8), QPointF(8, 2), QPointF(8, 5.5), QPointF(14, 5.5),
                   QPointF(14, 10.5), QPointF(8, 10.5), QPointF(8, 14)});
  if (!left)
    for (QPointF& point : arrow) point.setX(16 - point.x());
  p.setPen(QPen(colour.darker(160), 1));
  p.setBrush(colour);
  p.drawPolygon(arrow);
}

}  // namespace

std::vector<std::pair<QString, QImage>> Glyphs() {
  const QColor wood(190, 140, 84), green(0, 128, 0), red(200, 30, 30);
  return {
      {"close.png", Glyph([&](QPainter& p) {
         p.setPen(QPen(red, 3, Qt::SolidLine, Qt::RoundCap));
         p.drawLine(QPointF(4, 4), QPointF(12, 12));
         p.drawLine(QPointF(12, 4), QPointF(4, 12));
       })},
      {"design.png", Glyph([&](QPainter& p) {
         p.setPen(QPen(QColor(90, 56, 24), 1));
         p.setBrush(wood);
         p.drawPolygon(Octagon(QPointF(8, 8), 7));
         p.setBrush(green);
         p.drawPolygon(Octagon(QPointF(8, 8), 4));
         p.setBrush(Qt::white);
         p.drawEllipse(QPointF(8, 8), 1.2, 1.2);
       })},
      {"save.png", Glyph(Disk)},
      {"print.png", Glyph(Printer)},
      {"go_back.png", Glyph([&](QPainter& p) { Arrow(p, QColor(40, 170, 40), true); })},
      {"menu_file.png", Glyph([&](QPainter& p) {
         p.setPen(QPen(QColor(150, 110, 20), 1));
         p.setBrush(QColor(240, 200, 80));
         p.drawPolygon(QPolygonF({QPointF(1.5, 3.5), QPointF(6.5, 3.5), QPointF(8, 5.5),
                                  QPointF(14.5, 5.5), QPointF(14.5, 13.5), QPointF(1.5, 13.5)}));
       })},
      {"menu_draw_plans.png", Glyph([&](QPainter& p) {
         Sheet(p, QRectF(2.5, 0.5, 11, 15));
         p.setPen(QPen(QColor(40, 60, 200), 1));
         p.setBrush(Qt::NoBrush);
         p.drawPolygon(Octagon(QPointF(8, 6), 3.5));
         p.drawLine(QPointF(4.5, 11.5), QPointF(11.5, 11.5));
         p.drawLine(QPointF(4.5, 13.5), QPointF(9.5, 13.5));
       })},
      {"menu_save_bitmap.png", Glyph([&](QPainter& p) {
         Disk(p);
         p.setPen(Qt::NoPen);
         p.setBrush(green);
         p.drawRect(QRectF(5, 2, 6, 4));
       })},
      {"menu_convert_gif.png", Glyph([&](QPainter& p) {
         Sheet(p, QRectF(0.5, 0.5, 9, 9));
         p.setPen(Qt::NoPen);
         p.setBrush(QColor(60, 140, 230));
         p.drawRect(QRectF(1, 1, 8, 4));
         p.setBrush(green);
         p.drawRect(QRectF(1, 5, 8, 4));
         p.setPen(QPen(red, 1.6));
         p.drawLine(QPointF(9, 12), QPointF(14, 12));
         p.drawLine(QPointF(12, 10), QPointF(14, 12));
         p.drawLine(QPointF(12, 14), QPointF(14, 12));
       })},
      {"menu_print_setup.png", Glyph([&](QPainter& p) {
         Printer(p);
         p.setPen(QPen(QColor(60, 60, 60), 1));
         p.setBrush(QColor(240, 200, 80));
         p.drawEllipse(QPointF(12, 12), 3.2, 3.2);
         p.setBrush(Qt::white);
         p.drawEllipse(QPointF(12, 12), 1.1, 1.1);
       })},
      {"menu_print.png", Glyph(Printer)},
      {"menu_exit.png", Glyph([&](QPainter& p) {
         p.setPen(QPen(QColor(90, 56, 24), 1));
         p.setBrush(QColor(150, 100, 50));
         p.drawRect(QRectF(1.5, 1.5, 8, 13));
         p.setBrush(QColor(240, 200, 80));
         p.drawEllipse(QPointF(7.5, 8.5), 0.9, 0.9);
         Arrow(p, red, false);
       })},
      {"menu_design_form.png", Glyph([&](QPainter& p) {
         p.setPen(QPen(QColor(0, 70, 0), 1));
         p.setBrush(green);
         p.drawRect(QRectF(0.5, 1.5, 15, 13));
         p.setBrush(QColor(255, 255, 160));
         for (int row = 0; row < 3; ++row) p.drawRect(QRectF(6.5, 3.5 + row * 3.5, 7, 2.5));
       })},
      {"menu_pre_settings.png", Glyph([&](QPainter& p) {
         Sheet(p, QRectF(1.5, 0.5, 13, 15));
         p.setPen(QPen(green, 1.6));
         for (int row = 0; row < 3; ++row) {
           p.drawLine(QPointF(3.5, 4 + row * 4), QPointF(5, 5.5 + row * 4));
           p.drawLine(QPointF(5, 5.5 + row * 4), QPointF(7.5, 2.5 + row * 4));
         }
         p.setPen(QPen(QColor(90, 90, 110), 1));
         for (int row = 0; row < 3; ++row) p.drawLine(QPointF(9, 4.5 + row * 4), QPointF(13, 4.5 + row * 4));
       })},
      {"menu_design_panel.png", Glyph([&](QPainter& p) {
         p.setPen(QPen(QColor(0, 70, 0), 1));
         p.setBrush(green);
         p.drawRect(QRectF(0.5, 0.5, 15, 15));
         p.setBrush(QColor(255, 255, 160));
         p.drawRect(QRectF(2.5, 2.5, 11, 3));
         p.setBrush(red);
         p.drawRoundedRect(QRectF(2.5, 9.5, 11, 4), 1, 1);
       })},
      {"menu_details.png", Glyph([&](QPainter& p) {
         p.setPen(QPen(QColor(40, 40, 60), 1.5));
         p.setBrush(QColor(200, 230, 255));
         p.drawEllipse(QPointF(6.5, 6.5), 4.5, 4.5);
         p.setPen(QPen(QColor(120, 80, 40), 2.5, Qt::SolidLine, Qt::RoundCap));
         p.drawLine(QPointF(10, 10), QPointF(14, 14));
       })},
      {"menu_help.png", Glyph([&](QPainter& p) {
         p.setPen(QPen(QColor(0, 0, 110), 1));
         p.setBrush(QColor(40, 90, 220));
         p.drawEllipse(QPointF(8, 8), 7, 7);
         QFont font(QStringLiteral("Liberation Sans"));
         font.setBold(true);
         font.setPixelSize(12);
         p.setFont(font);
         p.setPen(Qt::white);
         p.drawText(QRectF(0, 0, 16, 16), Qt::AlignCenter, QStringLiteral("?"));
       })},
  };
}

}  // namespace tavolux::assets
