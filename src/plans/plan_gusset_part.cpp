// The gusset plate of the sheet: centre mark, plate outline, the two dotted
// bolt circles and the four lines of plate sizes below the plan.
#include <string>

#include "measures/angles.h"
#include "measures/convert.h"
#include "plans/plan_parts.h"
#include "drawing/drawing_number.h"

namespace tavolux::plans {

void GussetPart(DesignState& state, Canvas& canvas, int W, int H, SheetStyle style) {
  const bool printed = style == SheetStyle::printed;
  const SheetMetrics m = MetricsOf(W, H, style);
  const TableDesign& d = state.design;
  DrawingState& dr = state.drawing;
  const double S = dr.drawScale;
  Canvas& c = canvas;
  auto outline = [&](double radius) {
    GussetOutline(state, c, W, H, style, static_cast<float>(radius));
  };

  dr.stripHeight = m.L;
  c.SetFontName(printed ? kPrintDetailFont : kSheetFont);
  c.SetPenColour(kSheetBlue);
  c.SetPenWidth(printed ? 3 : 1);
  outline(S / 48);
  outline(d.gussetOuterRadius * S);
  c.SetPenStyle(PenStyle::dot);
  if (printed) {
    c.SetPenColour(kRed);
    c.SetPenWidth(1);
  } else {
    c.SetPenColour(kSheetNavy);
  }
  outline(d.gussetInnerHoleRadius * S);
  outline(d.gussetOuterHoleRadius * S);
  c.SetPenStyle(PenStyle::solid);
  if (printed) {
    c.SetPenColour(kSheetBlue);
    c.SetPenWidth(3);
  } else {
    c.SetPenColour(kSheetNavy);
  }

  const DrawNum rc = Fixed(d.overallCornerRadius) * S;
  dr.cursorY = (0.08 * H + Fixed(2.1) * rc).value();
  const int x = Rounded(0.045 * W + Fixed(2.5) * d.gussetOuterRadius * S);
  const float deckAngle = static_cast<float>(d.deckAngle);
  auto pointToPoint = [&](double radius) {
    return Length(state, 2.0 * SinDeg(deckAngle) * radius);
  };
  const std::string texts[4] = {
      "Three Gusset plates are required (Recommend " +
          FormatInches(static_cast<float>(1.0 / 24), state.imperialUnits) + " Plywood)",
      "Gusset Outer Radius: " + Length(state, d.gussetOuterRadius) +
          " and Point to Point: " + pointToPoint(d.gussetOuterRadius),
      "Gusset Outer Hole Radius: " + Length(state, d.gussetOuterHoleRadius) +
          " and Point to Point: " + pointToPoint(d.gussetOuterHoleRadius),
      "Gusset Inner Hole Radius: " + Length(state, d.gussetInnerHoleRadius) +
          " and Point to Point: " + pointToPoint(d.gussetInnerHoleRadius),
  };
  // The printed page leaves an empty row after the first line.
  const int rows[4] = {printed ? 0 : 1, 2, 3, 4};
  for (int i = 0; i < 4; ++i) {
    c.TextOut(x, Rounded(dr.cursorY + rows[i] * dr.stripHeight), texts[i]);
  }
}

}  // namespace tavolux::plans
