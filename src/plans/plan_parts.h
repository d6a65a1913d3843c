#pragma once
// The parts of the plan sheet composition, each drawn in either style; the
// Draw and Print names of plan_sheet_drawings.h are entry points over these.
// Each part takes what the parts before it found - the scale and the plan's
// place from the scale search, the rows the details start from - and
// returns what the parts after it need; nothing is left in shared state.
#include <string_view>

#include "canvas/canvas.h"
#include "design/design_state.h"
#include "plans/plan_style.h"
#include "plans/text_measure.h"

namespace tavolux::plans {

// The sheet's scale and the plan's place, found once by the scale search.
struct SheetScale {
  double S = 0;      // pixels per foot on the whole sheet
  DrawNum Rc = 0;    // the plan's corner radius in pixels: overallCornerRadius x S
  Point planCentre;  // (trunc(0.045 W + Rc), trunc(0.08 H + Rc))
};

// Pixels per foot: the largest 3 Wu / R less a whole number that brings three
// corner radii R (layoutCornerRadius), the margin and two line pitches
// strictly inside the usable width; the scale keeps its fraction.  Without a
// positive radius there is nothing to fit and the scale is 0.
[[nodiscard]] SheetScale FindSheetScale(const TableDesign& design, const SheetMetrics& m);
// The plan placed at scale S.
[[nodiscard]] SheetScale PlaceAtScale(const TableDesign& design, const SheetMetrics& m, double S);

// What the upper part hands on: the scale, and the row one pitch below the
// dimensions list's last line (the owner's notice).
struct SheetTop {
  SheetScale scale;
  double belowList = 0;
};

// The left end of the member drawings, as a fraction of the sheet's width.
inline constexpr double kMembersLeft = 0.45;

// Where the parts below the section start and end, in pixels.
struct SheetRows {
  SheetScale scale;          // what the scale search found
  double gussetTextTop = 0;  // the row the gusset texts count their strips from
  double membersX = 0;       // the left end of the member drawings
  double membersTopY = 0;    // the table support block's first row
  double lastRow = 0;        // one row below the last table board line
};

// The upper part: clearing, scale search, title line, plan, section,
// dimensions list with the owner's notice, seat gussets and leg.  With a
// measure of the surface's texts, the thickness texts above the section start
// right of the design title where the two would overlap.
SheetTop SheetPart(const DesignState& state, Canvas& canvas, int W, int H, const SheetStyle& style,
                   std::string_view statusText, const TextMeasure* measure);
// The plan's rings; returns the outer ring's corner radius in pixels.
double LayoutPart(const DesignState& state, Canvas& canvas, const SheetScale& scale,
                  const SheetStyle& style);
// The outer ring's corner radius in feet as LayoutPart draws it on a sheet
// of these metrics; 0 without a scale.
[[nodiscard]] double PlanRingRadius(const TableDesign& design, const SheetMetrics& m);
// One ring of the plan about its centre.
void PlanOutline(const DesignState& state, Canvas& canvas, const SheetScale& scale, float radius);

// The gusset plate and its four lines; returns gussetTextTop.
double GussetPart(const DesignState& state, Canvas& canvas, int W, int H, const SheetTop& top,
                  const SheetStyle& style);
// One polygon about the gusset plate's centre, just below the plan.
void GussetOutline(const DesignState& state, Canvas& canvas, int W, int H, const SheetScale& scale,
                   const SheetStyle& style, float radius);

// The member drawings seven pitches below gussetTextTop, and the footer line;
// returns membersTopY.
double MembersPart(const DesignState& state, Canvas& canvas, int W, int H, const SheetScale& scale,
                   const SheetStyle& style, double gussetTextTop);
// The deck member sketch one pitch above membersTopY and the board lists;
// returns the row below the last board line.
double DeckingPart(const DesignState& state, Canvas& canvas, int W, int H, const SheetScale& scale,
                   const SheetStyle& style, double membersTopY);

// All four parts in order.
SheetRows DrawSheet(const DesignState& state, Canvas& canvas, int W, int H, const SheetStyle& style,
                    std::string_view statusText, const TextMeasure* measure);

// One closed outline of the design's side count (more than 15 drawn as 15)
// about a pixel centre, 16 points.
void RegularOutline(const DesignState& state, Canvas& canvas, Point centre, float radius);

}  // namespace tavolux::plans
