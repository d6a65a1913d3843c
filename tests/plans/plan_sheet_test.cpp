// The sheet's composition: quantities, scale, title line, plan rings,
// dimensions list, owner's notice and metric texts.
#include <gtest/gtest.h>

#include "plan_fixture.h"
#include "plans/plan_style.h"
#include "plans/plan_texts.h"

namespace tavolux::testing {
namespace {

using Kind = CanvasOp::Kind;

TEST(PlanSheet, QuantitiesOfTheScreenSheetAndThePrintedPage) {
  struct Case {
    int W, H;
    const plans::SheetStyle* style;
    int L, M, T, Wu;
  };
  for (const Case& c : {Case{681, 941, &plans::kScreenSheet, 15, 20, 68, 612},
                        Case{4800, 6600, &plans::kPrintedPage, 110, 144, 480, 4320}}) {
    const plans::SheetMetrics m = plans::MetricsOf(c.W, c.H, *c.style);
    EXPECT_EQ(m.L, c.L);
    EXPECT_EQ(m.M, c.M);
    EXPECT_EQ(m.T, c.T);
    EXPECT_EQ(m.Wu, c.Wu);
  }
}

TEST(PlanSheet, ScaleSearchKeepsItsFraction) {
  struct Case {
    double cornerRadius;
    int W, H;
    bool printed;
    double scale;
  };
  const Case cases[] = {
      {4.5, 681, 941, false, 41.0},
      {4.3, 681, 941, false, 3.0 * 612 / 4.3 - 384},
      {4.5, 4800, 6600, true, 293.0},
  };
  for (const Case& c : cases) {
    DesignState state = Computed(Octagon());
    state.design.layoutCornerRadius = c.cornerRadius;
    RecordingCanvas canvas;
    const plans::SheetScale scale =
        c.printed ? PrintPlanSheet(state, canvas, c.W, c.H, "Octagon Adult Table").scale
                  : DrawPlanSheet(state, canvas, c.W, c.H, "Octagon Adult Table").scale;
    EXPECT_DOUBLE_EQ(scale.S, c.scale) << c.cornerRadius << " on " << c.W;
  }
  EXPECT_NEAR(3.0 * 612 / 4.3 - 384, 42.976, 0.001);
}

TEST(PlanSheet, TitleLineAndSectionOrigin) {
  DesignState state = Computed(Octagon());
  RecordingCanvas canvas;
  DrawPlanSheet(state, canvas, 681, 941, "Octagon Adult Table");
  const auto texts = Texts(canvas.ops());
  ASSERT_GE(texts.size(), 2u);
  EXPECT_EQ(texts[0].text, "Octagon Adult Table     Tuesday,  December 22, 2026");
  EXPECT_EQ(texts[0].points[0], (Point{20, 15}));
  EXPECT_EQ(texts[0].font.size, 10);
  EXPECT_EQ(texts[1].text, "  Tavolux Patio Table Designs");
  EXPECT_EQ(texts[1].points[0], (Point{476, 15}));
  EXPECT_EQ(texts[1].font.size, 8);
  // The section's origin (X0, Y0) = (476.7, 75.28): the table support's
  // inner top corner.
  const auto corners = OfKind(canvas.ops(), Kind::lineTo);
  EXPECT_TRUE(std::any_of(corners.begin(), corners.end(), [](const CanvasOp& op) {
    return op.points[0] == Point{477, 75};
  }));
  // The sheet is cleared first, and every text is Arial in navy.
  const CanvasOp& clear = canvas.ops()[1];
  EXPECT_EQ(clear.kind, Kind::rectangle);
  EXPECT_EQ(clear.points, (std::vector<Point>{{0, 0}, {681, 941}}));
  for (const CanvasOp& t : texts) {
    EXPECT_EQ(t.font.name, "Arial");
    EXPECT_EQ(t.font.colour, plans::kSheetNavy);
  }
  // Seat Deck Thickness at (X0 - 1.5 T, Y0 + 1.5 L) = (374.7, 97.78).
  EXPECT_EQ(TextStarting(canvas.ops(), "Seat Deck Thickness:  ").points[0], (Point{375, 98}));
}

TEST(PlanSheet, SectionOfTheOctagon) {
  // Expected pixels worked out apart from this code, from the octagon's record
  // (overall corner radius 3.202 ft, leg angle 29.4546 degrees).
  DesignState state = Computed(Octagon());
  RecordingCanvas canvas;
  const plans::SheetTop top = DrawPlanSheet(state, canvas, 681, 941, "Octagon Adult Table");
  const plans::SheetScale& scale = top.scale;
  EXPECT_NEAR(scale.S, 58.39163023110552, 1e-9);
  const auto ops = Stated(canvas.ops());
  auto at = [](Kind kind, int x, int y) {
    CanvasOp op;
    op.kind = kind;
    op.points = {{x, y}};
    return op;
  };
  auto same = [](const CanvasOp& a, const CanvasOp& b) {
    return a.kind == b.kind && a.points == b.points;
  };
  // The table support: open outline, then the bottom edge up to the leg.
  const std::vector<CanvasOp> support = {at(Kind::moveTo, 477, 87), at(Kind::lineTo, 477, 75),
                                         at(Kind::lineTo, 590, 75), at(Kind::lineTo, 583, 87),
                                         at(Kind::moveTo, 477, 87), at(Kind::lineTo, 564, 87)};
  // The leg in leg green, then its two bolt holes.
  const std::vector<CanvasOp> leg = {at(Kind::moveTo, 576, 75), at(Kind::lineTo, 653, 212),
                                     at(Kind::lineTo, 634, 212), at(Kind::lineTo, 557, 75)};
  auto find = [&](const std::vector<CanvasOp>& run) {
    for (size_t i = 0; i + run.size() <= ops.size(); ++i) {
      bool all = true;
      for (size_t k = 0; k < run.size() && all; ++k) all = same(ops[i + k], run[k]);
      if (all) return static_cast<int>(i);
    }
    return -1;
  };
  const int supportAt = find(support);
  ASSERT_GE(supportAt, 0);
  EXPECT_EQ(ops[supportAt].pen.colour, plans::kSheetGreen);
  const int legAt = find(leg);
  ASSERT_GE(legAt, 0);
  EXPECT_EQ(ops[legAt].pen.colour, plans::kLegGreen);
  const CanvasOp& hole = ops.at(legAt + 4);
  EXPECT_EQ(hole.kind, Kind::ellipse);
  EXPECT_EQ(hole.points, (std::vector<Point>{{568, 79}, {572, 84}}));
}

TEST(PlanSheet, PlanHasTwoOutlinesPerBoardOnOneCentre) {
  struct Case {
    const char* tableBoards;
    const char* seatBoards;
    size_t outlines;
  };
  for (const Case& c : {Case{"1", "1", 4}, Case{"3", "1", 8}, Case{"6", "6", 24}}) {
    DesignState state =
        Computed(Octagon(), {{"ComboBox7", c.tableBoards}, {"ComboBox8", c.seatBoards}});
    RecordingCanvas canvas;
    const double ring = DrawPlanLayout(
        state, canvas,
        plans::PlaceAtScale(state.design, plans::MetricsOf(681, 941, plans::kScreenSheet), 41));
    const auto outlines = OfKind(canvas.ops(), Kind::polyline);
    EXPECT_EQ(outlines.size(), c.outlines) << c.tableBoards << " and " << c.seatBoards;
    // Vertex 0 of every ring lies straight below the centre.
    const int cx = static_cast<int>(0.045 * 681 + state.design.overallCornerRadius * 41);
    for (const CanvasOp& o : outlines) {
      ASSERT_EQ(o.points.size(), 16u);
      EXPECT_EQ(o.points[0].x, cx);
    }
    // The outer ring is the overall corner radius, up to the running sum's rounding.
    EXPECT_NEAR(ring / 41, state.design.overallCornerRadius, 0.001);
  }
}

TEST(PlanSheet, SeatRingsAreMaroonAndTableRingsNavy) {
  DesignState state = Computed(Octagon());
  RecordingCanvas canvas;
  DrawPlanSheet(state, canvas, 681, 941, "Octagon Adult Table");
  const auto outlines = OfKind(canvas.ops(), Kind::polyline);
  ASSERT_EQ(outlines.size(), 2u * (3 + 1));
  for (size_t i = 0; i < outlines.size(); ++i) {
    const Rgb expected = i < 6 ? plans::kSheetNavy : plans::kSheetMaroon;
    EXPECT_EQ(outlines[i].pen.colour, expected) << "ring " << i;
  }
}

TEST(PlanSheet, SpecificationListColumnsAndRows) {
  DesignState state = Computed(Octagon());
  RecordingCanvas canvas;
  DrawPlanSheet(state, canvas, 681, 941, "Octagon Adult Table");
  struct Line {
    const char* prefix;
    int x;
  };
  // X0 = 476.7, T = 68: X0 - T, X0, X0 - T/2, X0 - 2T, X0 - 3T.
  const Line lines[] = {{"Support Gusset Hole1:  ", 409},
                        {"Support Gusset Hole2:  ", 409},
                        {"Deck Gaps:    ", 477},
                        {"Leg Set Back:  ", 477},
                        {"Table Height:    ", 477},
                        {"Seat Height:    ", 477},
                        {"Table Decking:  ", 477},
                        {"Seat Decking:    ", 477},
                        {"Seat To Table:    ", 477},
                        {"Centre Hole Size:    ", 477},
                        {"Table Support Size:  ", 477},
                        {"Seat Support Size:    ", 477},
                        {"Leg Size:    ", 477},
                        {"Total Area:  ", 477},
                        {"Table Area: ", 477},
                        {"(Rafter Square Settings)", 443},
                        {"   Deck Angle: ", 409},
                        {"   Leg and Support Angle: ", 341},
                        {plans::kPresetDesignNotice, 273}};
  const int y1 = TextStarting(canvas.ops(), lines[0].prefix).points[0].y;
  for (int k = 0; k < 19; ++k) {
    const CanvasOp t = TextStarting(canvas.ops(), lines[k].prefix);
    ASSERT_EQ(t.kind, Kind::text) << lines[k].prefix;
    EXPECT_EQ(t.points[0].x, lines[k].x) << lines[k].prefix;
    EXPECT_NEAR(t.points[0].y, y1 + 15 * k, 1) << lines[k].prefix;
    EXPECT_EQ(t.font.size, 9);
  }
  EXPECT_EQ(TextStarting(canvas.ops(), "Table Decking:  ").text, "Table Decking:  3  --  2 X 8");
  EXPECT_EQ(TextStarting(canvas.ops(), "Total Area:  ").text, "Total Area:  29.00 ft.\u00B2");
  EXPECT_EQ(TextStarting(canvas.ops(), "Table Area: ").text, "Table Area: 12.71 ft.\u00B2");
  // tan 22.5 degrees of a foot is 4.97 inches: the rise on a 12-inch run.
  EXPECT_EQ(TextStarting(canvas.ops(), "   Deck Angle: ").text,
            "   Deck Angle: 22.5\u00B0 is 5 \" on 12\"");
}

TEST(PlanSheet, OwnersNoticeFollowsTheStatusText) {
  struct Case {
    const char* status;
    const char* notice;
  };
  for (const Case& c : {Case{"Custom Design Patio Table", plans::kCustomDesignNotice},
                        Case{"Octagon Adult Table", plans::kPresetDesignNotice},
                        Case{"Support Detail", plans::kPresetDesignNotice}}) {
    DesignState state = Computed(Octagon());
    RecordingCanvas canvas;
    DrawPlanSheet(state, canvas, 681, 941, c.status);
    const CanvasOp line19 = Texts(canvas.ops()).back();
    EXPECT_EQ(line19.text, c.notice) << c.status;
    EXPECT_EQ(line19.points[0].x, 273);
  }
  EXPECT_EQ(std::string(plans::kCustomDesignNotice).substr(0, 2), "  ");
  EXPECT_EQ(std::string(plans::kPresetDesignNotice).substr(0, 2), "  ");
}

TEST(PlanSheet, MetricDisplayWritesMillimetresAndSquareMetres) {
  DesignState state = Computed(Octagon(), {}, false);
  RecordingCanvas canvas;
  DrawPlans(state, canvas, 681, 941, "Octagon Adult Table");
  const auto& ops = canvas.ops();
  EXPECT_EQ(TextStarting(ops, "Total Area:  ").text, "Total Area:  2.69 m\u00B2");
  EXPECT_EQ(TextStarting(ops, "Table Area: ").text, "Table Area: 1.18 m\u00B2");
  EXPECT_EQ(TextStarting(ops, "Table Height:    ").text, "Table Height:    749 mm ");
  EXPECT_EQ(TextStarting(ops, "   Deck Angle: ").text,
            "   Deck Angle: 22.5\u00B0 is 127 mm  on 305 mm ");
  EXPECT_EQ(TextStarting(ops, "Three Gusset").text,
            "Three Gusset plates are required (Recommend 13 mm  Plywood)");
  for (const CanvasOp& t : Texts(ops)) EXPECT_EQ(t.text.find('"'), std::string::npos) << t.text;
}

TEST(PlanSheet, TitleCarriesTheDesignIdentity) {
  DesignState state = Computed(Octagon());
  state.designId = "Custom Design Patio Table 4711";
  RecordingCanvas canvas;
  DrawPlanSheet(state, canvas, 681, 941, "Custom Design Patio Table");
  EXPECT_EQ(Texts(canvas.ops())[0].text,
            "Custom Design Patio Table 4711     Tuesday,  December 22, 2026");
}

TEST(PlanSheet, SideCountAboveFifteenIsDrawnAsFifteen) {
  DesignState state = Computed(Octagon());
  state.design.sideCount = 18;
  RecordingCanvas canvas;
  DrawPlanPolygon(
      state, canvas,
      plans::PlaceAtScale(state.design, plans::MetricsOf(681, 941, plans::kScreenSheet), 41), 100);
  EXPECT_EQ(state.design.sideCount, 18);  // the design keeps its count
  const std::vector<Point> points = OfKind(canvas.ops(), Kind::polyline).at(0).points;
  ASSERT_EQ(points.size(), 16u);
  EXPECT_EQ(points[15], points[0]);
  EXPECT_NE(points[14], points[0]);
}

TEST(PlanSheet, ASheetDrawsTheSameWhateverWasDrawnBeforeIt) {
  const DesignState state = Computed(Octagon(), {{"ComboBox1", "17"}});
  RecordingCanvas first, screen, again;
  PrintPlans(state, first, 4800, 6600, "Octagon Adult Table");
  DrawPlans(state, screen, 681, 941, "Octagon Adult Table");
  PrintPlans(state, again, 4800, 6600, "Octagon Adult Table");
  EXPECT_EQ(first.ops(), again.ops());
  // The rings as drawn, which a command makes the radius in force of the
  // sheets it draws next, reach the overall corner radius up to their
  // running sum's rounding.
  const double overall = state.design.overallCornerRadius;
  EXPECT_NEAR(DrawnPlanRadius(state.design, 681, 941), overall, 0.001);
  EXPECT_NEAR(PrintedPlanRadius(state.design, 4800, 6600), overall, 0.001);
  DesignState next = state;
  next.design.layoutCornerRadius = PrintedPlanRadius(state.design, 4800, 6600);
  RecordingCanvas scaled;
  const plans::SheetRows rows = PrintPlans(next, scaled, 4800, 6600, "Octagon Adult Table");
  EXPECT_EQ(
      rows.scale.S,
      plans::FindSheetScale(next.design, plans::MetricsOf(4800, 6600, plans::kPrintedPage)).S);
}

TEST(PlanSheet, DesignWithoutCornerRadiusDrawsWithoutHanging) {
  // A record that was never computed, or one with a negative radius (the
  // search would lower the scale for ever): the sheet is drawn at scale 0.
  for (double radius : {0.0, -1.0}) {
    for (bool printed : {false, true}) {
      DesignState state;
      state.design.layoutCornerRadius = radius;
      RecordingCanvas canvas;
      const plans::SheetRows rows =
          printed ? PrintPlans(state, canvas, 4800, 6600, "Custom Design Patio Table")
                  : DrawPlans(state, canvas, 681, 941, "Custom Design Patio Table");
      EXPECT_EQ(rows.scale.S, 0);
      EXPECT_GE(OfKind(canvas.ops(), Kind::polyline).size(), 3u);  // the member outlines
    }
  }
}

}  // namespace
}  // namespace tavolux::testing
