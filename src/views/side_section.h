#pragma once
// The section of the table in the vertical plane through the centre and one
// corner, at the upper right of the layout view and to the plan's scale: deck
// boards cut across, table and seat supports, one leg, the gusset plates and
// their bolt marks, the two leg bolt holes and five texts.  Drawn right after
// DrawTableLayout (views/table_layout.h), at the scale of the plan whose
// outer ring reaches planRadius feet: the section's CW / 3.8 pixels.
#include "canvas/canvas.h"
#include "design/design_state.h"
#include "drawing/conventions.h"
#include "drawing/drawing_state.h"

namespace tavolux {

// Returns the drawing state it leaves: the scale and the section's origin.
DrawingState DrawSideSection(const DesignState& state, const ViewMetrics& m, Canvas& canvas,
                             double planRadius);

}  // namespace tavolux
