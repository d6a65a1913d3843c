// The cutting drawings of the table support, the seat support and the leg,
// with their dimension lines and texts, and the footer line under the leg.
#include <string>

#include "drawing/design_texts.h"
#include "drawing/drawing_number.h"
#include "drawing/product_texts.h"
#include "measures/angles.h"
#include "plans/plan_parts.h"
#include "plans/plan_texts.h"
#include "plans/sheet_canvas_ops.h"
#include "views/member_drawings.h"

namespace tavolux::plans {

double MembersPart(const DesignState& state, Canvas& canvas, int W, int H, const SheetScale& scale,
                   const SheetStyle& style, double gussetTextTop) {
  const SheetMetrics m = MetricsOf(W, H, style);
  const TableDesign& d = state.design;
  const double S = scale.S;

  SetColourThenWidth(canvas, style.detailPen);
  const double membersTopY = gussetTextTop + 7 * m.L;

  MemberFrame f;
  f.L = m.L;
  f.S = S;
  f.X0 = kMembersLeft * W;
  f.t = TanDeg(static_cast<float>(d.legAngle));
  f.r = 0.03125 * S;
  f.p = 0.1875 * S;
  // The values stand under the letters, the offsets in pitches
  // (views/member_drawings.h).
  MemberPlacement placement;
  placement.letterX = f.X0 + f.p;
  placement.letterADrop = 0;
  placement.letterBDrop = f.L * 0.5;
  placement.valuesUnderLetters = true;
  placement.legGap = Fixed(0.5) * f.L;
  MemberArithmetic arithmetic;
  arithmetic.half = 0.5;
  arithmetic.legExtension = Fixed(1.5);
  arithmetic.halfWidthInFeet = true;
  arithmetic.shortEdgeStepSplit = true;
  arithmetic.rowKeepsFixedPoint = false;
  arithmetic.outlinesAsPolylines = true;
  const DrawNum legTop = DrawMemberDrawings(state, canvas, f, placement, arithmetic, membersTopY);

  // The footer, four pitches below the leg's lower edge.
  canvas.SetFontSize(9);
  Text(canvas, Truncated(0.05 * W), legTop + d.legSize * S + 4 * m.L,
       DrawingText(state, kFooterVersionText) + kFooterGap + kWebAddress);
  if (style.afterFooterSize) canvas.SetFontSize(*style.afterFooterSize);
  return membersTopY;
}

}  // namespace tavolux::plans
