#pragma once
// The construction plan sheet of the current design, drawn on a W x H surface:
// on the Plans window's image (the Draw names, line pitch H div 62) or on a
// printer page (the Print names, line pitch H div 60).  The four parts always
// run together and in order - sheet, gusset, members, decking - since each
// uses the scale and rows the earlier ones leave in the state.  They read the
// design as last computed; they write only the drawing state, the plan row
// memory, layoutCornerRadius, memberSizeText and a side count above 15.
//
// statusText is the text naming what the main window shows; it chooses the
// owner's notice of the dimensions list.
#include <string_view>

#include "canvas/canvas.h"
#include "design/design_state.h"

namespace tavolux {

// The screen sheet.
void DrawPlanSheet(DesignState& state, Canvas& canvas, int W, int H, std::string_view statusText);
void DrawPlanLayout(DesignState& state, Canvas& canvas, int W, int H);
void DrawPlanPolygon(DesignState& state, Canvas& canvas, int W, int H, float radius);
void DrawPlanGusset(DesignState& state, Canvas& canvas, int W, int H);
void DrawPlanGussetPolygon(DesignState& state, Canvas& canvas, int W, int H, float radius);
void DrawPlanMembers(DesignState& state, Canvas& canvas, int W, int H);
void DrawPlanDecking(DesignState& state, Canvas& canvas, int W, int H);

// The printed page.
void PrintPlanSheet(DesignState& state, Canvas& canvas, int W, int H, std::string_view statusText);
void PrintPlanLayout(DesignState& state, Canvas& canvas, int W, int H);
void PrintPlanPolygon(DesignState& state, Canvas& canvas, int W, int H, float radius);
void PrintPlanGusset(DesignState& state, Canvas& canvas, int W, int H);
void PrintPlanGussetPolygon(DesignState& state, Canvas& canvas, int W, int H, float radius);
void PrintPlanMembers(DesignState& state, Canvas& canvas, int W, int H);
void PrintPlanDecking(DesignState& state, Canvas& canvas, int W, int H);

// All four parts in order: the whole screen sheet, the whole printed page.
void DrawPlans(DesignState& state, Canvas& canvas, int W, int H, std::string_view statusText);
void PrintPlans(DesignState& state, Canvas& canvas, int W, int H, std::string_view statusText);

}  // namespace tavolux
