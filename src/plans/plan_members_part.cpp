// The cutting drawings of the table support, the seat support and the leg,
// with their dimension lines and texts, and the footer line under the leg.
#include <string>

#include "drawing/product_texts.h"
#include "measures/angles.h"
#include "measures/number_text.h"
#include "plans/plan_parts.h"
#include "plans/plan_texts.h"
#include "plans/sheet_canvas_ops.h"
#include "drawing/conventions.h"
#include "drawing/drawing_number.h"

namespace tavolux::plans {

namespace {

struct MemberContext {
  DesignState& state;
  Canvas& c;
  int L;
  double S, X0, t, r, p;

  void Vertical(DrawNum x, DrawNum y1, DrawNum y2) { VerticalLine(c, x, y1, y2); }
  // A dimension line from the members' left edge X0.
  void Horizontal(DrawNum x2, DrawNum y) { HorizontalLine(c, X0, x2, y); }
  void Text(DrawNum x, DrawNum y, const std::string& text) { plans::Text(c, x, y, text); }
  void BoltHole(DrawNum cx, DrawNum cy) { Circle(c, cx, cy, r); }
  std::string LegAngleAndSize(double width) {
    return tavolux::AngleText(state.design.legAngle) + kDegreeSign + " ( " +
           MemberSize(state, width);
  }
};

enum class Support { table, seat };

void SupportBlock(MemberContext& mc, Support which) {
  const TableDesign& d = mc.state.design;
  const bool table = which == Support::table;
  const DrawNum len = Fixed(table ? d.tableSupportLength : d.seatSupportLength);
  const double w = table ? d.tableSupportSize : d.seatSupportSize;
  const DrawNum h = Fixed(table ? d.tableLegHole : d.seatLegHole);
  const char* word = table ? " )  Table Support " : " )  Seat Support ";
  const double S = mc.S, X0 = mc.X0;
  const int L = mc.L;
  double& cursorY = mc.state.drawing.cursorY;
  const double e = mc.t * w * S;
  const DrawNum holeX = X0 + h * S;
  const DrawNum endX = X0 + len * S + e;
  const DrawNum textX = X0 + len * S + 2 * e;

  const double Y = cursorY;
  mc.Vertical(X0, Y, Y + L);
  mc.Vertical(holeX, Y - L, Y);
  HorizontalLine(mc.c, holeX, endX, Y - L / 2.0);
  mc.Text(textX, Y - L, " Hole Set Back is  " + Length(mc.state, (len - h).value()));
  mc.Vertical(endX, Y - L, Y + L);
  mc.Horizontal(endX, Y + L / 2.0);
  mc.Text(X0 + mc.p, Y, Length(mc.state, len.value()));
  mc.Text(textX, Y + Fixed(1.125) * L, mc.LegAngleAndSize(w) + word);

  cursorY = (cursorY + Fixed(1.25) * L).value();
  const double Y1 = cursorY;
  mc.c.Polyline({{Rounded(X0), Rounded(Y1)},
                 {Rounded(endX), Rounded(Y1)},
                 {Rounded(X0 + len * S), Rounded(Y1 + w * S)},
                 {Rounded(X0), Rounded(Y1 + w * S)},
                 {Rounded(X0), Rounded(Y1)}});
  mc.BoltHole(holeX, Y1 + Fixed(0.5) * w * S);

  cursorY = (cursorY + (w * S + Fixed(0.6) * w * S)).value();
  const double Y2 = cursorY;
  mc.Vertical(X0, Y2, Y2 + L);
  mc.Vertical(X0 + len * S, Y2, Y2 + L);
  mc.Vertical(endX, Y2, Y2 + L);
  mc.Horizontal(X0 + len * S, Y2 + L / 2.0);

  const DrawNum shortEdge = len - mc.t * w;
  const std::string run = Length(mc.state, mc.t * w);
  if (table) {
    mc.Text(X0 + mc.p, Y2, " A ");
    mc.Text(textX, Y2, run);
    mc.Text(X0 + mc.p, Y2 + L, "(A = " + Length(mc.state, shortEdge.value()) + ")");
    cursorY += 3 * L;
  } else {
    mc.Text(X0 + mc.p, Y2 + 2, Length(mc.state, shortEdge.value()));
    mc.Text(textX, Y2 + 2, run);
    cursorY += 2 * L;
  }
}

void LegBlock(MemberContext& mc, SheetStyle style, int W) {
  const TableDesign& d = mc.state.design;
  const double len = d.legLength;
  const double w = d.legSize;
  const double S = mc.S, X0 = mc.X0, t = mc.t;
  const int L = mc.L;
  double& cursorY = mc.state.drawing.cursorY;
  const double e = t * w * S;
  const double textX = X0 + len * S + 2 * e;
  const DrawNum seatBoltX = X0 + Fixed(d.legSeatBoltLength) * S;
  const DrawNum tableBoltX = X0 + Fixed(d.legTableBoltLength) * S;

  const double Y = cursorY;
  mc.Vertical(X0, Y, Y + L);
  mc.Vertical(X0 + len * S, Y, Y + L);
  mc.Vertical(X0 + len * S + e, Y, Y + L);
  mc.Horizontal(X0 + len * S, Y + L / 2.0);
  mc.Text(X0 + mc.p, Y, Length(mc.state, len));
  mc.Text(textX, Y, Length(mc.state, t * w));
  mc.Text(textX, Y + Fixed(1.25) * L, mc.LegAngleAndSize(w) + " )  Leg ");

  cursorY = (cursorY + (L + Fixed(0.5) * L)).value();
  const double Y1 = cursorY;
  mc.c.Polyline({{Rounded(X0), Rounded(Y1)},
                 {Rounded(X0 + len * S), Rounded(Y1)},
                 {Rounded(X0 + len * S + e), Rounded(Y1 + w * S)},
                 {Rounded(X0 + e), Rounded(Y1 + w * S)},
                 {Rounded(X0), Rounded(Y1)}});
  const DrawNum holeY = Y1 + Fixed(0.5) * w * S;
  mc.BoltHole(seatBoltX, holeY);
  mc.BoltHole(tableBoltX, holeY);

  const double q = w * S;
  const double extTop = Y1 + q + L / 2.0;
  const DrawNum extBottom = Y1 + q + Fixed(1.5) * L;
  mc.Vertical(X0, extTop, extBottom);
  mc.Vertical(seatBoltX, extTop, extBottom);
  mc.Vertical(tableBoltX, extTop, extBottom);
  mc.Vertical(X0 + (len + t * w) * S, extTop, extBottom);
  mc.Horizontal(seatBoltX, Y1 + q + L);
  mc.Text(X0 + mc.p, extTop, " B ");
  mc.Text(textX, extTop,
          " Hole Set Back is  " +
              Length(mc.state, d.tableSupportSize / 2 / CosDeg(static_cast<float>(d.legAngle)) +
                                   t * d.legSize / 2));
  mc.Text(X0 + mc.p, extBottom, "(B = " + Length(mc.state, d.legSeatBoltLength) + ")");

  mc.c.SetFontSize(9);
  mc.Text(Truncated(0.05 * W), Y1 + q + 4 * L,
          std::string(kFooterVersionText) + kFooterGap + kWebAddress);
  if (style == SheetStyle::printed) mc.c.SetFontSize(10);
}

}  // namespace

void MembersPart(DesignState& state, Canvas& canvas, int W, int H, SheetStyle style) {
  const bool printed = style == SheetStyle::printed;
  const SheetMetrics m = MetricsOf(W, H, style);
  DrawingState& dr = state.drawing;

  canvas.SetPenColour(printed ? kSheetBlue : kSheetGreen);
  canvas.SetPenWidth(printed ? 3 : 1);
  dr.cursorY += 7 * m.L;
  dr.cursorX = 0.45 * W;
  MembersTopY(state, style) = dr.cursorY;

  const double S = dr.drawScale;
  MemberContext mc{state, canvas, m.L, S, dr.cursorX,
                   TanDeg(static_cast<float>(state.design.legAngle)), 0.03125 * S, 0.1875 * S};
  SupportBlock(mc, Support::table);
  SupportBlock(mc, Support::seat);
  LegBlock(mc, style, W);
}

}  // namespace tavolux::plans
