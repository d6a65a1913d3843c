// The Draw and Print names of the plan sheet: one composition, two styles.
#include "plans/plan_sheet_drawings.h"

namespace tavolux {

namespace plans {

SheetRows DrawSheet(DesignState& state, Canvas& canvas, int W, int H, const SheetStyle& style,
                    std::string_view statusText) {
  SheetRows rows;
  rows.scale = SheetPart(state, canvas, W, H, style, statusText);
  rows.gussetTextTop = GussetPart(state, canvas, W, H, rows.scale, style);
  rows.membersX = kMembersLeft * W;
  rows.membersTopY = MembersPart(state, canvas, W, H, rows.scale, style, rows.gussetTextTop);
  rows.lastRow = DeckingPart(state, canvas, W, H, rows.scale, style, rows.membersTopY);
  return rows;
}

}  // namespace plans

using plans::kPrintedPage;
using plans::kScreenSheet;
using plans::SheetScale;

SheetScale DrawPlanSheet(DesignState& state, Canvas& canvas, int W, int H,
                         std::string_view statusText) {
  return plans::SheetPart(state, canvas, W, H, kScreenSheet, statusText);
}
double DrawPlanLayout(DesignState& state, Canvas& canvas, const SheetScale& scale) {
  return plans::LayoutPart(state, canvas, scale, kScreenSheet);
}
void DrawPlanPolygon(const DesignState& state, Canvas& canvas, const SheetScale& scale,
                     float radius) {
  plans::PlanOutline(state, canvas, scale, radius);
}
double DrawPlanGusset(const DesignState& state, Canvas& canvas, int W, int H,
                      const SheetScale& scale) {
  return plans::GussetPart(state, canvas, W, H, scale, kScreenSheet);
}
void DrawPlanGussetPolygon(const DesignState& state, Canvas& canvas, int W, int H,
                           const SheetScale& scale, float radius) {
  plans::GussetOutline(state, canvas, W, H, scale, kScreenSheet, radius);
}
double DrawPlanMembers(const DesignState& state, Canvas& canvas, int W, int H,
                       const SheetScale& scale, double gussetTextTop) {
  return plans::MembersPart(state, canvas, W, H, scale, kScreenSheet, gussetTextTop);
}
double DrawPlanDecking(const DesignState& state, Canvas& canvas, int W, int H,
                       const SheetScale& scale, double membersTopY) {
  return plans::DeckingPart(state, canvas, W, H, scale, kScreenSheet, membersTopY);
}

SheetScale PrintPlanSheet(DesignState& state, Canvas& canvas, int W, int H,
                          std::string_view statusText) {
  return plans::SheetPart(state, canvas, W, H, kPrintedPage, statusText);
}
double PrintPlanLayout(DesignState& state, Canvas& canvas, const SheetScale& scale) {
  return plans::LayoutPart(state, canvas, scale, kPrintedPage);
}
void PrintPlanPolygon(const DesignState& state, Canvas& canvas, const SheetScale& scale,
                      float radius) {
  plans::PlanOutline(state, canvas, scale, radius);
}
double PrintPlanGusset(const DesignState& state, Canvas& canvas, int W, int H,
                       const SheetScale& scale) {
  return plans::GussetPart(state, canvas, W, H, scale, kPrintedPage);
}
void PrintPlanGussetPolygon(const DesignState& state, Canvas& canvas, int W, int H,
                            const SheetScale& scale, float radius) {
  plans::GussetOutline(state, canvas, W, H, scale, kPrintedPage, radius);
}
double PrintPlanMembers(const DesignState& state, Canvas& canvas, int W, int H,
                        const SheetScale& scale, double gussetTextTop) {
  return plans::MembersPart(state, canvas, W, H, scale, kPrintedPage, gussetTextTop);
}
double PrintPlanDecking(const DesignState& state, Canvas& canvas, int W, int H,
                        const SheetScale& scale, double membersTopY) {
  return plans::DeckingPart(state, canvas, W, H, scale, kPrintedPage, membersTopY);
}

plans::SheetRows DrawPlans(DesignState& state, Canvas& canvas, int W, int H,
                           std::string_view statusText) {
  return plans::DrawSheet(state, canvas, W, H, kScreenSheet, statusText);
}

plans::SheetRows PrintPlans(DesignState& state, Canvas& canvas, int W, int H,
                            std::string_view statusText) {
  return plans::DrawSheet(state, canvas, W, H, kPrintedPage, statusText);
}

}  // namespace tavolux
