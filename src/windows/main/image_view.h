#pragma once
// Image1: the main window's drawing surface.  It owns a retained bitmap,
// created white at the widget's size when first drawn on and kept for the run;
// paintEvent only shows it, so nothing is redrawn on resize.  The canvas pen
// and font persist from one drawing to the next, as the views expect.
#include <QImage>
#include <QWidget>
#include <functional>

#include "canvas/canvas.h"

namespace tavolux {

class ImageView : public QWidget {
  Q_OBJECT

 public:
  explicit ImageView(QWidget* parent = nullptr);

  // Runs a drawing on the bitmap with the retained pen and font, then shows it.
  void Draw(const std::function<void(Canvas&)>& drawing);

  const QImage& Bitmap() const { return bitmap_; }
  const Pen& CurrentPen() const { return pen_; }
  const Font& CurrentFont() const { return font_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QImage bitmap_;
  Pen pen_;
  Font font_;
};

}  // namespace tavolux
