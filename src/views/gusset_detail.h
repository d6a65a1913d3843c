#pragma once
// The gusset detail view: the gusset plate as a regular polygon with its
// inner and outer bolt circles dotted red, about a fixed point in the left
// half of the image, and a column of its radii and corner-to-corner
// distances.  Draws the design as last computed.
#include "canvas/canvas.h"
#include "design/design_state.h"
#include "drawing/conventions.h"
#include "drawing/drawing_state.h"

namespace tavolux {

// Polygons are drawn only for a table deck count of at least 1 and a
// positive gusset radius; otherwise the view shows its title and texts only
// and leaves drawScale at 0.  Returns the drawing state it leaves.
DrawingState DrawGussetDetail(const DesignState& state, const ViewMetrics& m, Canvas& canvas);

// A closed regular polygon of the design's side count (more than 15 drawn as
// 15) with corner radius `radius` pixels about (trunc(0.25 CW),
// trunc(0.35 CH)), in the current pen.
void DrawGussetPolygon(const DesignState& state, const ViewMetrics& m, Canvas& canvas,
                       float radius);

}  // namespace tavolux
