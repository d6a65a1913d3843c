// The Draw and Print names of the plan sheet: one composition, two styles.
#include "plans/plan_sheet_drawings.h"

namespace tavolux {

namespace plans {

SheetRows DrawSheet(const DesignState& state, Canvas& canvas, int W, int H, const SheetStyle& style,
                    std::string_view statusText, const TextMeasure* measure) {
  SheetRows rows;
  const SheetTop top = SheetPart(state, canvas, W, H, style, statusText, measure);
  rows.scale = top.scale;
  rows.gussetTextTop = GussetPart(state, canvas, W, H, top, style);
  rows.membersX = kMembersLeft * W;
  rows.membersTopY = MembersPart(state, canvas, W, H, rows.scale, style, rows.gussetTextTop);
  rows.lastRow = DeckingPart(state, canvas, W, H, rows.scale, style, rows.membersTopY);
  return rows;
}

}  // namespace plans

using plans::kPrintedPage;
using plans::kScreenSheet;
using plans::SheetScale;
using plans::SheetTop;

double DrawnPlanRadius(const TableDesign& design, int W, int H) {
  return plans::PlanRingRadius(design, plans::MetricsOf(W, H, kScreenSheet));
}
double PrintedPlanRadius(const TableDesign& design, int W, int H) {
  return plans::PlanRingRadius(design, plans::MetricsOf(W, H, kPrintedPage));
}

SheetTop DrawPlanSheet(const DesignState& state, Canvas& canvas, int W, int H,
                       std::string_view statusText) {
  return plans::SheetPart(state, canvas, W, H, kScreenSheet, statusText, nullptr);
}
double DrawPlanLayout(const DesignState& state, Canvas& canvas, const SheetScale& scale) {
  return plans::LayoutPart(state, canvas, scale, kScreenSheet);
}
void DrawPlanPolygon(const DesignState& state, Canvas& canvas, const SheetScale& scale,
                     float radius) {
  plans::PlanOutline(state, canvas, scale, radius);
}
double DrawPlanGusset(const DesignState& state, Canvas& canvas, int W, int H, const SheetTop& top) {
  return plans::GussetPart(state, canvas, W, H, top, kScreenSheet);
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

SheetTop PrintPlanSheet(const DesignState& state, Canvas& canvas, int W, int H,
                        std::string_view statusText, const plans::TextMeasure* measure) {
  return plans::SheetPart(state, canvas, W, H, kPrintedPage, statusText, measure);
}
double PrintPlanLayout(const DesignState& state, Canvas& canvas, const SheetScale& scale) {
  return plans::LayoutPart(state, canvas, scale, kPrintedPage);
}
void PrintPlanPolygon(const DesignState& state, Canvas& canvas, const SheetScale& scale,
                      float radius) {
  plans::PlanOutline(state, canvas, scale, radius);
}
double PrintPlanGusset(const DesignState& state, Canvas& canvas, int W, int H,
                       const SheetTop& top) {
  return plans::GussetPart(state, canvas, W, H, top, kPrintedPage);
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

plans::SheetRows DrawPlans(const DesignState& state, Canvas& canvas, int W, int H,
                           std::string_view statusText) {
  return plans::DrawSheet(state, canvas, W, H, kScreenSheet, statusText, nullptr);
}

plans::SheetRows PrintPlans(const DesignState& state, Canvas& canvas, int W, int H,
                            std::string_view statusText, const plans::TextMeasure* measure) {
  return plans::DrawSheet(state, canvas, W, H, kPrintedPage, statusText, measure);
}

}  // namespace tavolux
