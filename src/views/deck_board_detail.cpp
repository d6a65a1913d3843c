#include "views/deck_board_detail.h"

#include <string>

#include "drawing/design_texts.h"
#include "measures/angles.h"

namespace tavolux {

namespace {

enum class Ring { seat, tableTop };

DrawingState DrawRingDetail(const DesignState& state, const ViewMetrics& m, Canvas& canvas,
                            Ring ring) {
  const TableDesign& d = state.design;
  DrawingState g;
  const DrawNum cw = m.cw, ch = m.ch;
  const bool seat = ring == Ring::seat;

  // View set-up: strip height, start position, frame and title.
  g.stripHeight = (ch / 25).value();
  g.cursorY = (0.08 * ch + g.stripHeight).value();
  g.cursorX = (0.06 * cw).value();
  canvas.SetFontName(kDrawingFontName);
  canvas.SetPenColour(kBlue);
  DrawViewFrame(canvas, m, PixelRule::truncated);
  canvas.SetFontSize(16);
  canvas.TextOut(Rounded(g.cursorX + 5), Rounded(g.cursorY - 2 * g.stripHeight),
                 DrawingText(state,
                             seat ? QT_TRANSLATE_NOOP("Drawings", "%1  Seat Detail")
                                  : QT_TRANSLATE_NOOP("Drawings", "%1  Table Detail"),
                             {DrawingTitle(state)}));

  // A ring without boards has no rows to draw.
  const int n = seat ? d.seatDeckCount : d.tableDeckCount;
  if (n < 1) return g;

  // Scale and row font.
  g.drawScale = (ch / 2.25 / n).value();
  g.stripHeight = g.drawScale / 3;
  canvas.SetFontSize(n < 4 ? 12 : Truncated(g.drawScale / 3.5));
  if (seat) {
    if (n < 3) g.drawScale = (ch / 4 / n).value();
    if ((2 * Fixed(d.seatOuterSide) * g.drawScale).value() > m.cw)
      g.drawScale = (cw / Fixed(d.seatOuterSide) / 2).value();
  }

  // Detail state of the outermost board.
  DeckBoardDetail detail;
  const double tangent = TanDeg(static_cast<float>(d.deckAngle));
  detail.boardLongSide = seat ? d.seatOuterSide : d.tableOuterSide;
  detail.detailBoardWidth = seat ? d.seatDeckBoardWidth : d.tableDeckBoardWidth;
  detail.boardShortSide =
      (Fixed(detail.boardLongSide) - 2 * tangent * detail.detailBoardWidth).value();
  detail.gapTaper = 2 * tangent * d.deckGap;
  detail.boardTaper = 2 * tangent * detail.detailBoardWidth;

  // One row per board, outermost first.
  const int rows = DrawnBoardCount(n);
  for (int i = 0; i < rows; ++i) {
    DrawDeckBoardRow(state, m, canvas, g, detail);
    detail.boardLongSide =
        (Fixed(detail.boardLongSide) - detail.boardTaper - detail.gapTaper).value();
    detail.boardShortSide = (Fixed(detail.boardLongSide) - detail.boardTaper).value();
    g.cursorY = (Fixed(g.cursorY) + 2 * g.stripHeight).value();
  }
  return g;
}

}  // namespace

DrawingState DrawSeatDetail(const DesignState& state, const ViewMetrics& m, Canvas& canvas) {
  return DrawRingDetail(state, m, canvas, Ring::seat);
}

DrawingState DrawTableTopDetail(const DesignState& state, const ViewMetrics& m, Canvas& canvas) {
  return DrawRingDetail(state, m, canvas, Ring::tableTop);
}

void DrawDeckBoardRow(const DesignState& state, const ViewMetrics& m, Canvas& canvas,
                      DrawingState& drawing, DeckBoardDetail& detail) {
  const TableDesign& d = state.design;
  DrawingState& g = drawing;
  auto length = [&](double feet) { return LengthText(state, feet); };
  auto line = [&](DrawNum x1, DrawNum y1, DrawNum x2, DrawNum y2) {
    canvas.MoveTo(Rounded(x1), Rounded(y1));
    canvas.LineTo(Rounded(x2), Rounded(y2));
  };
  auto text = [&](DrawNum x, DrawNum y, const std::string& t) {
    canvas.TextOut(Rounded(x), Rounded(y), t);
  };

  g.cursorX = (0.1 * DrawNum(m.cw)).value();
  const DrawNum x0 = g.cursorX;
  const DrawNum y0 = detail.cursorYFixed ? Fixed(g.cursorY) : DrawNum(g.cursorY);
  const DrawNum s = g.stripHeight;
  const double tangent = TanDeg(static_cast<float>(d.deckAngle));
  const int a = Rounded(tangent * detail.detailBoardWidth * g.drawScale);
  const int b = Truncated(Fixed(detail.boardLongSide) * g.drawScale);
  const int w = Rounded(detail.detailBoardWidth * g.drawScale);

  // 1-6. The A strip above the board.
  line(x0, y0, x0, y0 + s);
  line(x0 + b, y0, x0 + b, y0 + s);
  line(x0, y0 + Fixed(0.5) * s, x0 + b, y0 + Fixed(0.5) * s);
  text(x0 - 25, y0, " A ");
  text(x0 + b + 10, y0, "(A = " + length(detail.boardLongSide) + ")");
  text(x0 + b + 10, y0 + Fixed(1.125) * s,
       DrawingText(state, QT_TRANSLATE_NOOP("Drawings", "%1 ( %2 )  Decking "),
                   {DrawingNumber(state, AngleText(d.deckAngle)) + kDegreeSign,
                    MemberSizeText(state, detail.detailBoardWidth)}));

  // 7-8. The board outline, long side at the top.
  const DrawNum y1 = y0 + Fixed(1.25) * s;
  g.cursorY = y1.value();
  canvas.MoveTo(Rounded(x0), Rounded(y1));
  canvas.LineTo(Rounded(x0 + b), Rounded(y1));
  canvas.LineTo(Rounded(x0 + b - a), Rounded(y1 + w));
  canvas.LineTo(Rounded(x0 + a), Rounded(y1 + w));
  canvas.LineTo(Rounded(x0), Rounded(y1));

  // 9-13. The B strip below the board.
  const DrawNum y2 = y1 + w + 5;
  g.cursorY = y2.value();
  detail.cursorYFixed = true;
  line(x0 + a, y2, x0 + a, y2 + s);
  line(x0 + b - a, y2, x0 + b - a, y2 + s);
  line(x0 + b, y2, x0 + b, y2 + s);
  line(x0 + a, y2 + Fixed(0.5) * s, x0 + b - a, y2 + Fixed(0.5) * s);
  text(x0 - 25, y2 + 2, " B ");
  text(x0 + b + 10, y2 + 2,
       length(detail.boardTaper / 2) + "   (B = " + length(detail.boardShortSide) + ")");
}

}  // namespace tavolux
