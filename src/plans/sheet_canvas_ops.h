#pragma once
// Canvas operations at real sheet positions: every coordinate is rounded to
// the nearest pixel (a half to the even neighbour) after its terms are summed.
#include <string>

#include "canvas/canvas.h"
#include "drawing/drawing_number.h"

namespace tavolux::plans {

inline void MoveTo(Canvas& c, DrawNum x, DrawNum y) { c.MoveTo(Rounded(x), Rounded(y)); }
inline void LineTo(Canvas& c, DrawNum x, DrawNum y) { c.LineTo(Rounded(x), Rounded(y)); }
inline void Line(Canvas& c, DrawNum x1, DrawNum y1, DrawNum x2, DrawNum y2) {
  MoveTo(c, x1, y1);
  LineTo(c, x2, y2);
}
inline void VerticalLine(Canvas& c, DrawNum x, DrawNum y1, DrawNum y2) { Line(c, x, y1, x, y2); }
inline void HorizontalLine(Canvas& c, DrawNum x1, DrawNum x2, DrawNum y) { Line(c, x1, y, x2, y); }
inline void Rect(Canvas& c, DrawNum x1, DrawNum y1, DrawNum x2, DrawNum y2) {
  c.Rectangle(Rounded(x1), Rounded(y1), Rounded(x2), Rounded(y2));
}
// The circle of that radius about (cx, cy), as the ellipse in its box.
inline void Circle(Canvas& c, DrawNum cx, DrawNum cy, DrawNum r) {
  c.Ellipse(Rounded(cx - r), Rounded(cy - r), Rounded(cx + r), Rounded(cy + r));
}
inline void Text(Canvas& c, DrawNum x, DrawNum y, const std::string& text) {
  c.TextOut(Rounded(x), Rounded(y), text);
}

}  // namespace tavolux::plans
