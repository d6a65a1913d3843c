#pragma once
// The support detail view: the cutting drawing of the table support, the
// seat support and the leg, stacked from the top at one left x, each drawn to
// scale with its angled cut, bolt holes and dimension lines with their texts.
// Draws the design as last computed.
#include "canvas/canvas.h"
#include "design/design_state.h"
#include "drawing/conventions.h"

namespace tavolux {

void DrawSupportDetail(DesignState& state, const ViewMetrics& m, Canvas& canvas);

}  // namespace tavolux
