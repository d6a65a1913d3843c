#include "drawing/conventions.h"

#include <cmath>

#include "measures/number_text.h"

namespace tavolux {

int DrawnBoardCount(int count) { return count > kMaxDrawnBoards ? kMaxDrawnBoards : count; }

Point ViewFrameFarCorner(const ViewMetrics& m, PixelRule rule) {
  DrawNum x = 0.99 * DrawNum(m.cw);
  DrawNum y = 0.99 * DrawNum(m.ch) - m.sb;
  if (rule == PixelRule::rounded) return {Rounded(x), Rounded(y)};
  return {Truncated(x), Truncated(y)};
}

void DrawViewFrame(Canvas& canvas, const ViewMetrics& m, PixelRule rule) {
  canvas.SetPenWidth(kFramePenWidth);
  canvas.SetPenColour(kBlue);
  Point far = ViewFrameFarCorner(m, rule);
  canvas.Rectangle(kFrameMargin, kFrameMargin, far.x, far.y);
  canvas.SetPenWidth(kLinePenWidth);
}

void ClearImage(Canvas& canvas, int outerWidth, int outerHeight) {
  canvas.Rectangle(0, 0, outerWidth, outerHeight);
}

std::vector<Point> RegularPolygonPoints(int sides, Point centre, float radius) {
  std::vector<Point> points;
  if (sides < 1) return points;
  if (sides > kMaxPolygonSides) sides = kMaxPolygonSides;
  const long double pi = 3.141592653589793238462643383279502884L;
  const long double r = radius;
  points.reserve(kPolygonPointCount);
  for (int k = 0; k <= sides; ++k) {
    long double theta = 2 * pi * k / sides;
    long double dx = std::trunc(r * std::sin(theta));
    long double dy = std::trunc(r * std::cos(theta));
    points.push_back({Truncated(double(centre.x + dx)), Truncated(double(centre.y + dy))});
  }
  while (int(points.size()) < kPolygonPointCount) points.push_back(points.front());
  return points;
}

std::string AngleText(double degrees) { return FormatFixed(degrees, 3, 1); }

}  // namespace tavolux
