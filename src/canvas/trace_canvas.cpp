/*
 * Each operation is appended to text_ as a keyword followed by its values. Numbers puts the space
 * before a value, so callers join keyword and numbers without a separator. Nothing is removed from
 * text_, so successive drawings follow one another, parted by the line BeginDrawing writes.
 */
#include "canvas/trace_canvas.h"

namespace tavolux {

namespace {

// The values {3, -4} give " 3 -4"; an empty list gives an empty text.
std::string Numbers(std::initializer_list<int> values) {
  std::string out;
  for (int v : values) out += " " + std::to_string(v);
  return out;
}

}  // namespace

std::string QuotedTraceText(const std::string& text) {
  std::string out = "\"";
  for (char c : text) {
    // The backslash is escaped as well as the quote, so that a reader can tell an escape from a
    // backslash in the text: a\b is written as "a\\b".
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out + "\"";
}

void TraceCanvas::BeginDrawing(const std::string& name, int width, int height) {
  text_ += "drawing " + name + Numbers({width, height}) + "\n";
}

void TraceCanvas::PenChanged() {
  const Pen& p = pen();
  text_ += "pen" + Numbers({p.colour.r, p.colour.g, p.colour.b, p.width}) +
           (p.style == PenStyle::dot ? " dot\n" : " solid\n");
}

void TraceCanvas::FontChanged() {
  const Font& f = font();
  text_ += "font " + QuotedTraceText(f.name) +
           Numbers({f.size, f.colour.r, f.colour.g, f.colour.b}) + "\n";
}

void TraceCanvas::MoveTo(int x, int y) { text_ += "moveto" + Numbers({x, y}) + "\n"; }

void TraceCanvas::LineTo(int x, int y) { text_ += "lineto" + Numbers({x, y}) + "\n"; }

void TraceCanvas::Rectangle(int x1, int y1, int x2, int y2) {
  text_ += "rect" + Numbers({x1, y1, x2, y2}) + "\n";
}

void TraceCanvas::Ellipse(int x1, int y1, int x2, int y2) {
  text_ += "ellipse" + Numbers({x1, y1, x2, y2}) + "\n";
}

void TraceCanvas::Polyline(const std::vector<Point>& points) {
  text_ += "polyline";
  // With no points the line is the bare keyword.
  for (const Point& p : points) text_ += Numbers({p.x, p.y});
  text_ += "\n";
}

void TraceCanvas::TextOut(int x, int y, const std::string& text) {
  text_ += "text" + Numbers({x, y}) + " " + QuotedTraceText(text) + "\n";
}

void TraceCanvas::FilledPolygon(const std::vector<Point>& corners, Rgb fill) {
  text_ += "polygon" + Numbers({fill.r, fill.g, fill.b});
  for (const Point& p : corners) text_ += Numbers({p.x, p.y});
  text_ += "\n";
}

}  // namespace tavolux
