// The Draw and Print names of the plan sheet: one composition, two styles.
#include "plans/plan_sheet_drawings.h"

#include "plans/plan_parts.h"

namespace tavolux {

using plans::SheetStyle;

void DrawPlanSheet(DesignState& state, Canvas& canvas, int W, int H, std::string_view statusText) {
  plans::SheetPart(state, canvas, W, H, SheetStyle::screen, statusText);
}
void DrawPlanLayout(DesignState& state, Canvas& canvas, int W, int H) {
  plans::LayoutPart(state, canvas, W, H, SheetStyle::screen);
}
void DrawPlanPolygon(DesignState& state, Canvas& canvas, int W, int H, float radius) {
  plans::PlanOutline(state, canvas, W, H, radius);
}
void DrawPlanGusset(DesignState& state, Canvas& canvas, int W, int H) {
  plans::GussetPart(state, canvas, W, H, SheetStyle::screen);
}
void DrawPlanGussetPolygon(DesignState& state, Canvas& canvas, int W, int H, float radius) {
  plans::GussetOutline(state, canvas, W, H, SheetStyle::screen, radius);
}
void DrawPlanMembers(DesignState& state, Canvas& canvas, int W, int H) {
  plans::MembersPart(state, canvas, W, H, SheetStyle::screen);
}
void DrawPlanDecking(DesignState& state, Canvas& canvas, int W, int H) {
  plans::DeckingPart(state, canvas, W, H, SheetStyle::screen);
}

void PrintPlanSheet(DesignState& state, Canvas& canvas, int W, int H,
                    std::string_view statusText) {
  plans::SheetPart(state, canvas, W, H, SheetStyle::printed, statusText);
}
void PrintPlanLayout(DesignState& state, Canvas& canvas, int W, int H) {
  plans::LayoutPart(state, canvas, W, H, SheetStyle::printed);
}
void PrintPlanPolygon(DesignState& state, Canvas& canvas, int W, int H, float radius) {
  plans::PlanOutline(state, canvas, W, H, radius);
}
void PrintPlanGusset(DesignState& state, Canvas& canvas, int W, int H) {
  plans::GussetPart(state, canvas, W, H, SheetStyle::printed);
}
void PrintPlanGussetPolygon(DesignState& state, Canvas& canvas, int W, int H, float radius) {
  plans::GussetOutline(state, canvas, W, H, SheetStyle::printed, radius);
}
void PrintPlanMembers(DesignState& state, Canvas& canvas, int W, int H) {
  plans::MembersPart(state, canvas, W, H, SheetStyle::printed);
}
void PrintPlanDecking(DesignState& state, Canvas& canvas, int W, int H) {
  plans::DeckingPart(state, canvas, W, H, SheetStyle::printed);
}

void DrawPlans(DesignState& state, Canvas& canvas, int W, int H, std::string_view statusText) {
  DrawPlanSheet(state, canvas, W, H, statusText);
  DrawPlanGusset(state, canvas, W, H);
  DrawPlanMembers(state, canvas, W, H);
  DrawPlanDecking(state, canvas, W, H);
}

void PrintPlans(DesignState& state, Canvas& canvas, int W, int H, std::string_view statusText) {
  PrintPlanSheet(state, canvas, W, H, statusText);
  PrintPlanGusset(state, canvas, W, H);
  PrintPlanMembers(state, canvas, W, H);
  PrintPlanDecking(state, canvas, W, H);
}

}  // namespace tavolux
