#include "views/support_detail.h"

#include <string>

#include "drawing/design_texts.h"
#include "measures/angles.h"
#include "views/member_drawings.h"

namespace tavolux {

DrawingState DrawSupportDetail(const DesignState& state, const ViewMetrics& m, Canvas& canvas) {
  const TableDesign& d = state.design;
  const DrawNum cw = m.cw, ch = m.ch;
  DrawingState drawing;

  // 1-2. Font, pen, scale and start position.
  canvas.SetFontName(kDrawingFontName);
  canvas.SetPenWidth(kFramePenWidth);
  canvas.SetPenColour(kBlue);
  MemberFrame f;
  f.L = ch / 20;
  f.S = ch * (ch / 10) / (d.tableSupportSize + d.seatSupportSize + d.legSize + 12 * f.L);
  f.X0 = 0.1 * cw;
  f.t = TanDeg(static_cast<float>(d.legAngle));
  f.r = 0.03125 * f.S;
  f.p = 0.1875 * f.S;
  drawing.drawScale = f.S.value();
  drawing.cursorX = f.X0.value();
  DrawNum row = 0.08 * ch + f.L;

  // 3. Frame, far corner rounded.
  const Point far = ViewFrameFarCorner(m, PixelRule::rounded);
  canvas.Rectangle(kFrameMargin, kFrameMargin, far.x, far.y);
  canvas.SetPenWidth(kLinePenWidth);

  // 4-5. Title.
  canvas.SetFontSize(16);
  canvas.TextOut(Rounded(f.X0 + 5), Rounded(row - Fixed(1.75) * f.L),
                 DrawingText(state, QT_TRANSLATE_NOOP("Drawings", "%1  Support Detail"),
                             {DrawingTitle(state)}));
  canvas.SetFontSize(12);
  row = row + f.L + 10;

  // 6. The three members; the letters and values stand beside them, with the
  // view's pixel offsets (views/member_drawings.h).
  MemberPlacement placement;
  placement.letterX = f.X0 - 25;
  placement.letterADrop = 2;
  placement.letterBDrop = 10;
  placement.valuesUnderLetters = false;
  placement.legGap = 5;
  MemberArithmetic arithmetic;
  arithmetic.half = Fixed(0.5);
  arithmetic.legExtension = 1.5;
  arithmetic.halfWidthInFeet = false;
  arithmetic.shortEdgeStepSplit = false;
  arithmetic.rowKeepsFixedPoint = true;
  arithmetic.outlinesAsPolylines = false;
  drawing.cursorY = DrawMemberDrawings(state, canvas, f, placement, arithmetic, row).value();
  return drawing;
}

}  // namespace tavolux
