#include "book/detail_view.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "book/book_colours.h"
#include "book/dimension_lines.h"
#include "book/drawing_scale.h"

namespace tavolux {

namespace {

// One step of clipping a polygon to the window: keep the side of the line
// where `inside` holds, with the crossing points where an edge leaves or
// enters it.
template <typename Inside, typename Cross>
std::vector<PlanePoint> ClipStep(const std::vector<PlanePoint>& in, Inside inside, Cross cross) {
  std::vector<PlanePoint> out;
  for (size_t i = 0; i < in.size(); ++i) {
    const PlanePoint a = in[i];
    const PlanePoint b = in[(i + 1) % in.size()];
    const bool aIn = inside(a), bIn = inside(b);
    if (aIn) out.push_back(a);
    if (aIn != bIn) out.push_back(cross(a, b));
  }
  return out;
}

PlanePoint AtX(PlanePoint a, PlanePoint b, double x) {
  return {x, a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x)};
}

PlanePoint AtY(PlanePoint a, PlanePoint b, double y) {
  return {a.x + (b.x - a.x) * (y - a.y) / (b.y - a.y), y};
}

}  // namespace

std::vector<PlanePoint> ClippedToWindow(const std::vector<PlanePoint>& polygon,
                                        const DetailWindow& w) {
  std::vector<PlanePoint> p = polygon;
  p = ClipStep(
      p, [&](PlanePoint q) { return q.x >= w.left; },
      [&](PlanePoint a, PlanePoint b) { return AtX(a, b, w.left); });
  p = ClipStep(
      p, [&](PlanePoint q) { return q.x <= w.right; },
      [&](PlanePoint a, PlanePoint b) { return AtX(a, b, w.right); });
  p = ClipStep(
      p, [&](PlanePoint q) { return q.y >= w.top; },
      [&](PlanePoint a, PlanePoint b) { return AtY(a, b, w.top); });
  p = ClipStep(
      p, [&](PlanePoint q) { return q.y <= w.bottom; },
      [&](PlanePoint a, PlanePoint b) { return AtY(a, b, w.bottom); });
  return p.size() < 3 ? std::vector<PlanePoint>{} : p;
}

std::vector<PlanePoint> CirclePolygon(PlanePoint centre, double radius, int sides) {
  std::vector<PlanePoint> out;
  for (int i = 0; i < sides; ++i) {
    const double a = 2 * std::numbers::pi * i / sides;
    out.push_back({centre.x + radius * std::cos(a), centre.y + radius * std::sin(a)});
  }
  return out;
}

DetailView::DetailView(BookDocument& book, const DetailWindow& window, int scale, int left, int top,
                       DetailBreak cut)
    : book_(book),
      window_(window),
      cut_(cut),
      dotsPerInch_(DotsPerInch(scale)),
      gapDots_(cut.any() ? tavolux::Dots(kBreakGapMm) : 0),
      left_(left),
      top_(top) {}

std::vector<DetailWindow> DetailView::Parts() const {
  if (!cut_.any()) return {window_};
  return {{window_.left, window_.top, cut_.from, window_.bottom},
          {cut_.to, window_.top, window_.right, window_.bottom}};
}

int DetailView::Dots(double inches) const {
  return static_cast<int>(std::lround(inches * dotsPerInch_));
}
int DetailView::X(double inches) const {
  if (!cut_.any() || inches <= cut_.from) return left_ + Dots(inches - window_.left);
  const int beforeBreak = left_ + Dots(cut_.from - window_.left);
  if (inches < cut_.to) return beforeBreak + gapDots_ / 2;
  return beforeBreak + gapDots_ + Dots(inches - cut_.to);
}
int DetailView::Y(double inches) const { return top_ + Dots(inches - window_.top); }

void DetailView::Shape(const std::vector<PlanePoint>& polygon, const Pen& pen, Rgb fill) {
  for (const DetailWindow& part : Parts()) {
    const std::vector<PlanePoint> inside = ClippedToWindow(polygon, part);
    if (inside.empty()) continue;
    std::vector<Point> corners;
    for (const PlanePoint& p : inside) corners.push_back({X(p.x), Y(p.y)});
    book_.canvas().SetPen(pen);
    book_.canvas().FilledPolygon(corners, fill);
  }
}

void DetailView::Outline(const std::vector<PlanePoint>& polygon, const Pen& pen) {
  for (const DetailWindow& part : Parts()) {
    const std::vector<PlanePoint> inside = ClippedToWindow(polygon, part);
    if (inside.empty()) continue;
    std::vector<Point> corners;
    for (const PlanePoint& p : inside) corners.push_back({X(p.x), Y(p.y)});
    corners.push_back(corners.front());
    book_.canvas().SetPen(pen);
    book_.canvas().Polyline(corners);
  }
}

void DetailView::Line(PlanePoint a, PlanePoint b, const Pen& pen) {
  book_.canvas().SetPen(pen);
  book_.canvas().Polyline({{X(a.x), Y(a.y)}, {X(b.x), Y(b.y)}});
}

void DetailView::Border() {
  book_.canvas().SetPen({kBookGuideColour, tavolux::Dots(kDimensionWidthMm), PenStyle::solid});
  for (const DetailWindow& part : Parts()) {
    const int left = X(part.left);
    const int right = X(part.right);
    book_.canvas().Polyline({{left, Y(part.top)},
                             {right, Y(part.top)},
                             {right, Y(part.bottom)},
                             {left, Y(part.bottom)},
                             {left, Y(part.top)}});
  }
}

void DetailView::Horizontal(double x1, double y1, double x2, double y2, int y,
                            const std::string& text, double inches, bool textAbove) {
  const int tick = tavolux::Dots(kTickMm);
  const int beyond = y < Y(y1) ? -tick : tick;
  ExtensionLine(book_, X(x1), Y(y1), X(x1), y + beyond);
  ExtensionLine(book_, X(x2), Y(y2), X(x2), y + beyond);
  HorizontalDimension(book_, X(x1), X(x2), y, text, textAbove);
  const double lo = std::min(x1, x2), hi = std::max(x1, x2);
  const bool across = cut_.any() && lo <= cut_.from && hi >= cut_.to;
  dimensions_.push_back(
      {text, inches, X(x1), X(x2), across ? cut_.to - cut_.from : 0, across ? gapDots_ : 0});
}

void DetailView::Vertical(double x1, double y1, double x2, double y2, int x,
                          const std::string& text, double inches, bool textRight) {
  const int tick = tavolux::Dots(kTickMm);
  const int beyond = x < X(x1) ? -tick : tick;
  ExtensionLine(book_, X(x1), Y(y1), x + beyond, Y(y1));
  ExtensionLine(book_, X(x2), Y(y2), x + beyond, Y(y2));
  VerticalDimension(book_, x, Y(y1), Y(y2), text, textRight);
  dimensions_.push_back({text, inches, Y(y1), Y(y2)});
}

}  // namespace tavolux
