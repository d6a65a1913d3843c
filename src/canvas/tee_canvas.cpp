/*
 * Calls go to first_ and then second_ with unchanged arguments, while pen and font changes are
 * taken from the tee's own state.
 */
#include "canvas/tee_canvas.h"

namespace tavolux {

TeeCanvas::TeeCanvas(Canvas& first, Canvas& second) : first_(first), second_(second) {
  // Without this, the first setter to change one part of the pen would also overwrite the other
  // parts on the first target, because PenChanged sends the pen whole.
  AdoptPenAndFont(first.pen(), first.font());
}

void TeeCanvas::PenChanged() {
  // Sending the whole pen also ends any difference between the two targets' pens.
  first_.SetPen(pen());
  second_.SetPen(pen());
}

void TeeCanvas::FontChanged() {
  first_.SetFont(font());
  second_.SetFont(font());
}

void TeeCanvas::MoveTo(int x, int y) {
  first_.MoveTo(x, y);
  second_.MoveTo(x, y);
}

void TeeCanvas::LineTo(int x, int y) {
  first_.LineTo(x, y);
  second_.LineTo(x, y);
}

void TeeCanvas::Rectangle(int x1, int y1, int x2, int y2) {
  first_.Rectangle(x1, y1, x2, y2);
  second_.Rectangle(x1, y1, x2, y2);
}

void TeeCanvas::Ellipse(int x1, int y1, int x2, int y2) {
  first_.Ellipse(x1, y1, x2, y2);
  second_.Ellipse(x1, y1, x2, y2);
}

void TeeCanvas::Polyline(const std::vector<Point>& points) {
  first_.Polyline(points);
  second_.Polyline(points);
}

void TeeCanvas::TextOut(int x, int y, const std::string& text) {
  first_.TextOut(x, y, text);
  second_.TextOut(x, y, text);
}

void TeeCanvas::FilledPolygon(const std::vector<Point>& corners, Rgb fill) {
  first_.FilledPolygon(corners, fill);
  second_.FilledPolygon(corners, fill);
}

}  // namespace tavolux
