#pragma once
// Dimension lines of the book's drawings, in page dots: a line between two
// points with a short oblique tick at each end and its text beside it, the
// text kept inside the printable area.  Extension lines run from the drawn
// feature to just past the dimension line.
#include <string>

#include "book/book_document.h"

namespace tavolux {

// Line widths of the book's drawings.
inline constexpr double kOutlineWidthMm = 0.3;
inline constexpr double kDimensionWidthMm = 0.15;
// The gap between a dimension line and its text, and the ticks' half length.
inline constexpr double kDimensionGapMm = 0.8;
inline constexpr double kTickMm = 1.2;

// A horizontal dimension from x1 to x2 at height y; the text centred above
// the line (or below it), moved sideways as far as needed to stay inside the
// page's printable area.
void HorizontalDimension(BookDocument& book, int x1, int x2, int y, const std::string& text,
                         bool textAbove = true);

// A vertical dimension from y1 to y2 at x; the text beside the line,
// centred on it, to the right (or to the left).
void VerticalDimension(BookDocument& book, int x, int y1, int y2, const std::string& text,
                       bool textRight = true);

// An extension line from (x1, y1) to (x2, y2) in the dimension pen.
void ExtensionLine(BookDocument& book, int x1, int y1, int x2, int y2);

// The height a dimension row takes: its text and the gaps about it.
[[nodiscard]] int DimensionRowHeight(BookDocument& book);

}  // namespace tavolux
