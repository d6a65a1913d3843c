// The gusset plate of the sheet: centre mark, plate outline, the two dotted
// bolt circles and the four lines of plate sizes below the plan.
#include <algorithm>
#include <string>

#include "drawing/design_texts.h"
#include "drawing/drawing_number.h"
#include "measures/angles.h"
#include "measures/convert.h"
#include "plans/plan_parts.h"

namespace tavolux::plans {

double GussetPart(const DesignState& state, Canvas& canvas, int W, int H, const SheetTop& top,
                  const SheetStyle& style) {
  const SheetScale& scale = top.scale;
  const SheetMetrics m = MetricsOf(W, H, style);
  const TableDesign& d = state.design;
  const double S = scale.S;
  Canvas& c = canvas;
  auto outline = [&](double radius) {
    GussetOutline(state, c, W, H, scale, style, static_cast<float>(radius));
  };

  const double stripHeight = m.L;
  c.SetFontName(style.detailFont);
  SetColourThenWidth(c, style.gussetPlatePen);
  outline(S / 48);
  outline(d.gussetOuterRadius * S);
  c.SetPenStyle(PenStyle::dot);
  SetColourThenWidth(c, style.boltCircles);
  outline(d.gussetInnerHoleRadius * S);
  outline(d.gussetOuterHoleRadius * S);
  c.SetPenStyle(PenStyle::solid);
  SetColourThenWidth(c, style.afterBoltCircles);

  // The texts' top, just below the plan (and below the dimensions list where
  // the style says so), and their column right of the plate.
  const double belowPlan = (0.08 * H + Fixed(2.1) * scale.Rc).value();
  const double textTop =
      style.gussetTextsBelowTheList
          ? std::max(belowPlan, top.belowList - style.gussetFirstRow * stripHeight)
          : belowPlan;
  const int x = Rounded(0.045 * W + Fixed(2.5) * d.gussetOuterRadius * S);
  const float deckAngle = static_cast<float>(d.deckAngle);
  auto length = [&](double feet) { return LengthText(state, feet); };
  auto pointToPoint = [&](double radius) { return length(2.0 * SinDeg(deckAngle) * radius); };
  const std::string texts[4] = {
      DrawingText(
          state,
          QT_TRANSLATE_NOOP("Drawings", "Three Gusset plates are required (Recommend %1 Plywood)"),
          {FormatInches(static_cast<float>(1.0 / 24), state.imperialUnits)}),
      DrawingText(state,
                  QT_TRANSLATE_NOOP("Drawings", "Gusset Outer Radius: %1 and Point to Point: %2"),
                  {length(d.gussetOuterRadius), pointToPoint(d.gussetOuterRadius)}),
      DrawingText(
          state,
          QT_TRANSLATE_NOOP("Drawings", "Gusset Outer Hole Radius: %1 and Point to Point: %2"),
          {length(d.gussetOuterHoleRadius), pointToPoint(d.gussetOuterHoleRadius)}),
      DrawingText(
          state,
          QT_TRANSLATE_NOOP("Drawings", "Gusset Inner Hole Radius: %1 and Point to Point: %2"),
          {length(d.gussetInnerHoleRadius), pointToPoint(d.gussetInnerHoleRadius)}),
  };
  const int rows[4] = {style.gussetFirstRow, 2, 3, 4};
  for (int i = 0; i < 4; ++i) c.TextOut(x, Rounded(textTop + rows[i] * stripHeight), texts[i]);
  return textTop;
}

}  // namespace tavolux::plans
