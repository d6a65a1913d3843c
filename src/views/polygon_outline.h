#pragma once
// The rings of the table layout: each ring is a regular polygon of the
// design's side count about the layout centre, whose place depends on the
// client width and the layout's scale only.
#include "canvas/canvas.h"
#include "design/design_state.h"
#include "drawing/conventions.h"

namespace tavolux {

// The layout centre in pixels, each coordinate truncated:
// (0.045 CW + overallCornerRadius * drawScale, 0.055 CW + overallCornerRadius * drawScale).
Point LayoutCentre(const DesignState& state, const ViewMetrics& m, double drawScale);

// One closed outline of corner radius `radius` pixels about the layout centre,
// a polyline of 16 points in the current pen (nothing for a side count below
// 1; more than 15 sides are drawn as 15).
void DrawPolygonOutline(const DesignState& state, const ViewMetrics& m, Canvas& canvas,
                        double drawScale, float radius);

}  // namespace tavolux
