// The table layout view and its side section, on a recording canvas.
#include <gtest/gtest.h>

#include "design/design_record.h"
#include "view_fixture.h"
#include "views/deck_board_detail.h"
#include "views/gusset_detail.h"
#include "views/side_section.h"
#include "views/support_detail.h"
#include "views/table_layout.h"

namespace tavolux {
namespace {

using testing::ComputedDesign;
using testing::OpsOf;
using testing::TextStarting;
using Kind = CanvasOp::Kind;

const ViewMetrics kWindow{1000, 700, 19};

// The layout drawn; `left`, when given, receives the drawing state the
// layout leaves.
RecordingCanvas Layout(const DesignState& state, ViewMetrics m = kWindow,
                       DrawingState* left = nullptr) {
  RecordingCanvas canvas;
  const DrawingState drawn = DrawTableLayout(state, m, canvas);
  if (left) *left = drawn;
  return canvas;
}

TEST(TableLayout, OuterRingHasCornerRadiusCwOver38AboutTheSameCentreForEveryTable) {
  const std::vector<std::vector<ControlText>> designs = {
      {{"ComboBox1", "4"}},
      {{"ComboBox1", "4"}, {"ComboBox7", "6"}, {"ComboBox8", "6"}, {"Edit3", "3"}},
      {{"ComboBox1", "4"}, {"Edit13", "5.5"}, {"Edit16", "3.5"}, {"ComboBox7", "1"}},
  };
  for (const auto& changes : designs) {
    DesignState state = ComputedDesign(changes);
    DrawingState left;
    RecordingCanvas canvas = Layout(state, kWindow, &left);
    std::vector<CanvasOp> rings = OpsOf(canvas, Kind::polyline);
    ASSERT_FALSE(rings.empty());
    // A square: corners below, right, above and left of (308, 318), 263 pixels out.
    const std::vector<Point>& outer = rings.back().points;
    EXPECT_EQ(outer[0], (Point{308, 581}));
    EXPECT_EQ(outer[1], (Point{571, 318}));
    EXPECT_EQ(outer[2], (Point{308, 55}));
    EXPECT_EQ(outer[3], (Point{45, 318}));
    EXPECT_NEAR(left.ringRadius, 1000 / 3.8, 0.05);
    EXPECT_NEAR(LayoutRingRadius(state, kWindow), state.design.overallCornerRadius, 0.0005);
  }
}

TEST(TableLayout, OneOutlinePerBoardEdgeTableBlueSeatRose) {
  struct Case {
    const char* tableBoards;
    const char* seatBoards;
    size_t outlines;
    size_t blue;
  };
  for (const Case& c : {Case{"1", "1", 4, 2}, Case{"3", "1", 8, 6}, Case{"6", "6", 24, 12}}) {
    DesignState state = ComputedDesign({{"ComboBox7", c.tableBoards}, {"ComboBox8", c.seatBoards}});
    RecordingCanvas canvas = Layout(state);
    size_t outlines = 0, blue = 0;
    Rgb colour;
    for (const CanvasOp& op : canvas.ops()) {
      if (op.kind == Kind::pen) colour = op.pen.colour;
      if (op.kind != Kind::polyline) continue;
      ++outlines;
      EXPECT_EQ(op.points.size(), 16u);
      if (colour == kBlue)
        ++blue;
      else
        EXPECT_EQ(colour, kRose);
    }
    EXPECT_EQ(outlines, c.outlines) << c.tableBoards << "/" << c.seatBoards;
    EXPECT_EQ(blue, c.blue) << c.tableBoards << "/" << c.seatBoards;
  }
}

TEST(TableLayout, TitleFromTheSideCountsDrawnAndTheStateTitleDrawn) {
  struct Case {
    const char* sides;
    const char* title;
  };
  for (const Case& c : {Case{"6", "6 Side (Hexagon)  Patio Table"},
                        Case{"8", "8 Side (Octagon)  Patio Table"}, Case{"9", "9 Side Patio Table"},
                        Case{"12", "12 Side Patio Table"}, Case{"18", "15 Side Patio Table"}}) {
    DesignState state = ComputedDesign({{"ComboBox1", c.sides}});
    state.designTitle = LayoutDesignTitle(state.design.sideCount);
    EXPECT_EQ(state.designTitle, c.title);
    RecordingCanvas canvas = Layout(state);
    EXPECT_EQ(TextStarting(canvas, c.title).points, (std::vector<Point>{{40, 28}}));
  }
}

TEST(TableLayout, MoreThanFifteenSidesAreDrawnAsFifteen) {
  const DesignState state = ComputedDesign({{"ComboBox1", "18"}});
  RecordingCanvas canvas = Layout(state);
  EXPECT_EQ(state.design.sideCount, 18);
  const std::vector<Point> ring = OpsOf(canvas, Kind::polyline).back().points;
  EXPECT_EQ(ring[15], ring[0]);
  EXPECT_NE(ring[14], ring[0]);
}

TEST(TableLayout, AViewDrawsTheSameWhateverWasDrawnBeforeIt) {
  // Eighteen sides, drawn as fifteen: the rings as drawn reach another
  // radius than the computed one.
  const DesignState state = ComputedDesign({{"ComboBox1", "18"}});
  const double drawnRadius = LayoutRingRadius(state, kWindow);
  EXPECT_NE(drawnRadius, state.design.layoutCornerRadius);
  RecordingCanvas first;
  DrawLayoutView(state, kWindow, first);
  RecordingCanvas between;
  DrawSupportDetail(state, kWindow, between);
  DrawSeatDetail(state, kWindow, between);
  DrawTableTopDetail(state, kWindow, between);
  DrawGussetDetail(state, kWindow, between);
  RecordingCanvas again;
  DrawLayoutView(state, kWindow, again);
  EXPECT_EQ(first.ops(), again.ops());
  // The section is drawn at the scale of the rings as drawn.
  RecordingCanvas both;
  DrawTableLayout(state, kWindow, both);
  DrawSideSection(state, kWindow, both, drawnRadius);
  EXPECT_EQ(first.ops(), both.ops());
}

TEST(TableLayout, DesignIdentityNumbersOnlyACustomDesign) {
  int asked = 0;
  const auto number = [&asked] {
    ++asked;
    return 4242LL;
  };
  EXPECT_EQ(LayoutDesignId("Custom Design Patio Table", number), "Custom Design Patio Table 4242");
  EXPECT_EQ(asked, 1);
  for (const char* status : {"Support Detail", "Pentagon Childrens Table", "Table Layout"}) {
    EXPECT_EQ(LayoutDesignId(status, number), status);
    EXPECT_EQ(asked, 1);
  }
}

TEST(TableLayout, FrameBoxTitleAreasAndSpecificationBlockPlaces) {
  DesignState state;
  state.imperialUnits = true;
  PanelTexts panel;
  ApplyTexts(panel, PresetPanelTexts(kOctagonAdultPreset));
  ComputeDesign(state, panel, 1000, 700);
  RecordingCanvas canvas = Layout(state);
  std::vector<CanvasOp> rects = OpsOf(canvas, Kind::rectangle);
  ASSERT_EQ(rects.size(), 2u);
  EXPECT_EQ(rects[0].points, (std::vector<Point>{{10, 10}, {990, 674}}));
  EXPECT_EQ(rects[1].points, (std::vector<Point>{{600, 346}, {990, 674}}));
  EXPECT_EQ(canvas.ops()[1].pen, (Pen{kBlack, 3, PenStyle::solid}));
  EXPECT_EQ(canvas.ops()[2].pen, (Pen{kBlue, 3, PenStyle::solid}));

  CanvasOp areas = TextStarting(canvas, "Total Area: ");
  EXPECT_EQ(areas.text, "Total Area: 29.0 ft.\u00B2         Table Area: 12.7 ft.\u00B2");
  EXPECT_EQ(areas.points, (std::vector<Point>{{40, 616}}));
  // Nine lines, 35 pixels apart, from (635, 351), in 11 points.
  EXPECT_EQ(TextStarting(canvas, "Table Height:    ").points, (std::vector<Point>{{635, 351}}));
  CanvasOp decking = TextStarting(canvas, "Seat Decking:    ");
  EXPECT_EQ(decking.text, "Seat Decking:    1  --  2 X 8");
  EXPECT_EQ(decking.points, (std::vector<Point>{{635, 456}}));
  EXPECT_EQ(TextStarting(canvas, "Leg Size:    ").points, (std::vector<Point>{{635, 631}}));
  EXPECT_EQ(TextStarting(canvas, "Table Support Size:  ").text, "Table Support Size:  2 X 3");

  state.imperialUnits = false;
  RecordingCanvas metric = Layout(state);
  EXPECT_EQ(TextStarting(metric, "Total Area: ").text,
            "Total Area: 2.69 m\u00B2         Table Area: 1.18 m\u00B2");
  EXPECT_EQ(TextStarting(metric, "Seat Height:    ").text, "Seat Height:    445 mm ");
}

TEST(SideSection, MembersInTheirColoursDrawnAfterTheLayoutAtItsScale) {
  DesignState state = ComputedDesign({{"ComboBox7", "3"}, {"ComboBox8", "2"}});
  DrawingState layoutLeft;
  RecordingCanvas layout = Layout(state, kWindow, &layoutLeft);
  const double scale = layoutLeft.drawScale;
  const double drawnRadius = LayoutRingRadius(state, kWindow);
  RecordingCanvas canvas;
  const DrawingState section = DrawSideSection(state, kWindow, canvas, drawnRadius);
  // The scale again, from the outer ring radius the plan reached.
  EXPECT_NEAR(section.drawScale, scale, scale * 1e-4);
  EXPECT_DOUBLE_EQ(section.drawScale, 1000 / drawnRadius / 3.8);
  EXPECT_EQ(section.cursorX, 650);
  EXPECT_EQ(section.cursorY, 0.09 * 700);

  // Rectangles and ellipses in the pen colour current when they are drawn.
  std::vector<std::pair<Kind, Rgb>> shapes;
  Rgb colour;
  for (const CanvasOp& op : canvas.ops()) {
    if (op.kind == Kind::pen) colour = op.pen.colour;
    if (op.kind == Kind::rectangle || op.kind == Kind::ellipse)
      shapes.emplace_back(op.kind, colour);
  }
  const std::vector<std::pair<Kind, Rgb>> expected = {
      {Kind::rectangle, kGreen},   {Kind::rectangle, kGreen},   {Kind::rectangle, kGreen},
      {Kind::rectangle, kGreen},   {Kind::rectangle, kGreen},   {Kind::rectangle, kCrimson},
      {Kind::rectangle, kCrimson}, {Kind::rectangle, kCrimson}, {Kind::ellipse, kRed},
      {Kind::ellipse, kRed}};
  EXPECT_EQ(shapes, expected);
  EXPECT_EQ(canvas.pen(), (Pen{kGreen, 1, PenStyle::solid}));

  // The deck thickness texts at half the width, 35 pixels step above Y0 = 63.
  EXPECT_EQ(TextStarting(canvas, "Table Deck Thickness:  ").points,
            (std::vector<Point>{{500, 26}}));
  // The gusset under the table supports spans its diameter about the centre
  // line and is half an inch thick plus half a pixel.
  const CanvasOp gusset = OpsOf(canvas, Kind::rectangle)[5];
  EXPECT_NEAR(gusset.points[1].x - gusset.points[0].x, 2 * state.design.gussetOuterRadius * scale,
              1);
  EXPECT_NEAR(gusset.points[1].y - gusset.points[0].y, scale / 24 + 0.5, 1);
  for (const char* prefix : {"Support Thickness :  ", "Leg Angle:   ", "Deck Angle:  ",
                             "DeckGaps:    ", "LegSetBack:  "})
    EXPECT_EQ(TextStarting(canvas, prefix).points.size(), 1u) << prefix;
  EXPECT_EQ(TextStarting(canvas, "Deck Angle:  ").text, "Deck Angle:  22.5\u00B0");
}

}  // namespace
}  // namespace tavolux
