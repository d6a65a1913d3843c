#pragma once
// The parts of the plan sheet composition, each drawn in either style; the
// Draw and Print names of plan_sheet_drawings.h are entry points over these.
#include <string>
#include <string_view>

#include "canvas/canvas.h"
#include "design/design_state.h"
#include "plans/plan_style.h"

namespace tavolux::plans {

void SheetPart(DesignState& state, Canvas& canvas, int W, int H, SheetStyle style,
               std::string_view statusText);
void LayoutPart(DesignState& state, Canvas& canvas, int W, int H, SheetStyle style);
void PlanOutline(DesignState& state, Canvas& canvas, int W, int H, float radius);
void GussetPart(DesignState& state, Canvas& canvas, int W, int H, SheetStyle style);
void GussetOutline(DesignState& state, Canvas& canvas, int W, int H, SheetStyle style,
                   float radius);
void MembersPart(DesignState& state, Canvas& canvas, int W, int H, SheetStyle style);
void DeckingPart(DesignState& state, Canvas& canvas, int W, int H, SheetStyle style);

// One closed outline of N = sideCount corners about (cx, cy), 16 points; a
// side count above 15 becomes 15 in the design.
void RegularOutline(DesignState& state, Canvas& canvas, int cx, int cy, float radius);

// The text of a member width: memberSizeText right after MemberSizeLabel.
std::string MemberSize(DesignState& state, double widthFeet);
// A length text of a value in feet, taken in single precision.
std::string Length(const DesignState& state, double feet);

// The row memory of the style's member drawings.
double& MembersTopY(DesignState& state, SheetStyle style);

}  // namespace tavolux::plans
