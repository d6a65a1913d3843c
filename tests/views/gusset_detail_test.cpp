// The gusset detail view, on a recording canvas.
#include <gtest/gtest.h>

#include "view_fixture.h"
#include "measures/convert.h"
#include "views/gusset_detail.h"

namespace tavolux {
namespace {

using testing::ComputedDesign;
using testing::OpsOf;
using Kind = CanvasOp::Kind;

TEST(GussetDetail, PlateRadiusDependsOnTheTableBoardCountOnly) {
  struct Case {
    const char* boards;
    int radius;  // trunc(CH / (1.5 n)) with CH = 600
  };
  for (const Case& c : {Case{"1", 400}, Case{"3", 133}, Case{"6", 66}}) {
    DesignState state = ComputedDesign({{"ComboBox7", c.boards}});
    RecordingCanvas canvas;
    DrawGussetDetail(state, {1000, 600, 19}, canvas);
    std::vector<CanvasOp> polygons = OpsOf(canvas, Kind::polyline);
    ASSERT_EQ(polygons.size(), 4u);
    const Point centre{250, 210};
    EXPECT_EQ(polygons[0].points[0], (Point{250, 211}));  // the centre mark
    EXPECT_EQ(polygons[1].points[0], (Point{centre.x, centre.y + c.radius})) << c.boards;
  }
}

TEST(GussetDetail, BoltCirclesDottedRedThenPenBackToSolidBlue) {
  DesignState state = ComputedDesign();
  RecordingCanvas canvas;
  DrawGussetDetail(state, {1000, 600, 19}, canvas);
  std::vector<Pen> pens;
  Pen pen;
  for (const CanvasOp& op : canvas.ops()) {
    if (op.kind == Kind::pen) pen = op.pen;
    if (op.kind == Kind::polyline) pens.push_back(pen);
  }
  const Pen blue{kBlue, 1, PenStyle::solid}, dotted{kRed, 1, PenStyle::dot};
  EXPECT_EQ(pens, (std::vector<Pen>{blue, blue, dotted, dotted}));
  EXPECT_EQ(canvas.pen(), blue);
  EXPECT_EQ(canvas.font().size, 12);
}

TEST(GussetDetail, TextColumnRowsFromCursorByStripHeight) {
  DesignState state = ComputedDesign({{"ComboBox1", "6"}});
  RecordingCanvas canvas;
  DrawGussetDetail(state, {1000, 600, 19}, canvas);
  std::vector<CanvasOp> texts = OpsOf(canvas, Kind::text);
  ASSERT_EQ(texts.size(), 8u);
  EXPECT_EQ(texts[0].text, "  Gusset Detail");
  EXPECT_EQ(texts[0].points[0], (Point{65, 18}));
  EXPECT_EQ(texts[1].text, "Three Gusset plates are required");
  EXPECT_EQ(texts[1].points[0], (Point{500, 78}));
  EXPECT_EQ(texts[7].points[0], (Point{500, 318}));
  // For six sides a point-to-point distance equals its radius (sin 30° = 0.5).
  const std::string radius = FormatLength(static_cast<float>(state.design.gussetOuterRadius), true);
  EXPECT_EQ(texts[2].text, "Gusset Outer Radius: " + radius);
  EXPECT_EQ(texts[5].text, "Gusset Outer Point to Point: " + radius);
}

TEST(GussetDetail, TriangleHasACornerBelowAndAFlatSideOnTop) {
  DesignState state = ComputedDesign({{"ComboBox1", "3"}});
  RecordingCanvas canvas;
  DrawGussetDetail(state, {1000, 600, 19}, canvas);
  const std::vector<Point> plate = OpsOf(canvas, Kind::polyline)[1].points;
  EXPECT_EQ(plate[0].x, 250);
  EXPECT_GT(plate[0].y, 210);
  EXPECT_NEAR(plate[1].y, plate[2].y, 1);
  EXPECT_LT(plate[1].y, 210);
  for (size_t k = 3; k < 16; ++k) EXPECT_EQ(plate[k], plate[0]);
}

}  // namespace
}  // namespace tavolux
