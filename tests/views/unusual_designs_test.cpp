// Views drawn from records a design never produces: before any design, with
// no boards, a negative or enormous board count, a gusset radius of 0.  They
// draw what can be drawn and finish.
#include <gtest/gtest.h>

#include <functional>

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
using Kind = CanvasOp::Kind;

const ViewMetrics kWindow{1000, 700, 19};

using View = std::function<void(DesignState&, Canvas&)>;
const std::vector<std::pair<const char*, View>> kDetailViews = {
    {"support", [](DesignState& s, Canvas& c) { DrawSupportDetail(s, kWindow, c); }},
    {"seat", [](DesignState& s, Canvas& c) { DrawSeatDetail(s, kWindow, c); }},
    {"tabletop", [](DesignState& s, Canvas& c) { DrawTableTopDetail(s, kWindow, c); }},
    {"gusset", [](DesignState& s, Canvas& c) { DrawGussetDetail(s, kWindow, c); }},
};

// Every coordinate lies within a few window sizes of the image.
void ExpectSaneCoordinates(const RecordingCanvas& canvas, const char* view) {
  for (const CanvasOp& op : canvas.ops())
    for (const Point& p : op.points) {
      EXPECT_LT(std::abs(p.x), 100000) << view;
      EXPECT_LT(std::abs(p.y), 100000) << view;
    }
}

TEST(UnusualDesigns, DetailViewsBeforeAnyDesignDrawFrameAndTitle) {
  for (const auto& [name, draw] : kDetailViews) {
    DesignState state;
    RecordingCanvas canvas;
    draw(state, canvas);
    ExpectSaneCoordinates(canvas, name);
    ASSERT_FALSE(OpsOf(canvas, Kind::rectangle).empty()) << name;
    EXPECT_EQ(OpsOf(canvas, Kind::rectangle)[0].points[0], (Point{10, 10})) << name;
    EXPECT_FALSE(OpsOf(canvas, Kind::text).empty()) << name;
  }
}

TEST(UnusualDesigns, NoOrNegativeBoardsDrawNoRowsAndNoPlate) {
  for (int boards : {0, -3}) {
    DesignState state = ComputedDesign();
    state.design.tableDeckCount = boards;
    state.design.seatDeckCount = boards;
    for (const auto& [name, draw] : kDetailViews) {
      RecordingCanvas canvas;
      draw(state, canvas);
      ExpectSaneCoordinates(canvas, name);
      if (std::string(name) == "seat" || std::string(name) == "tabletop") {
        EXPECT_EQ(OpsOf(canvas, Kind::text).size(), 1u) << name;  // the title
        EXPECT_TRUE(OpsOf(canvas, Kind::lineTo).empty()) << name;
      }
      if (std::string(name) == "gusset") {
        EXPECT_TRUE(OpsOf(canvas, Kind::polyline).empty());
        EXPECT_EQ(OpsOf(canvas, Kind::text).size(), 8u);
      }
    }
    RecordingCanvas layout;
    DrawLayoutView(state, kWindow, layout);
    // The centre hole and the seat ring's inner edge.
    EXPECT_EQ(OpsOf(layout, Kind::polyline).size(), 2u);
  }
}

TEST(UnusualDesigns, GussetRadiusZeroDrawsTextsWithoutPolygons) {
  DesignState state = ComputedDesign();
  state.design.gussetOuterRadius = 0;
  RecordingCanvas canvas;
  const DrawingState left = DrawGussetDetail(state, kWindow, canvas);
  EXPECT_TRUE(OpsOf(canvas, Kind::polyline).empty());
  EXPECT_EQ(OpsOf(canvas, Kind::text).size(), 8u);
  EXPECT_EQ(left.drawScale, 0);
}

TEST(UnusualDesigns, AnEnormousBoardCountDrawsAThousandRowsAndStops) {
  DesignState state = ComputedDesign();
  state.design.seatDeckCount = 2000000000;
  RecordingCanvas canvas;
  DrawSeatDetail(state, kWindow, canvas);
  size_t rows = 0;
  for (const CanvasOp& op : OpsOf(canvas, Kind::text)) rows += op.text == " A ";
  EXPECT_EQ(rows, static_cast<size_t>(kMaxDrawnBoards));
}

TEST(UnusualDesigns, SideCountsBelowThreeDrawNoRingsButTheRest) {
  DesignState state = ComputedDesign();
  state.design.sideCount = 0;
  RecordingCanvas canvas;
  DrawTableLayout(state, kWindow, canvas);
  EXPECT_TRUE(OpsOf(canvas, Kind::polyline).empty());
  EXPECT_EQ(LayoutDesignTitle(state.design.sideCount), "0 Side Patio Table");
  RecordingCanvas gusset;
  DrawGussetDetail(state, kWindow, gusset);
  EXPECT_TRUE(OpsOf(gusset, Kind::polyline).empty());
}

}  // namespace
}  // namespace tavolux
