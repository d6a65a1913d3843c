#include "plans/sheet_image_canvas.h"

namespace tavolux {

SheetImageCanvas::SheetImageCanvas(QPainter& painter) : PainterCanvas(painter), painter_(painter) {
  SheetImageCanvas::FontChanged();
}

void SheetImageCanvas::FontChanged() {
  PainterCanvas::FontChanged();
  QFont font = painter_.font();
  font.setStyleStrategy(QFont::NoAntialias);
  painter_.setFont(font);
}

}  // namespace tavolux
