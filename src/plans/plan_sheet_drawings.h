#pragma once
// The construction plan sheet of the current design, drawn on a W x H surface:
// on the Plans window's image (the Draw names, line pitch H div 62) or on a
// printer page (the Print names, line pitch H div 60).  The four parts always
// run together and in order - sheet, gusset, members, decking - each taking
// the scale and rows the parts before it return.  They read the design as
// last computed and write nothing back: the scale comes from the record's
// layoutCornerRadius, the radius in force.  A command that draws another
// sheet of the same computation after this one makes the plan's outer ring
// as drawn (DrawnPlanRadius, PrintedPlanRadius) the radius in force first.
//
// statusText is the text naming what the main window shows; it chooses the
// owner's notice of the dimensions list.
#include <string_view>

#include "canvas/canvas.h"
#include "design/design_state.h"
#include "plans/plan_parts.h"

namespace tavolux {

// The corner radius in feet of the plan's outer ring as a W x H screen sheet
// (printed page) of the design draws it: the running sum of the ring widths
// at the sheet's scale; 0 for a record never computed.
double DrawnPlanRadius(const TableDesign& design, int W, int H);
double PrintedPlanRadius(const TableDesign& design, int W, int H);

// The screen sheet.
plans::SheetTop DrawPlanSheet(const DesignState& state, Canvas& canvas, int W, int H,
                              std::string_view statusText);
double DrawPlanLayout(const DesignState& state, Canvas& canvas, const plans::SheetScale& scale);
void DrawPlanPolygon(const DesignState& state, Canvas& canvas, const plans::SheetScale& scale,
                     float radius);
double DrawPlanGusset(const DesignState& state, Canvas& canvas, int W, int H,
                      const plans::SheetTop& top);
void DrawPlanGussetPolygon(const DesignState& state, Canvas& canvas, int W, int H,
                           const plans::SheetScale& scale, float radius);
double DrawPlanMembers(const DesignState& state, Canvas& canvas, int W, int H,
                       const plans::SheetScale& scale, double gussetTextTop);
double DrawPlanDecking(const DesignState& state, Canvas& canvas, int W, int H,
                       const plans::SheetScale& scale, double membersTopY);

// The printed page.  With a measure of the page's texts (the page a
// PaintPrintedPage paints on has one), no two texts overlap on Letter or A4
// paper; without one the page is laid out by its formulas alone.
plans::SheetTop PrintPlanSheet(const DesignState& state, Canvas& canvas, int W, int H,
                               std::string_view statusText,
                               const plans::TextMeasure* measure = nullptr);
double PrintPlanLayout(const DesignState& state, Canvas& canvas, const plans::SheetScale& scale);
void PrintPlanPolygon(const DesignState& state, Canvas& canvas, const plans::SheetScale& scale,
                      float radius);
double PrintPlanGusset(const DesignState& state, Canvas& canvas, int W, int H,
                       const plans::SheetTop& top);
void PrintPlanGussetPolygon(const DesignState& state, Canvas& canvas, int W, int H,
                            const plans::SheetScale& scale, float radius);
double PrintPlanMembers(const DesignState& state, Canvas& canvas, int W, int H,
                        const plans::SheetScale& scale, double gussetTextTop);
double PrintPlanDecking(const DesignState& state, Canvas& canvas, int W, int H,
                        const plans::SheetScale& scale, double membersTopY);

// All four parts in order: the whole screen sheet, the whole printed page.
// Each returns where its parts started and ended.
plans::SheetRows DrawPlans(const DesignState& state, Canvas& canvas, int W, int H,
                           std::string_view statusText);
plans::SheetRows PrintPlans(const DesignState& state, Canvas& canvas, int W, int H,
                            std::string_view statusText,
                            const plans::TextMeasure* measure = nullptr);

}  // namespace tavolux
