#include "book/strength_page.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "book/book_colours.h"
#include "book/page_flow.h"
#include "book/wood_source_texts.h"
#include "strength/figure_text.h"
#include "strength/strength_output.h"

namespace tavolux {

namespace {

constexpr double kSideViewHeightMm = 75;
constexpr int kLabelPoints = 8;
constexpr Rgb kLoadColour{200, 0, 0};
constexpr double kArrowMm = 12;

std::string Kilograms(double kg) { return FigureText(kg, 0) + " kg"; }

// The side view, looking along the tipping edge of the seat: the floor, the
// table top and the seat as bars at their heights across the table, the
// feet's edge the table tips about, the centre of mass, the seat load at
// the seat's outer edge and the push at the top's height, with d and e.
void DrawSideView(BookDocument& book, Canvas& canvas, int top, const TableDesign& design,
                  const StrengthReport& r) {
  const DotBox area = book.area();
  const Tipping* seat = nullptr;
  const Tipping* push = nullptr;
  for (const Tipping& t : r.tipping) {
    if (t.at == TippingCase::seatEdge) seat = &t;
    if (t.at == TippingCase::pushAtTableHeight) push = &t;
  }
  if (!seat || !push) return;
  const double inches = kInchesPerFoot * kInchInMillimetres;
  const double tableTop = design.tableHeight * inches;
  const double seatTop = design.seatHeight * inches;
  const double halfAngle = std::numbers::pi / design.sideCount;
  const double tableReach = design.tableApothem * inches / std::cos(halfAngle);
  const double seatReach = design.overallApothem * inches / std::cos(halfAngle);
  // Positions across the view are measured along the seat's tipping
  // direction from the centre of mass.
  const double edge = seat->armIn;
  const double loadAt = seat->armIn + seat->armOut;
  const double reach = std::max(seatReach, loadAt) * 1.1;
  const int height = Dots(kSideViewHeightMm);
  const double scale =
      std::min((area.width() - Dots(20)) / (2 * reach), (height - Dots(12)) / tableTop);
  const int centreX = area.left + area.width() / 2;
  const int floorY = top + height - Dots(6);
  auto X = [&](double mm) { return centreX + static_cast<int>(std::lround(mm * scale)); };
  auto Y = [&](double mm) { return floorY - static_cast<int>(std::lround(mm * scale)); };
  const int line = Dots(0.3);
  const int arrow = Dots(kArrowMm);
  canvas.SetFont({"Liberation Sans", kLabelPoints, {0, 0, 0}});
  canvas.SetPen({kBookGuideColour, line, PenStyle::solid});
  canvas.MoveTo(X(-reach), floorY);
  canvas.LineTo(X(reach), floorY);
  // Table top and seat: bars as thick as their decking.
  const double tableDeck = design.tableDeckThickness * inches;
  const double seatDeck = design.seatDeckThickness * inches;
  canvas.SetPen({kBookTableColour, line, PenStyle::solid});
  canvas.FilledPolygon({{X(-tableReach), Y(tableTop)},
                        {X(tableReach), Y(tableTop)},
                        {X(tableReach), Y(tableTop - tableDeck)},
                        {X(-tableReach), Y(tableTop - tableDeck)}},
                       kBookTableColour);
  canvas.SetPen({kBookSeatColour, line, PenStyle::solid});
  for (double side : {-1.0, 1.0})
    canvas.FilledPolygon(
        {{X(side * seatReach), Y(seatTop)},
         {X(side * (tableReach + design.seatToTable * inches)), Y(seatTop)},
         {X(side * (tableReach + design.seatToTable * inches)), Y(seatTop - seatDeck)},
         {X(side * seatReach), Y(seatTop - seatDeck)}},
        kBookSeatColour);
  // The legs from under the top out to the feet's edge on both sides.
  canvas.SetPen({kBookFrameColour, Dots(0.8), PenStyle::solid});
  for (double side : {-1.0, 1.0}) {
    canvas.MoveTo(X(side * edge * 0.8), Y(tableTop - tableDeck));
    canvas.LineTo(X(side * edge), floorY);
  }
  // The tipping edge, the centre of mass and the arms.
  canvas.SetPen({kLoadColour, line, PenStyle::solid});
  const int dot = Dots(1.5);
  canvas.Ellipse(X(edge) - dot, floorY - dot, X(edge) + dot, floorY + dot);
  const double com = r.centreOfMass.z;
  canvas.Ellipse(X(0) - 2 * dot, Y(com) - 2 * dot, X(0) + 2 * dot, Y(com) + 2 * dot);
  canvas.TextOut(X(0) + 3 * dot, Y(com) - dot, "centre of mass, " + Kilograms(r.weight));
  canvas.SetPen({kLoadColour, line, PenStyle::dot});
  canvas.MoveTo(X(0), floorY + dot);
  canvas.LineTo(X(0), Y(com));
  canvas.MoveTo(X(loadAt), floorY + dot);
  canvas.LineTo(X(loadAt), Y(seatTop));
  canvas.TextOut((X(0) + X(edge)) / 2 - Dots(2), floorY + dot, "d");
  canvas.TextOut((X(edge) + X(loadAt)) / 2 - Dots(1), floorY + dot, "e");
  // The seat load pressing down at the seat's outer edge.
  canvas.SetPen({kLoadColour, Dots(0.6), PenStyle::solid});
  const int loadX = X(loadAt);
  const int seatY = Y(seatTop);
  canvas.MoveTo(loadX, seatY - arrow);
  canvas.LineTo(loadX, seatY);
  canvas.Polyline({{loadX - dot, seatY - 2 * dot}, {loadX, seatY}, {loadX + dot, seatY - 2 * dot}});
  const std::string seatLabel = "seat edge: " + TippingLoadText(*seat);
  canvas.TextOut(std::min(loadX + dot, area.right - book.TextWidth(seatLabel)), seatY - arrow,
                 seatLabel);
  // The push at the top's height, toward the same edge.
  const int pushY = Y(tableTop);
  const int pushX = X(-tableReach);
  canvas.MoveTo(pushX - arrow, pushY);
  canvas.LineTo(pushX, pushY);
  canvas.Polyline({{pushX - 2 * dot, pushY - dot}, {pushX, pushY}, {pushX - 2 * dot, pushY + dot}});
  canvas.TextOut(std::max(pushX - arrow, area.left), pushY - Dots(5),
                 "push: " + TippingLoadText(*push));
}

}  // namespace

void AddStrengthPage(BookDocument& book, const TableDesign& design, const StrengthReport& r) {
  PageFlow flow(book, "Strength and stability");
  const WoodSpecies& s = *r.species;
  flow.Paragraph("Wood: " + s.name + " (" + s.grade + "), " + FigureText(s.density, 0) +
                 " kg/m3, modulus " + FigureText(s.modulus, 0) + " MPa, bending strength " +
                 FigureText(s.bendingStrength, 1) + " MPa. The table weighs " +
                 FigureText(r.weight, 1) + " kg (" + FigureText(r.weight / kKilogramsPerPound, 1) +
                 " lb), its centre of mass " + FigureText(r.centreOfMass.z, 0) +
                 " mm above the floor.");
  flow.Paragraph(WoodSourcesText(s));
  flow.Paragraph(
      "A load W d / e tips the table about the edge of its feet: W its weight, d the "
      "distance from the centre of mass in to that edge, e how far beyond it the load "
      "stands (for a push, its height). The design loads are " +
      FigureText(r.seatLoad, 0) + " N (" + Kilograms(r.seatLoad / kNewtonsPerKilogram) +
      ") on the seat and " + FigureText(r.tableLoad, 0) + " N (" +
      Kilograms(r.tableLoad / kNewtonsPerKilogram) + ") on the top.");
  flow.Space(book.TextHeight() / 2);
  std::vector<std::vector<std::string>> tipping;
  for (const Tipping& t : r.tipping)
    tipping.push_back({TippingCaseName(t.at), TippingLoadText(t),
                       t.load ? FigureText(t.direction, 1) + " deg" : "",
                       t.load ? FigureText(t.armIn, 0) + " mm" : "",
                       t.load ? FigureText(t.armOut, 0) + " mm" : ""});
  flow.Table({"Load at", "Tips at", "Toward", "d", "e"}, tipping, {0.3, 0.2, 0.16, 0.17, 0.17});
  flow.Space(book.TextHeight() / 2);
  flow.Drawing(Dots(kSideViewHeightMm),
               [&](Canvas& canvas, int top) { DrawSideView(book, canvas, top, design, r); });
  flow.Paragraph(
      "Side view across the seat's tipping edge: the feet's edge (red dot), the "
      "centre of mass, the seat load at the seat's outer edge and the push at the "
      "top's edge.");
  flow.Space(book.TextHeight() / 2);
  std::vector<std::vector<std::string>> members;
  for (const MemberResult& m : r.members)
    members.push_back({m.piece, MemberCheckName(m.check), m.span ? FigureText(*m.span, 0) : "",
                       FigureText(m.width, 0) + " x " + FigureText(m.thickness, 0),
                       FigureText(m.load, 0), m.deflection ? FigureText(*m.deflection, 1) : "",
                       FigureText(m.stress, 1), FigureText(m.deflectionRatio, 2),
                       FigureText(m.stressRatio, 2), m.ok ? "ok" : "too weak"});
  flow.Table({"Piece", "Check", "Span mm", "Section mm", "Load N", "Bends mm", "Stress MPa",
              "Bend ratio", "Stress ratio", ""},
             members, {0.06, 0.12, 0.09, 0.12, 0.08, 0.1, 0.11, 0.1, 0.11, 0.11});
  flow.Space(book.TextHeight() / 2);
  flow.Paragraph(
      "A deck board spans between the centre lines of its supports with the load at mid-span: "
      "it bends P L^3 / (48 E I), at most L / 150, and is stressed (P L / 4) / (w t^2 / 6), at "
      "most the wood's bending strength. A column's bend ratio is its load over Euler's.");
  flow.Space(book.TextHeight() / 2);
  if (r.warnings.empty()) {
    flow.Paragraph("Warnings: none.");
    return;
  }
  flow.Paragraph("Warnings:");
  for (const std::string& w : r.warnings) flow.Paragraph("- " + w + ".", Dots(4));
}

}  // namespace tavolux
