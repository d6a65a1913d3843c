#include "canvas/canvas.h"

namespace tavolux {

void Canvas::SetPenColour(Rgb colour) {
  pen_.colour = colour;
  PenChanged();
}

void Canvas::SetPenWidth(int width) {
  pen_.width = width;
  PenChanged();
}

void Canvas::SetPenStyle(PenStyle style) {
  pen_.style = style;
  PenChanged();
}

void Canvas::SetPen(const Pen& pen) {
  pen_ = pen;
  PenChanged();
}

void Canvas::SetFontName(const std::string& name) {
  font_.name = name;
  FontChanged();
}

void Canvas::SetFontSize(int points) {
  font_.size = points;
  FontChanged();
}

void Canvas::SetFontColour(Rgb colour) {
  font_.colour = colour;
  FontChanged();
}

void Canvas::SetFont(const Font& font) {
  font_ = font;
  FontChanged();
}

void Canvas::FilledPolygon(const std::vector<Point>& corners, Rgb) {
  if (corners.empty()) return;
  std::vector<Point> closed = corners;
  closed.push_back(corners.front());
  Polyline(closed);
}

void Canvas::AdoptPenAndFont(const Pen& pen, const Font& font) {
  pen_ = pen;
  font_ = font;
}

}  // namespace tavolux
