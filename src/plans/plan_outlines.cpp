// The polygon outlines of the sheet: the plan's rings and the gusset plate.
#include "drawing/conventions.h"
#include "drawing/drawing_number.h"
#include "plans/plan_parts.h"

namespace tavolux::plans {

void RegularOutline(const DesignState& state, Canvas& canvas, Point centre, float radius) {
  std::vector<Point> points = RegularPolygonPoints(state.design.sideCount, centre, radius);
  if (!points.empty()) canvas.Polyline(points);
}

void PlanOutline(const DesignState& state, Canvas& canvas, const SheetScale& scale, float radius) {
  RegularOutline(state, canvas, scale.planCentre, radius);
}

void GussetOutline(const DesignState& state, Canvas& canvas, int W, int H, const SheetScale& scale,
                   const SheetStyle& style, float radius) {
  const TableDesign& d = state.design;
  const double S = scale.S;
  const double top = style.gussetCentreTop * H;
  RegularOutline(state, canvas,
                 {Truncated(0.045 * W + d.gussetOuterRadius * S),
                  Truncated(top + 2 * scale.Rc + d.gussetOuterRadius * S)},
                 radius);
}

}  // namespace tavolux::plans
