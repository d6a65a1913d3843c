#include "windows/main/image_view.h"

#include <QPaintEvent>
#include <QPainter>
#include <algorithm>

#include "canvas/painter_canvas.h"
#include "windows/main/window_style.h"

namespace tavolux {

ImageView::ImageView(QWidget* parent) : QWidget(parent) {
  setAutoFillBackground(true);
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, kWindowWhite);
  setPalette(palette);
}

void ImageView::Draw(const std::function<void(Canvas&)>& drawing) {
  if (bitmap_.isNull()) {
    bitmap_ = QImage(std::max(1, width()), std::max(1, height()), QImage::Format_RGB32);
    bitmap_.fill(kWindowWhite);
  }
  {
    QPainter painter(&bitmap_);
    PainterCanvas canvas(painter);
    canvas.SetPen(pen_);
    canvas.SetFont(font_);
    drawing(canvas);
    pen_ = canvas.pen();
    font_ = canvas.font();
  }
  update();
}

void ImageView::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  painter.drawImage(event->rect(), bitmap_, event->rect());
}

}  // namespace tavolux
