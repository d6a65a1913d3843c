#include "views/side_section.h"

#include "drawing/design_texts.h"
#include "measures/angles.h"

namespace tavolux {

namespace {

// Lines and rectangles at real positions, each coordinate rounded.
struct RoundedPen {
  Canvas& canvas;
  void MoveTo(DrawNum x, DrawNum y) const { canvas.MoveTo(Rounded(x), Rounded(y)); }
  void LineTo(DrawNum x, DrawNum y) const { canvas.LineTo(Rounded(x), Rounded(y)); }
  void Line(DrawNum x1, DrawNum y1, DrawNum x2, DrawNum y2) const {
    MoveTo(x1, y1);
    LineTo(x2, y2);
  }
  void Rectangle(DrawNum x1, DrawNum y1, DrawNum x2, DrawNum y2) const {
    canvas.Rectangle(Rounded(x1), Rounded(y1), Rounded(x2), Rounded(y2));
  }
  void Ellipse(DrawNum x1, DrawNum y1, DrawNum x2, DrawNum y2) const {
    canvas.Ellipse(Rounded(x1), Rounded(y1), Rounded(x2), Rounded(y2));
  }
};

}  // namespace

DrawingState DrawSideSection(const DesignState& state, const ViewMetrics& m, Canvas& canvas,
                             double planRadius) {
  const TableDesign& d = state.design;
  auto length = [&](double feet) { return LengthText(state, feet); };
  DrawingState drawing;
  const RoundedPen pen{canvas};
  const DrawNum cw = m.cw, ch = m.ch;
  const int step = Truncated(ch / 20);

  // Inner ends of the supports, top face of the table support, the scale.
  const DrawNum X0 = 0.65 * cw;
  const DrawNum Y0 = 0.09 * ch;
  drawing.cursorX = X0.value();
  drawing.cursorY = Y0.value();
  const DrawNum s = cw / Fixed(planRadius) / Fixed(3.8);
  drawing.drawScale = s.value();
  const double t = TanDeg(static_cast<float>(d.legAngle));
  const DrawNum w = d.legCutWidth * s;
  const DrawNum halfInch = s / 24;

  // 1-4. Thickness texts.
  canvas.SetPenWidth(kLinePenWidth);
  canvas.SetPenColour(kGreen);
  canvas.SetFontSize(10);
  const int textX = Truncated(0.5 * cw);
  canvas.TextOut(textX, Rounded(Y0 - step - 2),
                 DrawingText(state, QT_TRANSLATE_NOOP("Drawings", "Table Deck Thickness:  %1"),
                             {length(d.tableDeckThickness)}));
  canvas.TextOut(textX, Rounded(Y0 + (d.tableDeckThickness + d.tableSupportSize) * s + 2),
                 DrawingText(state, QT_TRANSLATE_NOOP("Drawings", "Seat Deck Thickness:  %1"),
                             {length(d.seatDeckThickness)}));
  canvas.SetFontSize(12);

  // 5. Table deck boards in section.
  const DrawNum xT = X0 + (d.centreHole / 2 - Fixed(d.endOffsetInner)) * s;
  const int tableBoards = DrawnBoardCount(d.tableDeckCount);
  for (int i = 0; i < tableBoards; ++i) {
    pen.Rectangle(xT + i * (d.tableBoardSlant + d.gapSlant) * s.value(),
                  Y0 - d.tableDeckThickness * s,
                  xT + (i * (d.tableBoardSlant + d.gapSlant) + d.tableBoardSlant) * s.value(), Y0);
  }

  // 6. Seat deck boards in section.
  const DrawNum xS = X0 + (Fixed(d.endOffsetOuter) + Fixed(d.seatSupportLength) -
                           d.seatDeckDepth / CosDeg(static_cast<float>(d.deckAngle))) *
                              s;
  const DrawNum yS = Y0 + (d.tableHeight - d.seatHeight - d.tableDeckThickness) * s;
  const int seatBoards = DrawnBoardCount(d.seatDeckCount);
  for (int j = 0; j < seatBoards; ++j) {
    pen.Rectangle(xS + j * (d.seatBoardSlant + d.gapSlant) * s.value(), yS,
                  xS + (j * (d.seatBoardSlant + d.gapSlant) + d.seatBoardSlant) * s.value(),
                  yS + d.seatDeckThickness * s);
  }

  // 7. Table support: inner end, top, slanted outer end; the bottom edge stops
  // where the leg crosses it.
  const DrawNum supportBottom = Y0 + d.tableSupportSize * s;
  const DrawNum supportOuterBottom =
      X0 + (Fixed(d.tableSupportLength) - t * d.tableSupportSize) * s;
  pen.MoveTo(X0, supportBottom);
  pen.LineTo(X0, Y0);
  pen.LineTo(X0 + Fixed(d.tableSupportLength) * s, Y0);
  pen.LineTo(supportOuterBottom, supportBottom);
  pen.Line(X0, supportBottom, supportOuterBottom - w, supportBottom);

  // 8. Gusset under the table supports, half an inch thick, and its bolt marks.
  canvas.SetPenColour(kCrimson);
  canvas.SetPenWidth(kLinePenWidth);
  const DrawNum gussetLeft = X0 - (Fixed(d.endOffsetInner) + d.gussetOuterRadius) * s;
  const DrawNum gussetRight = X0 + (d.gussetOuterRadius - Fixed(d.endOffsetInner)) * s;
  pen.Rectangle(gussetLeft, supportBottom, gussetRight,
                Y0 + d.tableSupportSize * s + halfInch + Fixed(0.5));
  const DrawNum hole1 = X0 + Fixed(d.supportGussetHole1) * s;
  const DrawNum hole2 = X0 + Fixed(d.supportGussetHole2) * s;
  pen.Line(hole1, Y0 + d.tableSupportSize * s - halfInch, hole1,
           Y0 + d.tableSupportSize * s + halfInch);
  pen.Line(hole2, Y0 + d.tableSupportSize * s - halfInch, hole2,
           Y0 + d.tableSupportSize * s + halfInch);

  // 9. Seat support in two pieces, the leg passing between them.
  canvas.SetPenColour(kGreen);
  canvas.SetPenWidth(kLinePenWidth);
  const DrawNum yT =
      Y0 + (d.tableHeight - d.tableDeckThickness - d.seatHeight + d.seatDeckThickness) * s;
  const DrawNum yB = yT + d.seatSupportSize * s;
  const DrawNum xR =
      X0 + (Fixed(d.tableSupportLength) - 2 * t * d.tableSupportSize) * s + t * (yB - Y0);
  const DrawNum dS = t * d.seatSupportSize * s;
  pen.MoveTo(xR - w, yB);
  pen.LineTo(X0, yB);
  pen.LineTo(X0, yT);
  pen.LineTo(xR - w - dS, yT);
  pen.MoveTo(xR - dS, yT);
  pen.LineTo(X0 + Fixed(d.seatSupportLength) * s, yT);
  pen.LineTo(X0 + Fixed(d.seatSupportLength) * s - dS, yB);
  pen.LineTo(xR, yB);

  // 10-11. Support thickness, angles, deck gap and leg set back.
  canvas.SetFontSize(10);
  canvas.TextOut(Truncated(0.55 * cw), Rounded(yB + 3),
                 DrawingText(state, QT_TRANSLATE_NOOP("Drawings", "Support Thickness :  %1"),
                             {length(d.supportThickness)}));
  canvas.SetFontSize(12);
  const int column = Truncated(0.6 * cw);
  canvas.TextOut(column, Rounded(yB + step),
                 DrawingText(state, QT_TRANSLATE_NOOP("Drawings", "Leg Angle:   %1"),
                             {DrawingNumber(state, AngleText(d.legAngle)) + kDegreeSign}));
  canvas.TextOut(column, Rounded(yB + 2 * step),
                 DrawingText(state, QT_TRANSLATE_NOOP("Drawings", "Deck Angle:  %1"),
                             {DrawingNumber(state, AngleText(d.deckAngle)) + kDegreeSign}));
  canvas.TextOut(
      column, Rounded(yB + 3 * step),
      DrawingText(state, QT_TRANSLATE_NOOP("Drawings", "DeckGaps:    %1"), {length(d.deckGap)}));
  canvas.TextOut(
      column, Rounded(yB + 4 * step),
      DrawingText(state, QT_TRANSLATE_NOOP("Drawings", "LegSetBack:  %1"), {length(d.legSetBack)}));

  // 12. Seat gussets above and below the seat supports, and their bolt marks.
  canvas.SetPenColour(kCrimson);
  canvas.SetPenWidth(kLinePenWidth);
  pen.Rectangle(gussetLeft, yT - halfInch - Fixed(0.5), gussetRight, yT);
  pen.Rectangle(gussetLeft, yB, gussetRight, yB + halfInch + Fixed(0.5));
  for (DrawNum hole : {hole1, hole2}) {
    pen.Line(hole, yT - halfInch, hole, yT + halfInch);
    pen.Line(hole, yB - halfInch, hole, yB + halfInch);
  }

  // 13. The leg, sloping outward to the floor.
  canvas.SetPenColour(kGreen);
  canvas.SetPenWidth(kLinePenWidth);
  const DrawNum xL = X0 + (Fixed(d.tableSupportLength) - 2 * t * d.tableSupportSize) * s;
  const DrawNum g = t * (d.tableHeight - d.tableDeckThickness) * s;
  const DrawNum floor = Y0 + (d.tableHeight - d.tableDeckThickness) * s;
  pen.MoveTo(xL, Y0);
  pen.LineTo(xL + g, floor);
  pen.LineTo(xL + g - w, floor);
  pen.LineTo(xL - w, Y0);

  // 14. Leg bolt holes, one inch across.
  canvas.SetPenColour(kRed);
  const DrawNum tableHoleX = X0 + Fixed(d.tableLegHole) * s;
  const DrawNum tableHoleY = Y0 + d.tableSupportSize / 2 * s;
  pen.Ellipse(tableHoleX - halfInch, tableHoleY - halfInch, tableHoleX + halfInch,
              tableHoleY + halfInch);
  const DrawNum seatHoleX = X0 + Fixed(d.seatLegHole) * s;
  const DrawNum seatHoleY = yT + d.seatSupportSize / 2 * s;
  pen.Ellipse(seatHoleX - halfInch, seatHoleY - halfInch, seatHoleX + halfInch,
              seatHoleY + halfInch);

  // 15.
  canvas.SetPenColour(kGreen);
  return drawing;
}

}  // namespace tavolux
