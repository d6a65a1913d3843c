#include "views/gusset_detail.h"

#include <string>

#include "drawing/design_texts.h"
#include "measures/angles.h"

namespace tavolux {

void DrawGussetPolygon(const DesignState& state, const ViewMetrics& m, Canvas& canvas,
                       float radius) {
  const TableDesign& d = state.design;
  const Point centre{Truncated(0.25 * DrawNum(m.cw)), Truncated(0.35 * DrawNum(m.ch))};
  std::vector<Point> points = RegularPolygonPoints(d.sideCount, centre, radius);
  if (!points.empty()) canvas.Polyline(points);
}

DrawingState DrawGussetDetail(const DesignState& state, const ViewMetrics& m, Canvas& canvas) {
  const TableDesign& d = state.design;
  DrawingState g;
  const DrawNum cw = m.cw, ch = m.ch;
  auto length = [&](double feet) { return LengthText(state, feet); };

  // 1-3. Text rows, start position, font, pen and scale.
  g.stripHeight = (ch / 20).value();
  g.cursorY = (0.08 * ch + g.stripHeight).value();
  g.cursorX = (0.06 * cw).value();
  canvas.SetFontName(kDrawingFontName);
  canvas.SetPenColour(kBlue);
  const bool drawable = d.tableDeckCount >= 1 && d.gussetOuterRadius > 0;
  g.drawScale = drawable ? (ch / (d.tableDeckCount * d.gussetOuterRadius * 1.5)).value() : 0;

  // 4-6. Frame and title.
  DrawViewFrame(canvas, m, PixelRule::truncated);
  canvas.SetFontSize(16);
  canvas.TextOut(Rounded(g.cursorX + 5), Rounded(g.cursorY - 2 * g.stripHeight),
                 DrawingText(state, QT_TRANSLATE_NOOP("Drawings", "%1  Gusset Detail"),
                             {DrawingTitle(state)}));
  canvas.SetFontSize(12);

  // 7-12. Centre mark and plate outline in blue, bolt circles dotted red.
  if (drawable) {
    DrawGussetPolygon(state, m, canvas, 1);
    DrawGussetPolygon(state, m, canvas, static_cast<float>(d.gussetOuterRadius * g.drawScale));
    canvas.SetPenStyle(PenStyle::dot);
    canvas.SetPenColour(kRed);
    DrawGussetPolygon(state, m, canvas, static_cast<float>(d.gussetInnerHoleRadius * g.drawScale));
    DrawGussetPolygon(state, m, canvas, static_cast<float>(d.gussetOuterHoleRadius * g.drawScale));
    canvas.SetPenStyle(PenStyle::solid);
    canvas.SetPenColour(kBlue);
  }

  // 13. The column of radii and point-to-point distances.
  const int x = Truncated(0.5 * cw);
  auto row = [&](int k, const std::string& text) {
    canvas.TextOut(x, Rounded(g.cursorY + k * g.stripHeight), text);
  };
  const double sine = SinDeg(static_cast<float>(d.deckAngle));
  row(0, DrawingText(state, QT_TRANSLATE_NOOP("Drawings", "Three Gusset plates are required")));
  row(2, DrawingText(state, QT_TRANSLATE_NOOP("Drawings", "Gusset Outer Radius: %1"),
                     {length(d.gussetOuterRadius)}));
  row(3, DrawingText(state, QT_TRANSLATE_NOOP("Drawings", "Gusset Outer Hole Radius: %1"),
                     {length(d.gussetOuterHoleRadius)}));
  row(4, DrawingText(state, QT_TRANSLATE_NOOP("Drawings", "Gusset Inner Hole Radius: %1"),
                     {length(d.gussetInnerHoleRadius)}));
  row(6, DrawingText(state, QT_TRANSLATE_NOOP("Drawings", "Gusset Outer Point to Point: %1"),
                     {length(2 * sine * d.gussetOuterRadius)}));
  row(7, DrawingText(state, QT_TRANSLATE_NOOP("Drawings", "Gusset Outer Hole Point to Point: %1"),
                     {length(2 * sine * d.gussetOuterHoleRadius)}));
  row(8, DrawingText(state, QT_TRANSLATE_NOOP("Drawings", "Gusset Inner Hole Point to Point: %1"),
                     {length(2 * sine * d.gussetInnerHoleRadius)}));
  return g;
}

}  // namespace tavolux
