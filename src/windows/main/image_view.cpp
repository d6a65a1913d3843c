#include "windows/main/image_view.h"

#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <exception>

#include "canvas/painter_canvas.h"
#include "windows/main/window_style.h"

namespace tavolux {

namespace {

// Runs a drawing on `bitmap` starting from `pen` and `font`, which it leaves
// as the drawing left them.
void Paint(QImage& bitmap, Pen& pen, Font& font, const ImageView::Drawing& drawing) {
  QPainter painter(&bitmap);
  PainterCanvas canvas(painter);
  canvas.SetPen(pen);
  canvas.SetFont(font);
  drawing(canvas);
  pen = canvas.pen();
  font = canvas.font();
}

}  // namespace

ImageView::ImageView(QWidget* parent) : QWidget(parent) {
  setAutoFillBackground(true);
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, kWindowWhite);
  setPalette(palette);
}

QSize ImageView::DeviceSize() const {
  const qreal ratio = devicePixelRatioF();
  const int deviceWidth = std::max(1, qRound(width() * ratio));
  const int deviceHeight = std::max(1, qRound(height() * ratio));
  return {deviceWidth, deviceHeight};
}

QImage ImageView::FreshBitmap() const {
  QImage bitmap(DeviceSize(), QImage::Format_RGB32);
  bitmap.setDevicePixelRatio(devicePixelRatioF());
  bitmap.fill(kWindowWhite);
  return bitmap;
}

void ImageView::Draw(const Drawing& drawing, Drawing again) {
  if (bitmap_.isNull()) bitmap_ = FreshBitmap();
  again_ = std::move(again);
  againPen_ = pen_;
  againFont_ = font_;
  Paint(bitmap_, pen_, font_, drawing);
  update();
}

void ImageView::FollowWidget() {
  if (bitmap_.isNull()) return;  // nothing drawn yet
  if (bitmap_.size() == DeviceSize() && bitmap_.devicePixelRatio() == devicePixelRatioF()) return;
  bitmap_ = FreshBitmap();
  if (again_) {
    Pen pen = againPen_;
    Font font = againFont_;
    try {
      Paint(bitmap_, pen, font, again_);
    } catch (const std::exception&) {
      bitmap_.fill(kWindowWhite);  // the picture cannot be drawn at this size
    }
  }
  update();
}

void ImageView::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  FollowWidget();
}

void ImageView::paintEvent(QPaintEvent* event) {
  FollowWidget();  // the pixel ratio changes without a resize when the screen does
  QPainter painter(this);
  painter.setClipRegion(event->region());
  painter.drawImage(QPoint(0, 0),
                    bitmap_);  // at its pixel ratio: one bitmap pixel per device pixel
}

}  // namespace tavolux
