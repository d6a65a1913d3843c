// The lower part of the sheet: gusset texts, member drawings, footer, deck
// sketch and board lists.
#include <gtest/gtest.h>

#include "plan_fixture.h"
#include "plans/plan_style.h"

namespace tavolux::testing {
namespace {

using Kind = CanvasOp::Kind;

TEST(PlanDetails, MemberDrawingsStartAtFortyFivePercentOfTheWidth) {
  DesignState state = Computed(Octagon());
  RecordingCanvas before;
  const plans::SheetTop top = DrawPlanSheet(state, before, 681, 941, "Octagon Adult Table");
  const plans::SheetScale& scale = top.scale;
  const double gussetTextTop = DrawPlanGusset(state, before, 681, 941, top);
  RecordingCanvas members;
  const double membersTopY = DrawPlanMembers(state, members, 681, 941, scale, gussetTextTop);
  const auto moves = OfKind(members.ops(), Kind::moveTo);
  ASSERT_FALSE(moves.empty());
  EXPECT_EQ(moves[0].points[0].x, 306);  // 306.45
  EXPECT_EQ(moves[0].pen.colour, plans::kSheetGreen);
  // The table support block starts seven pitches below the gusset texts' row.
  EXPECT_NEAR(membersTopY, 0.08 * 941 + 2.1 * state.design.overallCornerRadius * scale.S + 7 * 15,
              1e-3);
}

TEST(PlanDetails, FooterLiesFourPitchesBelowTheLeg) {
  for (const PresetDesign& preset : kPresetDesigns) {
    for (bool printed : {false, true}) {
      DesignState state = Computed(preset);
      RecordingCanvas canvas;
      const int W = printed ? 4800 : 681, H = printed ? 6600 : 941;
      if (printed)
        PrintPlans(state, canvas, W, H, preset.statusText);
      else
        DrawPlans(state, canvas, W, H, preset.statusText);
      const int L = printed ? 110 : 15;
      // The leg is the last five-point outline of the member drawings.
      std::vector<CanvasOp> fivePoint;
      for (const CanvasOp& op : OfKind(canvas.ops(), Kind::polyline))
        if (op.points.size() == 5) fivePoint.push_back(op);
      ASSERT_GE(fivePoint.size(), 3u);
      const CanvasOp& leg = fivePoint[2];
      const CanvasOp footer = TextStarting(canvas.ops(), " Zoraradorevor Evuzodor and Plans");
      ASSERT_EQ(footer.kind, Kind::text);
      EXPECT_EQ(footer.points[0].y, leg.points[2].y + 4 * L) << preset.title << printed;
      EXPECT_EQ(footer.points[0].x, static_cast<int>(0.05 * W));
      EXPECT_EQ(footer.font.size, 9);
    }
  }
}

TEST(PlanDetails, FooterNamesTheVersionAndTheWebAddress) {
  DesignState state = Computed(Octagon());
  RecordingCanvas canvas;
  DrawPlans(state, canvas, 681, 941, "Octagon Adult Table");
  const std::string footer = TextStarting(canvas.ops(), " Zoraradorevor").text;
  EXPECT_EQ(footer.substr(0, 75),
            " Zoraradorevor Evuzodor and Plans - Version 4.2 - Revised Sep 27, 2001     ");
  EXPECT_GT(footer.size(), 75u);
}

TEST(PlanDetails, GussetTexts) {
  DesignState state = Computed(Octagon());
  RecordingCanvas canvas;
  const plans::SheetTop top = DrawPlanSheet(state, canvas, 681, 941, "Octagon Adult Table");
  const plans::SheetScale& scale = top.scale;
  canvas.Clear();
  DrawPlanGusset(state, canvas, 681, 941, top);
  const auto texts = Texts(canvas.ops());
  ASSERT_EQ(texts.size(), 4u);
  EXPECT_EQ(texts[0].text, "Three Gusset plates are required (Recommend  1/2\" Plywood)");
  EXPECT_EQ(texts[1].text, "Gusset Outer Radius: 8 \" and Point to Point: 6  1/8\"");
  // Rows 1 to 4 of the strip below cursorY = 0.08 H + 2.1 Rc.
  const double textTop = 0.08 * 941 + 2.1 * state.design.overallCornerRadius * scale.S;
  for (int k = 0; k < 4; ++k) EXPECT_NEAR(texts[k].points[0].y, textTop + (k + 1) * 15, 0.5001);
  // The bolt circles are dotted, the plate solid.
  const auto outlines = OfKind(canvas.ops(), Kind::polyline);
  ASSERT_EQ(outlines.size(), 4u);
  EXPECT_EQ(outlines[1].pen.style, PenStyle::solid);
  EXPECT_EQ(outlines[2].pen.style, PenStyle::dot);
  EXPECT_EQ(outlines[3].pen.style, PenStyle::dot);
  // The plate's circle touches the plan's left edge, x = 0.045 W.
  int left = 1 << 30;
  for (const Point& p : outlines[1].points) left = std::min(left, p.x);
  EXPECT_NEAR(left, 0.045 * 681, 1.0);
}

TEST(PlanDetails, DeckSketchLongEdge) {
  DesignState state = Computed(Octagon());
  RecordingCanvas canvas;
  const plans::SheetTop top = DrawPlanSheet(state, canvas, 681, 941, "Octagon Adult Table");
  const plans::SheetScale& scale = top.scale;
  const double gussetTextTop = DrawPlanGusset(state, canvas, 681, 941, top);
  const double membersTopY = DrawPlanMembers(state, canvas, 681, 941, scale, gussetTextTop);
  canvas.Clear();
  DrawPlanDecking(state, canvas, 681, 941, scale, membersTopY);
  const auto sketch = OfKind(canvas.ops(), Kind::polyline).at(0);
  ASSERT_EQ(sketch.points.size(), 5u);
  EXPECT_EQ(sketch.points[0].x, 54);   // 54.48
  EXPECT_EQ(sketch.points[1].x, 225);  // 224.73
  EXPECT_EQ(sketch.points[0].y, sketch.points[1].y);
  EXPECT_EQ(sketch.points[4], sketch.points[0]);
  // It starts one pitch above the table support block.
  EXPECT_EQ(OfKind(canvas.ops(), Kind::moveTo).at(0).points[0].y,
            static_cast<int>(std::nearbyint(membersTopY - 15)));
}

TEST(PlanDetails, BoardListsFromTheOutsideIn) {
  DesignState state = Computed(Octagon());
  RecordingCanvas canvas;
  DrawPlans(state, canvas, 681, 941, "Octagon Adult Table");
  // One seat board, then three table boards with a half-inch gap.
  EXPECT_EQ(BoardLines(canvas.ops()),
            (std::vector<std::string>{"1. Long = 2'- 5  7/16\"", "Short = 1'- 11  3/8\"",
                                      "1. Long = 1'- 7  1/2\"", "Short = 1'- 1  7/16\"",
                                      "2. Long = 1'- 1  1/16\"", "Short = 7  1/16\"",
                                      "3. Long = 6  5/8\"", "Short =  5/8\""}));
  EXPECT_EQ(TextStarting(canvas.ops(), "Seat Decking:    (").text,
            "Seat Decking:    (1  --  2 X 8)   SB = 3 \"");
  EXPECT_EQ(TextStarting(canvas.ops(), "Table Decking:   (").text,
            "Table Decking:   (3  --  2 X 8)   SB = 3 \"");
}

TEST(PlanDetails, WithoutGapsEachBoardStartsWhereTheOuterOneEnds) {
  DesignState state = Computed(Octagon(), {{"Edit11", "0"}, {"Edit12", "0"}, {"ComboBox8", "3"}});
  RecordingCanvas canvas;
  DrawPlans(state, canvas, 681, 941, "Octagon Adult Table");
  const auto lines = BoardLines(canvas.ops());
  ASSERT_EQ(lines.size(), 12u);
  for (size_t ring : {0u, 6u}) {
    for (size_t b = 1; b < 3; ++b) {
      const std::string longText = lines[ring + 2 * b].substr(lines[ring + 2 * b].find(" = ") + 3);
      const std::string shortText =
          lines[ring + 2 * b - 1].substr(lines[ring + 2 * b - 1].find(" = ") + 3);
      EXPECT_EQ(longText, shortText) << "ring " << ring << " board " << b + 1;
    }
  }
}

TEST(PlanDetails, DrawingTheSheetAgainGivesTheSameSheet) {
  DesignState state = Computed(Octagon());
  const double seatOuterSide = state.design.seatOuterSide;
  const double tableOuterSide = state.design.tableOuterSide;
  RecordingCanvas first, second;
  DrawPlans(state, first, 681, 941, "Octagon Adult Table");
  DrawPlans(state, second, 681, 941, "Octagon Adult Table");
  EXPECT_EQ(BoardLines(first.ops()), BoardLines(second.ops()));
  EXPECT_EQ(first.ops(), second.ops());
  EXPECT_EQ(state.design.seatOuterSide, seatOuterSide);
  EXPECT_EQ(state.design.tableOuterSide, tableOuterSide);
}

TEST(PlanDetails, EndsWhereItSaysAndWithThePenAndFontItSays) {
  DesignState state = Computed(Octagon());
  RecordingCanvas canvas;
  const plans::SheetRows rows = DrawPlans(state, canvas, 681, 941, "Octagon Adult Table");
  EXPECT_DOUBLE_EQ(rows.membersX, 306.45);
  EXPECT_EQ(canvas.pen().colour, plans::kSheetGreen);
  EXPECT_EQ(canvas.pen().width, 1);
  EXPECT_EQ(canvas.pen().style, PenStyle::solid);
  EXPECT_EQ(canvas.font().name, "Arial");
  EXPECT_EQ(canvas.font().size, 9);
  EXPECT_EQ(canvas.font().colour, plans::kSheetNavy);
  // The last row one below the last table board line.
  const auto lines = Texts(canvas.ops());
  EXPECT_NEAR(rows.lastRow, lines.back().points[0].y + 15, 0.5001);
}

}  // namespace
}  // namespace tavolux::testing
