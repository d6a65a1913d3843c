#include "cli/plan_svg.h"

#include <QBuffer>
#include <QFontInfo>
#include <QPainter>
#include <QSvgGenerator>

#include "canvas/painter_canvas.h"

namespace tavolux {

namespace {

// A painter canvas that names each font by the family it resolves to.
class SvgCanvas : public PainterCanvas {
 public:
  explicit SvgCanvas(QPainter& painter) : PainterCanvas(painter), painter_(painter) {
    SvgCanvas::FontChanged();
  }

 protected:
  void FontChanged() override {
    PainterCanvas::FontChanged();
    QFont font = painter_.font();
    font.setFamily(QFontInfo(font).family());
    painter_.setFont(font);
  }

 private:
  QPainter& painter_;
};

}  // namespace

QByteArray SvgBytes(const SvgPicture& picture, const std::function<void(Canvas&)>& draw) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  QSvgGenerator generator;
  generator.setOutputDevice(&buffer);
  generator.setSize(picture.size);
  generator.setViewBox(QRect(QPoint(0, 0), picture.size));
  generator.setResolution(picture.dotsPerInch);
  QPainter painter(&generator);
  if (picture.whiteGround) painter.fillRect(QRect(QPoint(0, 0), picture.size), Qt::white);
  SvgCanvas canvas(painter);
  draw(canvas);
  painter.end();
  return bytes;
}

}  // namespace tavolux
