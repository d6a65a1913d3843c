/*
 * Each drawing call is appended to ops_ as one CanvasOp that fills in the fields its kind uses and
 * leaves the others at their defaults, so recordings of the same calls compare equal.
 */
#include "canvas/recording_canvas.h"

namespace tavolux {

void RecordingCanvas::PenChanged() {
  CanvasOp op;
  op.kind = CanvasOp::Kind::pen;
  op.pen = pen();
  ops_.push_back(op);
}

void RecordingCanvas::FontChanged() {
  CanvasOp op;
  op.kind = CanvasOp::Kind::font;
  op.font = font();
  ops_.push_back(op);
}

void RecordingCanvas::MoveTo(int x, int y) {
  // The braces follow the member order of CanvasOp (kind, pen, font, points, text, fill), so
  // reordering its members means changing these lines too.
  ops_.push_back({CanvasOp::Kind::moveTo, {}, {}, {{x, y}}, {}, {}});
}

void RecordingCanvas::LineTo(int x, int y) {
  ops_.push_back({CanvasOp::Kind::lineTo, {}, {}, {{x, y}}, {}, {}});
}

void RecordingCanvas::Rectangle(int x1, int y1, int x2, int y2) {
  // Corners are kept as given, not sorted: (5, 9, 1, 2) is stored as {5, 9}, {1, 2}.
  ops_.push_back({CanvasOp::Kind::rectangle, {}, {}, {{x1, y1}, {x2, y2}}, {}, {}});
}

void RecordingCanvas::Ellipse(int x1, int y1, int x2, int y2) {
  ops_.push_back({CanvasOp::Kind::ellipse, {}, {}, {{x1, y1}, {x2, y2}}, {}, {}});
}

void RecordingCanvas::Polyline(const std::vector<Point>& points) {
  ops_.push_back({CanvasOp::Kind::polyline, {}, {}, points, {}, {}});
}

void RecordingCanvas::TextOut(int x, int y, const std::string& text) {
  ops_.push_back({CanvasOp::Kind::text, {}, {}, {{x, y}}, text, {}});
}

void RecordingCanvas::FilledPolygon(const std::vector<Point>& corners, Rgb fill) {
  ops_.push_back({CanvasOp::Kind::polygon, {}, {}, corners, {}, fill});
}

}  // namespace tavolux
