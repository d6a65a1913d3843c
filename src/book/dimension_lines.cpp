#include "book/dimension_lines.h"

#include <algorithm>

namespace tavolux {

namespace {

constexpr Rgb kDimensionColour{0, 0, 0};

void DimensionPen(BookDocument& book) {
  book.canvas().SetPen({kDimensionColour, Dots(kDimensionWidthMm), PenStyle::solid});
}

void Segment(Canvas& canvas, int x1, int y1, int x2, int y2) {
  canvas.Polyline({{x1, y1}, {x2, y2}});
}

// An oblique tick through (x, y), rising to the right.
void Tick(Canvas& canvas, int x, int y) {
  const int arm = Dots(kTickMm) * 7 / 10;
  Segment(canvas, x - arm, y + arm, x + arm, y - arm);
}

}  // namespace

void ExtensionLine(BookDocument& book, int x1, int y1, int x2, int y2) {
  DimensionPen(book);
  Segment(book.canvas(), x1, y1, x2, y2);
}

int DimensionRowHeight(BookDocument& book) { return book.TextHeight() + 2 * Dots(kDimensionGapMm); }

void HorizontalDimension(BookDocument& book, int x1, int x2, int y, const std::string& text,
                         bool textAbove) {
  Canvas& canvas = book.canvas();
  DimensionPen(book);
  if (x1 > x2) std::swap(x1, x2);
  Segment(canvas, x1, y, x2, y);
  Tick(canvas, x1, y);
  Tick(canvas, x2, y);
  const DotBox& area = book.area();
  const int width = book.TextWidth(text);
  const int gap = Dots(kDimensionGapMm);
  if (width + 2 * gap <= x2 - x1) {
    canvas.TextOut((x1 + x2) / 2 - width / 2, textAbove ? y - gap - book.TextHeight() : y + gap,
                   text);
    return;
  }
  // Too wide for the span: beside the line's right end, or its left end
  // when the right has no room.
  const int besideY = y - book.TextHeight() / 2;
  const int right = x2 + 2 * gap;
  const int x = right + width <= area.right ? right : std::max(area.left, x1 - 2 * gap - width);
  canvas.TextOut(x, besideY, text);
}

void VerticalDimension(BookDocument& book, int x, int y1, int y2, const std::string& text,
                       bool textRight) {
  Canvas& canvas = book.canvas();
  DimensionPen(book);
  if (y1 > y2) std::swap(y1, y2);
  Segment(canvas, x, y1, x, y2);
  Tick(canvas, x, y1);
  Tick(canvas, x, y2);
  const int gap = Dots(kDimensionGapMm);
  const int width = book.TextWidth(text);
  const DotBox& area = book.area();
  const int wanted = textRight ? x + gap : x - gap - width;
  const int textX = std::clamp(wanted, area.left, std::max(area.left, area.right - width));
  canvas.TextOut(textX, (y1 + y2) / 2 - book.TextHeight() / 2, text);
}

}  // namespace tavolux
