/*
 * Turns the buy list into a scaled picture of its stock boards, stacked from top to bottom.
 * LayoutOf derives the two scales from the materials and the width, and both public functions
 * start from it, so the height measured and the picture drawn agree only when they are given the
 * same materials and width. The caller therefore asks for the height first, makes an area that
 * tall and then draws. Changing the spacing of a board in one function requires the same change in
 * the other.
 */
#include "windows/materials/stock_board_drawing.h"

#include <algorithm>
#include <cmath>

#include "materials/materials_report.h"
#include "measures/convert.h"

namespace tavolux {

namespace {

constexpr int kMargin = 10;         // px around the drawing
constexpr int kHeadingHeight = 18;  // px of the heading row above a board
constexpr int kBoardGap = 12;       // px between a board and the next heading
constexpr int kHatchStep = 8;       // px between the offcut's hatch lines
constexpr int kFontPoints = 8;
constexpr double kLeastBoardPixels = 14;  // a board is drawn at least this wide

struct Layout {
  double scale = 0;   // px per inch along the boards
  double across = 0;  // px per inch across them
};

Layout LayoutOf(const Materials& m, int width) {
  double longest = 0, widest = 0;
  for (const SectionPlan& s : m.buyList.sections) {
    widest = std::max(widest, s.width);
    for (const StockBoard& b : s.plan.boards) longest = std::max(longest, b.length);
  }
  Layout layout;
  // With no boards both scales stay 0, and the height comes to the two margins, 20 px.
  if (longest <= 0) return layout;
  layout.scale = (width - 2 * kMargin) / longest;
  // Across the boards the scale may exceed the one along them, so that thin stock stays readable.
  // At a width of 500 px a longest board of 192 in gives 480 / 192 = 2.5 px per inch; a widest
  // section of 3.5 in then needs 14 / 3.5 = 4, and 4 is used.
  layout.across = std::max(layout.scale, kLeastBoardPixels / widest);
  return layout;
}

int Px(double v) { return static_cast<int>(std::lround(v)); }

}  // namespace

int StockBoardsHeight(const Materials& m, int width) {
  const Layout layout = LayoutOf(m, width);
  double height = kMargin;
  // A 3.5 in board at 4 px per inch takes 18 + 14 + 12 = 44 px. The sum stays fractional and is
  // rounded once, so rounding errors don't pile up over many boards.
  for (const SectionPlan& s : m.buyList.sections)
    height += s.plan.boards.size() * (kHeadingHeight + s.width * layout.across + kBoardGap);
  return Px(height) + kMargin;
}

void DrawStockBoards(const Materials& m, Canvas& c, int width, bool imperial) {
  const Layout layout = LayoutOf(m, width);
  const std::vector<CutPiece>& pieces = m.cutList.pieces;
  c.SetFontName("Arial");
  c.SetFontSize(kFontPoints);
  double top = kMargin;
  // Counts on across the sections, so each board's number is unique in the drawing.
  int number = 0;
  for (const SectionPlan& s : m.buyList.sections) {
    const double boardHeight = s.width * layout.across;
    for (const StockBoard& b : s.plan.boards) {
      c.SetFontColour(kBoardColour);
      c.TextOut(kMargin, Px(top),
                std::to_string(++number) + ".  " + s.stockLumber + "  " +
                    FormatLength(static_cast<float>(b.length / kInchesPerFoot), imperial) + "  " +
                    PriceText(b.price));
      const double y0 = top + kHeadingHeight;
      auto at = [&](const PlanePoint& p) {
        return Point{Px(kMargin + p.x * layout.scale), Px(y0 + p.y * layout.across)};
      };
      c.SetPen({kBoardColour, 1, PenStyle::solid});
      const PlanePoint corners[4] = {{0, 0}, {b.length, 0}, {b.length, s.width}, {0, s.width}};
      c.Polyline({at(corners[0]), at(corners[1]), at(corners[2]), at(corners[3]), at(corners[0])});

      // The offcut: from the far end of the last cut to the board's end.
      double used = 0;
      // The furthest outline point counts, so a slanted end is measured at its tip. A board
      // without cuts keeps 0 and is hatched over its whole length.
      for (const PlacedCut& cut : b.cuts)
        for (const PlanePoint& p : PlacedOutline(pieces[cut.piece], cut.placement, cut.x))
          used = std::max(used, p.x);
      const int offcutLeft = Px(kMargin + used * layout.scale);
      const int offcutRight = Px(kMargin + b.length * layout.scale);
      c.SetPen({kOffcutColour, 1, PenStyle::solid});
      const int yTop = Px(y0), yBottom = Px(y0 + boardHeight);
      for (int x = offcutLeft + kHatchStep; x < offcutRight; x += kHatchStep) {
        // Each line falls to the left at 45 degrees and stops at the offcut's left edge. With the
        // edge at 100 and a board 14 px high, the line from 108 ends at 100, 8 px down, while the
        // one from 116 reaches the bottom at 102.
        const int x0 = std::max(offcutLeft, x - (yBottom - yTop));
        c.MoveTo(x, yTop);
        c.LineTo(x0, yTop + (x - x0));
      }

      c.SetPen({kCutColour, 1, PenStyle::solid});
      c.SetFontColour(kCutColour);
      for (const PlacedCut& cut : b.cuts) {
        const CutPiece& piece = pieces[cut.piece];
        std::vector<Point> outline;
        PlanePoint centre;
        const std::vector<PlanePoint> placed = PlacedOutline(piece, cut.placement, cut.x);
        for (const PlanePoint& p : placed) {
          outline.push_back(at(p));
          // The label goes at the mean of the corner points, which need not be the centre of the
          // area.
          centre.x += p.x / placed.size();
          centre.y += p.y / placed.size();
        }
        outline.push_back(outline.front());
        c.Polyline(outline);
        const Point label = at(centre);
        c.TextOut(label.x - 6, label.y - 6, piece.id);
      }
      top = y0 + boardHeight + kBoardGap;
    }
  }
}

}  // namespace tavolux
