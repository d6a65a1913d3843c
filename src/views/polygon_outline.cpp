#include "views/polygon_outline.h"

namespace tavolux {

Point LayoutCentre(const DesignState& state, const ViewMetrics& m) {
  const DrawNum cw = m.cw;
  const DrawNum radius = Fixed(state.design.overallCornerRadius) * state.drawing.drawScale;
  return {Truncated(0.045 * cw + radius), Truncated(0.055 * cw + radius)};
}

void DrawPolygonOutline(const DesignState& state, const ViewMetrics& m, Canvas& canvas,
                        float radius) {
  std::vector<Point> points =
      RegularPolygonPoints(state.design.sideCount, LayoutCentre(state, m), radius);
  if (!points.empty()) canvas.Polyline(points);
}

}  // namespace tavolux
