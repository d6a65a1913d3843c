#pragma once
// The support detail view: the cutting drawing of the table support, the
// seat support and the leg, stacked from the top at one left x, each drawn to
// scale with its angled cut, bolt holes and dimension lines with their texts.
// Draws the design as last computed and returns the drawing state it leaves
// (the scale, the members' left x, the top of the leg outline).
#include "canvas/canvas.h"
#include "design/design_state.h"
#include "drawing/conventions.h"
#include "drawing/drawing_state.h"

namespace tavolux {

DrawingState DrawSupportDetail(const DesignState& state, const ViewMetrics& m, Canvas& canvas);

}  // namespace tavolux
