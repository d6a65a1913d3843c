// The deck member sketch and the lists of long and short lengths of every
// seat and table deck board, beside the member drawings.
#include <string>

#include "drawing/conventions.h"
#include "drawing/design_texts.h"
#include "drawing/drawing_number.h"
#include "measures/angles.h"
#include "measures/number_text.h"
#include "plans/plan_parts.h"
#include "plans/sheet_canvas_ops.h"

namespace tavolux::plans {

namespace {

// The heading and the board lines of one deck ring, outermost board first,
// from the row cursorY on; the working lengths are local, so the outer side
// keeps its computed value.
void BoardList(const DesignState& state, Canvas& c, int L, double xA, double xD,
               const char* heading, int count, double boardWidth, double outerSide,
               double& cursorY) {
  const TableDesign& d = state.design;
  const double tanDeck = TanDeg(static_cast<float>(d.deckAngle));
  Text(c, xA, cursorY,
       DrawingText(state, heading,
                   {FormatFixed(count, 2, 0), MemberSizeText(state, boardWidth),
                    LengthText(state, boardWidth * tanDeck)}));
  cursorY += L;
  const double a = 2 * tanDeck * boardWidth;
  const double g = 2 * tanDeck * d.deckGap;
  DrawNum longSide = Fixed(outerSide);
  DrawNum shortSide = longSide - a;
  for (int k = 1; k <= count; ++k) {
    Text(c, xA, cursorY,
         DrawingText(state, QT_TRANSLATE_NOOP("Drawings", "%1. Long = %2"),
                     {std::to_string(k), LengthText(state, longSide.value())}));
    Text(c, xD, cursorY,
         DrawingText(state, QT_TRANSLATE_NOOP("Drawings", "Short = %1"),
                     {LengthText(state, shortSide.value())}));
    longSide = shortSide - g;
    shortSide = longSide - a;
    cursorY += L;
  }
}

}  // namespace

double DeckingPart(const DesignState& state, Canvas& canvas, int W, int H, const SheetScale& scale,
                   const SheetStyle& style, double membersTopY) {
  const SheetMetrics m = MetricsOf(W, H, style);
  const int L = m.L;
  const TableDesign& d = state.design;
  Canvas& c = canvas;
  const double S = scale.S;
  const double sb = 4.0 / 12 * TanDeg(static_cast<float>(d.deckAngle)) * S;
  const double dp = S / 3;
  const double xA = 0.02 * W, xB = 0.08 * W, xC = 0.15 * W, xD = 0.25 * W, f = 0.25 * W;

  SetColourThenWidth(c, style.detailPen);
  const double Y = membersTopY - L;

  // The long edge with its dimension line.
  VerticalLine(c, xB, Y, Y + L);
  VerticalLine(c, xB + f, Y, Y + L);
  HorizontalLine(c, xB, xB + f, Y + Fixed(0.5) * L);
  Text(c, xC, Y, DrawingText(state, QT_TRANSLATE_NOOP("Drawings", " Long ")));
  // The member, both ends cut at the deck angle.
  const DrawNum top = Y + Fixed(1.5) * L;
  const DrawNum bottom = top + dp;
  c.Polyline({{Rounded(xB), Rounded(top)},
              {Rounded(xB + f), Rounded(top)},
              {Rounded(xB + f - sb), Rounded(bottom)},
              {Rounded(xB + sb), Rounded(bottom)},
              {Rounded(xB), Rounded(top)}});
  const std::string angle = DrawingNumber(state, FormatFixed(d.deckAngle, 4, 1)) + kDegreeSign;
  const DrawNum angleY = Y + Fixed(1.6) * L;
  Text(c, xA, angleY, angle);
  Text(c, xB + f + sb, angleY, angle);
  Text(c, xC, angleY, DrawingText(state, QT_TRANSLATE_NOOP("Drawings", "(Deck Member)")));
  // The short edge with its set-backs.
  const double below = Y + 2 * L + dp;
  const std::string setBack = DrawingText(state, QT_TRANSLATE_NOOP("Drawings", "(SB)"));
  Text(c, xA + sb / 2, below, setBack);
  Text(c, xB + f + sb, below, setBack);
  for (double x : {xB, xB + sb, xB + f, xB + f - sb}) VerticalLine(c, x, below, Y + 3 * L + dp);
  HorizontalLine(c, xB + sb, xB + f - sb, Y + 2.5 * L + dp);
  Text(c, xC, below, DrawingText(state, QT_TRANSLATE_NOOP("Drawings", " Short ")));
  double row = Y + 3.5 * L + dp;

  BoardList(state, c, L, xA, xD,
            QT_TRANSLATE_NOOP("Drawings", "Seat Decking:    (%1  --  %2)   SB = %3"),
            d.seatDeckCount, d.seatDeckBoardWidth, d.seatOuterSide, row);
  row += L;
  BoardList(state, c, L, xA, xD,
            QT_TRANSLATE_NOOP("Drawings", "Table Decking:   (%1  --  %2)   SB = %3"),
            d.tableDeckCount, d.tableDeckBoardWidth, d.tableOuterSide, row);
  return row;
}

}  // namespace tavolux::plans
