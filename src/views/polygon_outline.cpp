#include "views/polygon_outline.h"

namespace tavolux {

Point LayoutCentre(const DesignState& state, const ViewMetrics& m, double drawScale) {
  const DrawNum cw = m.cw;
  const DrawNum radius = Fixed(state.design.overallCornerRadius) * drawScale;
  return {Truncated(0.045 * cw + radius), Truncated(0.055 * cw + radius)};
}

void DrawPolygonOutline(const DesignState& state, const ViewMetrics& m, Canvas& canvas,
                        double drawScale, float radius) {
  std::vector<Point> points =
      RegularPolygonPoints(state.design.sideCount, LayoutCentre(state, m, drawScale), radius);
  if (!points.empty()) canvas.Polyline(points);
}

}  // namespace tavolux
