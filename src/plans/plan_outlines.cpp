// The polygon outlines of the sheet: the plan's rings and the gusset plate.
#include "plans/plan_parts.h"
#include "drawing/conventions.h"
#include "drawing/drawing_number.h"

namespace tavolux::plans {

void RegularOutline(DesignState& state, Canvas& canvas, int cx, int cy, float radius) {
  if (state.design.sideCount > kMaxPolygonSides) state.design.sideCount = kMaxPolygonSides;
  std::vector<Point> points = RegularPolygonPoints(state.design.sideCount, {cx, cy}, radius);
  if (!points.empty()) canvas.Polyline(points);
}

void PlanOutline(DesignState& state, Canvas& canvas, int W, int H, float radius) {
  const double S = state.drawing.drawScale;
  const DrawNum rc = Fixed(state.design.overallCornerRadius) * S;
  RegularOutline(state, canvas, Truncated(0.045 * W + rc), Truncated(0.08 * H + rc), radius);
}

void GussetOutline(DesignState& state, Canvas& canvas, int W, int H, SheetStyle style,
                   float radius) {
  const TableDesign& d = state.design;
  const double S = state.drawing.drawScale;
  const DrawNum rc = Fixed(d.overallCornerRadius) * S;
  const double top = style == SheetStyle::printed ? 0.09 * H : 0.1 * H;
  RegularOutline(state, canvas, Truncated(0.045 * W + d.gussetOuterRadius * S),
                 Truncated(top + 2 * rc + d.gussetOuterRadius * S), radius);
}

}  // namespace tavolux::plans
