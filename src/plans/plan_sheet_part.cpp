// The upper part of the plan sheet: clearing, the scale search, the title
// line, the plan of the table, the section through a support line, the
// dimensions list with the owner's notice, the seat gussets and the leg.
#include <string>

#include "design/presets.h"
#include "measures/angles.h"
#include "measures/convert.h"
#include "measures/number_text.h"
#include "plans/plan_parts.h"
#include "plans/plan_texts.h"
#include "plans/sheet_canvas_ops.h"
#include "drawing/conventions.h"
#include "drawing/drawing_number.h"

namespace tavolux::plans {

namespace {

// Pixels per foot: three corner radii, the margin and two line pitches
// strictly inside the usable width, the scale keeping its fraction.
double ScaleSearch(const SheetMetrics& m, double cornerRadius) {
  // Without a positive radius (a record never computed) there is nothing to
  // fit, and the search would not end.
  if (!(cornerRadius > 0)) return 0;
  const DrawNum R = Fixed(cornerRadius);
  double S = (3.0 * m.Wu / R).value();
  auto width = [&](int pitches) { return m.M + 3 * R * S + pitches * m.L; };
  if (width(4).value() > m.Wu) {
    do {
      S = S - 1;
    } while (!(width(2).value() < m.Wu));
  }
  return S;
}

std::string AreaText(const DesignState& state, double squareFeet) {
  if (state.imperialUnits) return FormatFixed(squareFeet, 4, 2) + " ft." + kSuperscriptTwo;
  return FormatFixed(SquareFeetToSquareMetres(static_cast<float>(squareFeet)), 6, 2) + " m" +
         kSuperscriptTwo;
}

}  // namespace

void LayoutPart(DesignState& state, Canvas& canvas, int W, int H, SheetStyle style) {
  const bool printed = style == SheetStyle::printed;
  TableDesign& d = state.design;
  DrawingState& dr = state.drawing;
  const double S = dr.drawScale;
  auto outline = [&] { PlanOutline(state, canvas, W, H, static_cast<float>(dr.ringRadius)); };

  if (printed) {
    canvas.SetPenWidth(3);
    canvas.SetPenColour(kPrintTableRings);
  } else {
    canvas.SetPenWidth(1);
    canvas.SetPenColour(kSheetNavy);
  }
  d.layoutCornerRadius = 0;
  dr.ringRadius = (Fixed(d.holeSlant) * S).value();
  outline();
  for (int i = 1; i <= d.tableDeckCount; ++i) {
    dr.ringRadius += d.tableBoardSlant * S;
    outline();
    if (i < d.tableDeckCount) {
      dr.ringRadius += d.gapSlant * S;
      outline();
    }
  }
  if (printed) {
    canvas.SetPenColour(kRose);
    canvas.SetPenWidth(6);
  } else {
    canvas.SetPenColour(kSheetMaroon);
    canvas.SetPenWidth(1);
  }
  dr.ringRadius += d.seatToTableSlant * S;
  outline();
  for (int j = 1; j <= d.seatDeckCount; ++j) {
    dr.ringRadius += d.seatBoardSlant * S;
    outline();
    if (j < d.seatDeckCount) {
      dr.ringRadius += d.gapSlant * S;
      outline();
    }
  }
  if (S > 0) d.layoutCornerRadius = DrawingFixed(dr.ringRadius / S);
  if (printed) {
    canvas.SetPenWidth(3);
  } else {
    canvas.SetPenWidth(1);
    canvas.SetPenColour(kSheetNavy);
  }
}

void SheetPart(DesignState& state, Canvas& canvas, int W, int H, SheetStyle style,
               std::string_view statusText) {
  const bool printed = style == SheetStyle::printed;
  const SheetMetrics m = MetricsOf(W, H, style);
  const int L = m.L;
  const int T = m.T;
  TableDesign& d = state.design;
  DrawingState& dr = state.drawing;
  Canvas& c = canvas;

  // 1, 2: a blank sheet and its font.
  if (!printed) {
    c.SetPenColour(kSheetWhite);
    c.Rectangle(0, 0, W, H);
  }
  c.SetFontName(kSheetFont);
  if (!printed) c.SetFontColour(kSheetNavy);

  // 3: the scale.
  dr.drawScale = ScaleSearch(m, d.layoutCornerRadius);
  const double S = dr.drawScale;

  // 4: the title line.
  c.SetPenWidth(1);
  c.SetFontSize(10);
  c.TextOut(m.M, L, state.designId + "     " + state.dateText);
  c.SetFontSize(8);
  c.TextOut(Truncated(0.7 * W), L, std::string("  ") + kProductTitle);
  c.SetFontSize(printed ? 10 : 9);

  // 5: the plan of the table.
  LayoutPart(state, canvas, W, H, style);

  // 6: the section through a support line.
  const double X0 = dr.cursorX = 0.7 * W;
  const double Y0 = dr.cursorY = 0.08 * H;
  const float legAngle = static_cast<float>(d.legAngle);
  const double t = TanDeg(legAngle);
  const double w = d.legSize / CosDeg(legAngle) * S;
  const DrawNum eoi = Fixed(d.endOffsetInner), eoo = Fixed(d.endOffsetOuter);
  const DrawNum tsl = Fixed(d.tableSupportLength), ssl = Fixed(d.seatSupportLength);
  const DrawNum hole1 = Fixed(d.supportGussetHole1), hole2 = Fixed(d.supportGussetHole2);
  const double tss = d.tableSupportSize, sss = d.seatSupportSize;
  const double tdt = d.tableDeckThickness, sdt = d.seatDeckThickness;
  const double gor = d.gussetOuterRadius;
  const DrawNum half = Fixed(0.5);

  if (printed) c.SetPenWidth(3);
  else c.SetPenWidth(1);
  // 6.1 table deck boards, cut across.
  const DrawNum xT = X0 - eoi * S + d.centreHole / 2 * S;
  for (int i = 0; i < d.tableDeckCount; ++i) {
    Rect(c, xT + i * (d.gapSlant + d.tableBoardSlant) * S, Y0 - tdt * S,
         xT + (i * (d.gapSlant + d.tableBoardSlant) + d.tableBoardSlant) * S, Y0);
  }
  // 6.2 seat deck boards.
  if (!printed) c.SetPenColour(kSheetMaroon);
  const DrawNum xS = X0 + (eoo + ssl - d.seatDeckDepth / CosDeg(static_cast<float>(d.deckAngle))) * S;
  const double yS = Y0 + (d.tableHeight - d.seatHeight - tdt) * S;
  for (int j = 0; j < d.seatDeckCount; ++j) {
    Rect(c, xS + j * (d.gapSlant + d.seatBoardSlant) * S, yS,
         xS + (j * (d.gapSlant + d.seatBoardSlant) + d.seatBoardSlant) * S, yS + sdt * S);
  }
  // 6.3 the table support, open where the leg crosses its bottom edge.
  if (!printed) c.SetPenColour(kSheetGreen);
  const double supportBottom = Y0 + tss * S;
  MoveTo(c, X0, supportBottom);
  LineTo(c, X0, Y0);
  LineTo(c, X0 + tsl * S, Y0);
  LineTo(c, X0 + (tsl - t * tss) * S, supportBottom);
  MoveTo(c, X0, supportBottom);
  LineTo(c, X0 + (tsl - t * tss) * S - w, supportBottom);
  // 6.4 the gusset under the table supports and its bolt marks.
  if (!printed) {
    c.SetPenWidth(1);
    c.SetPenColour(kSheetBlue);
  }
  const DrawNum gussetLeft = X0 - eoi * S - gor * S;
  const DrawNum gussetRight = X0 - eoi * S + gor * S;
  if (printed) Rect(c, gussetLeft, supportBottom, gussetRight, supportBottom + S / 24);
  else Rect(c, gussetLeft, supportBottom, gussetRight, supportBottom + S / 24 + half);
  if (printed) c.SetPenWidth(2);
  for (const DrawNum& hole : {hole1, hole2}) {
    MoveTo(c, X0 + hole * S, supportBottom - S / 24);
    LineTo(c, X0 + hole * S, supportBottom + S / 24);
  }
  // 6.5 the thickness texts.
  if (!printed) c.SetPenColour(kSheetGreen);
  Text(c, Truncated(0.4 * W), Y0 - (tdt + tss) * S - L,
       "Support Thickness:  " + Length(state, d.supportThickness) +
           "     Table Deck Thickness:  " + Length(state, tdt));
  Text(c, X0 - 1.5 * T, printed ? Y0 + 2 * L : Y0 + 1.5 * L,
       "Seat Deck Thickness:  " + Length(state, sdt));
  // 6.6 the seat support, in two pieces either side of the leg.
  const double yT = Y0 + (d.tableHeight - tdt - d.seatHeight + sdt) * S;
  const double yB = yT + sss * S;
  const DrawNum xR = X0 + (tsl - 2 * t * tss) * S + t * (yB - Y0);
  const double dS = t * sss * S;
  MoveTo(c, xR - w, yB);
  LineTo(c, X0, yB);
  LineTo(c, X0, yT);
  LineTo(c, xR - w - dS, yT);
  MoveTo(c, xR - dS, yT);
  LineTo(c, X0 + ssl * S, yT);
  LineTo(c, X0 + ssl * S - dS, yB);
  LineTo(c, xR, yB);
  // 6.7 the design title.
  c.SetFontSize(printed ? 14 : 9);
  c.TextOut(Truncated(0.045 * W), Truncated(0.045 * H), state.designTitle);

  // 7: the dimensions list.
  c.SetFontSize(printed ? 11 : 9);
  const float deckAngle = static_cast<float>(d.deckAngle);
  const std::string oneFoot = FormatInches(1, state.imperialUnits);
  auto line = [&](int k, double x, const std::string& text) { Text(c, x, yB + k * L, text); };
  line(1, X0 - T, "Support Gusset Hole1:  " + Length(state, d.supportGussetHole1));
  line(2, X0 - T, "Support Gusset Hole2:  " + Length(state, d.supportGussetHole2));
  line(3, X0, "Deck Gaps:    " + Length(state, d.deckGap));
  line(4, X0, "Leg Set Back:  " + Length(state, d.legSetBack));
  line(5, X0, "Table Height:    " + Length(state, d.tableHeight));
  line(6, X0, "Seat Height:    " + Length(state, d.seatHeight));
  line(7, X0, "Table Decking:  " + FormatFixed(d.tableDeckCount, 2, 0) + "  --  " +
                  MemberSize(state, d.tableDeckBoardWidth));
  line(8, X0, "Seat Decking:    " + FormatFixed(d.seatDeckCount, 2, 0) + "  --  " +
                  MemberSize(state, d.seatDeckBoardWidth));
  line(9, X0, "Seat To Table:    " + Length(state, d.seatToTable));
  line(10, X0, "Centre Hole Size:    " + Length(state, d.centreHole));
  line(11, X0, "Table Support Size:  " + MemberSize(state, tss));
  line(12, X0, "Seat Support Size:    " + MemberSize(state, sss));
  line(13, X0, "Leg Size:    " + MemberSize(state, d.legSize));
  line(14, X0, "Total Area:  " + AreaText(state, d.totalArea));
  line(15, X0, "Table Area: " + AreaText(state, d.tableArea));
  line(16, X0 - T / 2.0, "(Rafter Square Settings)");
  line(17, X0 - T, "   Deck Angle: " + FormatFixed(d.deckAngle, 4, 1) + kDegreeSign + " is " +
                       FormatLength(TanDeg(deckAngle), state.imperialUnits) + " on " + oneFoot);
  line(18, X0 - 2 * T, "   Leg and Support Angle: " + FormatFixed(d.legAngle, 4, 1) +
                           kDegreeSign + " is " +
                           FormatLength(TanDeg(legAngle), state.imperialUnits) + " on " + oneFoot);
  if (printed) c.SetFontSize(8);
  line(19, X0 - 3 * T,
       statusText == kCustomDesignStatus ? kCustomDesignNotice : kPresetDesignNotice);
  if (printed) c.SetFontSize(11);

  // 8: the gussets of the seat supports and their bolt marks.
  if (printed) {
    Rect(c, gussetLeft, yT - S / 24 - 1, gussetRight, yT);
    Rect(c, gussetLeft, yB, gussetRight, yB + S / 24);
    c.SetPenWidth(1);
  } else {
    c.SetPenColour(kSheetBlue);
    c.SetPenWidth(1);
    Rect(c, gussetLeft, yT - S / 24 - half, gussetRight, yT);
    Rect(c, gussetLeft, yB, gussetRight, yB + S / 24 + half);
  }
  for (double y : {yT, yB}) {
    for (const DrawNum& hole : {hole1, hole2}) {
      MoveTo(c, X0 + hole * S, y - S / 24);
      LineTo(c, X0 + hole * S, y + S / 24);
    }
  }

  // 9: the leg.
  c.SetPenWidth(printed ? 2 : 1);
  c.SetPenColour(kLegGreen);
  const DrawNum xL = X0 + (tsl - 2 * t * tss) * S;
  const double floorY = Y0 + (d.tableHeight - tdt) * S;
  const double g = t * (d.tableHeight - tdt) * S;
  MoveTo(c, xL, Y0);
  LineTo(c, xL + g, floorY);
  LineTo(c, xL + g - w, floorY);
  LineTo(c, xL - w, Y0);

  // 10: the leg bolt holes, one inch across.
  Circle(c, X0 + Fixed(d.tableLegHole) * S, Y0 + tss / 2 * S, S / 24);
  Circle(c, X0 + Fixed(d.seatLegHole) * S, yT + sss / 2 * S, S / 24);
}

}  // namespace tavolux::plans
