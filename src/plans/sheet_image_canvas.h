#pragma once
// The canvas of the sheet image: a PainterCanvas whose text is drawn without
// antialiasing, so the sheet holds only its own six colours and its bitmap
// converts into a GIF of at most 256 colours.
#include <QPainter>

#include "canvas/painter_canvas.h"

namespace tavolux {

class SheetImageCanvas : public PainterCanvas {
 public:
  explicit SheetImageCanvas(QPainter& painter);

 protected:
  void FontChanged() override;

 private:
  QPainter& painter_;
};

}  // namespace tavolux
