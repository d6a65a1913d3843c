#pragma once
// Image1: the main window's drawing surface.  It owns a retained bitmap at
// the widget's size in device pixels, created white when first drawn on; a
// drawing paints over what the bitmap holds.  The canvas pen and font persist
// from one drawing to the next, as the views expect.
//
// The bitmap follows the widget: when the widget's size or device pixel
// ratio changes, the bitmap is made afresh, white, at the new size and the
// last drawing's `again` draws the same picture for it, starting from the pen
// and font the last drawing started from.  `again` must change nothing
// outside the picture, so that what the window saves or prints is the same
// however often it has been resized; the retained pen and font stay those the
// last drawing left.  An `again` that fails leaves the fresh bitmap white.
#include <QImage>
#include <QWidget>
#include <functional>

#include "canvas/canvas.h"

namespace tavolux {

class ImageView : public QWidget {
  Q_OBJECT

 public:
  using Drawing = std::function<void(Canvas&)>;

  explicit ImageView(QWidget* parent = nullptr);

  // Runs `drawing` on the bitmap with the retained pen and font, then shows
  // it; keeps `again` for the next change of size.
  void Draw(const Drawing& drawing, Drawing again);

  const QImage& Bitmap() const { return bitmap_; }
  const Pen& CurrentPen() const { return pen_; }
  const Font& CurrentFont() const { return font_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  // The widget's size in device pixels.
  QSize DeviceSize() const;
  // A white bitmap of the widget's device size and pixel ratio.
  QImage FreshBitmap() const;
  // Draws the last picture again when the bitmap no longer fits the widget.
  void FollowWidget();

  QImage bitmap_;
  Pen pen_;
  Font font_;
  Drawing again_;
  Pen againPen_;    // the pen the last drawing started from
  Font againFont_;  // the font the last drawing started from
};

}  // namespace tavolux
