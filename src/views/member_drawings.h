#pragma once
// The cutting drawings of the three framing members, stacked from the top at
// one left x: the table support and the seat support (square inner end,
// outer end cut at the leg angle, the leg's bolt hole) and the leg (both ends
// cut at the leg angle, the two support bolts), each to scale with its
// dimension lines and texts.  The support detail view and the plan sheet
// both draw them here; what they place differently is a MemberPlacement,
// what they round differently a MemberArithmetic.  Pen and font are the
// caller's; the design is only read.
#include "canvas/canvas.h"
#include "design/design_state.h"
#include "drawing/drawing_number.h"

namespace tavolux {

// The quantities every member shares, in pixels unless said otherwise.
struct MemberFrame {
  DrawNum L = 0;   // line pitch of the text rows
  DrawNum S = 0;   // pixels per foot
  DrawNum X0 = 0;  // left end of every member
  double t = 0;    // tangent of the leg angle
  DrawNum r = 0;   // radius of a drawn bolt hole, 3/8 inch
  DrawNum p = 0;   // indent of the length texts from X0, 3/16 foot
};

// Where the two drawings put the letters A and B, their values and the leg.
// The differences are meant: the view has room left of its members and in
// its texts on the right, and its small offsets are screen pixels; the
// sheet's members stand in a narrow column of a page of any resolution, so
// it writes the values on lines of their own under the letters, with offsets
// in line pitches that grow with the page.
struct MemberPlacement {
  // x of the letters " A " and " B " (and of the values under them): view
  // X0 - 25, left of the square end; sheet X0 + p, under the length texts.
  DrawNum letterX = 0;
  // The row of " A " and of the table support's end-run text below the top of
  // the short-edge extension lines: view 2 pixels, sheet 0.
  DrawNum letterADrop = 0;
  // The row of " B " and of the leg's hole set-back text below the leg's
  // lower edge: view 10 pixels, sheet half a pitch.
  DrawNum letterBDrop = 0;
  // "(A = ...)" one pitch below " A " and "(B = ...)" at the foot of the
  // leg's extension lines (sheet); or "   (A = ...)" and "   (B = ...)" at
  // the end of the texts on the right (view).
  bool valuesUnderLetters = false;
  // From the row one pitch below the leg's top texts to the leg outline:
  // view 5 pixels, sheet half a pitch.
  DrawNum legGap = 0;
};

// How the two drawings round a few of the same quantities.  These
// differences are not meant; each drawing keeps its own so that neither
// moves by a pixel.
struct MemberArithmetic {
  // The factor of every half pitch: fixed-point in the view, a plain half
  // on the sheet.
  DrawNum half = 0.5;
  // The depth of the extension lines below the leg, in pitches: plain in the
  // view, fixed-point on the sheet.
  DrawNum legExtension = 1.5;
  // The bolt holes' height below an outline's top: half the width in feet,
  // then scaled (sheet), or half the scaled width (view).
  bool halfWidthInFeet = false;
  // From an outline's top to the short-edge dimension row: the width and
  // six tenths of it, the six tenths fixed-point (sheet), or 1.6 widths
  // (view).
  bool shortEdgeStepSplit = false;
  // The view keeps its row as a drawing number, fixed-point once a
  // fixed-point step has moved it; the sheet keeps it as a plain real.
  bool rowKeepsFixedPoint = false;
  // The sheet draws each outline as one polyline, the view as a move and
  // four lines.
  bool outlinesAsPolylines = false;
};

// Draws the table support, seat support and leg blocks from the row `top`.
// Returns the row it leaves: the top of the leg outline.
DrawNum DrawMemberDrawings(const DesignState& state, Canvas& canvas, const MemberFrame& frame,
                           const MemberPlacement& placement, const MemberArithmetic& arithmetic,
                           DrawNum top);

}  // namespace tavolux
