#include "views/table_layout.h"

#include <algorithm>

#include "design/presets.h"
#include "drawing/design_texts.h"
#include "measures/convert.h"
#include "measures/number_text.h"
#include "views/polygon_outline.h"

namespace tavolux {

namespace {

// Upper bound (exclusive) of the number that tells custom designs apart.
constexpr long long kDesignNumberBound = 100000000;

void DrawSpecificationBlock(const DesignState& state, const ViewMetrics& m, Canvas& canvas) {
  const TableDesign& d = state.design;
  const bool imperial = state.imperialUnits;
  const DrawNum cw = m.cw, ch = m.ch;
  const int step = Truncated(ch / 20);
  const int x = Truncated(0.6 * cw) + step;
  const int top = Truncated(0.495 * ch) + 5;
  auto line = [&](int k, const std::string& text) { canvas.TextOut(x, top + k * step, text); };
  auto size = [&](double width) { return MemberSizeText(state, width); };
  auto length = [&](double feet) { return FormatLength(static_cast<float>(feet), imperial); };

  line(0, "Table Height:    " + length(d.tableHeight));
  line(1, "Seat Height:    " + length(d.seatHeight));
  line(2, "Table Decking:  " + std::to_string(d.tableDeckCount) + "  --  " +
              size(d.tableDeckBoardWidth));
  line(3, "Seat Decking:    " + std::to_string(d.seatDeckCount) + "  --  " +
              size(d.seatDeckBoardWidth));
  line(4, "Seat To Table:    " + length(d.seatToTable));
  line(5, "Centre Hole Size:    " + length(d.centreHole));
  line(6, "Table Support Size:  " + size(d.tableSupportSize));
  line(7, "Seat Support Size:    " + size(d.seatSupportSize));
  line(8, "Leg Size:    " + size(d.legSize));
}

// The plan: one outline per board edge, from the centre hole outward; the
// table rings blue, the seat rings rose.  Returns the outer ring's corner
// radius in pixels.
DrawNum DrawPlan(const DesignState& state, const ViewMetrics& m, Canvas& canvas, DrawNum s) {
  const TableDesign& d = state.design;
  auto outline = [&](DrawNum radius) {
    DrawPolygonOutline(state, m, canvas, s.value(), static_cast<float>(radius.value()));
  };
  canvas.SetPenWidth(kLinePenWidth);
  canvas.SetPenColour(kBlue);
  DrawNum ring = Fixed(d.holeSlant) * s;
  outline(ring);
  const int tableBoards = DrawnBoardCount(d.tableDeckCount);
  for (int i = 1; i <= tableBoards; ++i) {
    ring = ring + d.tableBoardSlant * s;
    outline(ring);
    if (i < tableBoards) {
      ring = ring + d.gapSlant * s;
      outline(ring);
    }
  }
  canvas.SetPenColour(kRose);
  ring = ring + d.seatToTableSlant * s;
  outline(ring);
  const int seatBoards = DrawnBoardCount(d.seatDeckCount);
  for (int j = 1; j <= seatBoards; ++j) {
    ring = ring + d.seatBoardSlant * s;
    outline(ring);
    if (j < seatBoards) {
      ring = ring + d.gapSlant * s;
      outline(ring);
    }
  }
  return ring;
}

}  // namespace

std::string ShapeWord(int sideCount) {
  switch (sideCount) {
    case 5: return " (Pentagon) ";
    case 6: return " (Hexagon) ";
    case 7: return " (Heptagon) ";
    case 8: return " (Octagon) ";
    default: return "";
  }
}

std::string AreasLineText(const DesignState& state) {
  const TableDesign& d = state.design;
  if (state.imperialUnits) {
    return "Total Area: " + FormatFixed(d.totalArea, 4, 1) + " ft." + kSuperscriptTwo +
           "         Table Area: " + FormatFixed(d.tableArea, 4, 1) + " ft." + kSuperscriptTwo;
  }
  float total = SquareFeetToSquareMetres(static_cast<float>(d.totalArea));
  float table = SquareFeetToSquareMetres(static_cast<float>(d.tableArea));
  return "Total Area: " + FormatFixed(total, 6, 2) + " m" + kSuperscriptTwo +
         "         Table Area: " + FormatFixed(table, 6, 2) + " m" + kSuperscriptTwo;
}

std::string LayoutDesignId(const std::string& statusText, ViewHost& host) {
  if (statusText != kCustomDesignStatus) return statusText;
  return statusText + " " + std::to_string(host.FreshRandomBelow(kDesignNumberBound));
}

std::string LayoutDesignTitle(int sideCount) {
  return std::to_string(sideCount) + " Side" + ShapeWord(sideCount) + " Patio Table";
}

DrawingState DrawTableLayout(DesignState& state, const ViewMetrics& m, Canvas& canvas,
                             ViewHost& host, DesignTitle title) {
  TableDesign& d = state.design;
  DrawingState drawing;
  const DrawNum cw = m.cw, ch = m.ch;

  // 1. The design's identity: the status text, numbered for a custom design.
  state.designId = LayoutDesignId(host.StatusText(), host);

  // 2. The commands that need a design.
  for (const char* item : kLayoutEnabledItems) host.SetMenuItemEnabled(item, true);

  // 3. Scale: the outer ring's corner radius becomes CW / 3.8 pixels.
  const DrawNum s = cw / Fixed(d.layoutCornerRadius) / Fixed(3.8);
  drawing.drawScale = s.value();

  // 4-6. Frame and dimensions box.
  canvas.SetFontName(kDrawingFontName);
  canvas.SetPenWidth(kFramePenWidth);
  canvas.SetPenColour(kBlue);
  const Point far = ViewFrameFarCorner(m, PixelRule::truncated);
  canvas.Rectangle(kFrameMargin, kFrameMargin, far.x, far.y);
  canvas.Rectangle(Truncated(0.6 * cw), Truncated(0.495 * ch), far.x, far.y);

  // 7-10. Title and areas line.
  canvas.SetPenWidth(kLinePenWidth);
  canvas.SetFontColour(kBlue);
  canvas.SetFontSize(14);
  // The title names the sides drawn.
  if (title == DesignTitle::fromShape)
    state.designTitle = LayoutDesignTitle(std::min(d.sideCount, kMaxPolygonSides));
  canvas.TextOut(Truncated(0.04 * cw), Truncated(0.04 * ch), state.designTitle);
  canvas.TextOut(Truncated(0.04 * cw), Truncated(0.88 * ch), AreasLineText(state));

  // 11. Dimensions block.
  canvas.SetFontSize(11);
  DrawSpecificationBlock(state, m, canvas);

  // 12. Plan of the table; the outer ring's corner radius in feet is the one
  // the side section and the next drawings scale from.
  const DrawNum outerRing = DrawPlan(state, m, canvas, s);
  d.layoutCornerRadius = (outerRing / s).value();
  drawing.ringRadius = outerRing.value();
  return drawing;
}

}  // namespace tavolux
