// The support detail view, on a recording canvas.
#include <gtest/gtest.h>

#include "view_fixture.h"
#include "measures/convert.h"
#include "views/support_detail.h"

namespace tavolux {
namespace {

using testing::ComputedDesign;
using testing::OpsOf;
using testing::TextStarting;
using Kind = CanvasOp::Kind;

// The corners of each closed outline: a move-to followed by four line-tos
// back to the start.
std::vector<std::vector<Point>> Outlines(const RecordingCanvas& canvas) {
  std::vector<std::vector<Point>> outlines;
  const auto& ops = canvas.ops();
  for (size_t i = 0; i + 4 < ops.size(); ++i) {
    if (ops[i].kind != Kind::moveTo) continue;
    bool closed = true;
    for (size_t k = 1; k <= 4; ++k) closed = closed && ops[i + k].kind == Kind::lineTo;
    if (!closed || ops[i + 4].points[0] != ops[i].points[0]) continue;
    std::vector<Point> corners;
    for (size_t k = 0; k < 4; ++k) corners.push_back(ops[i + k].points[0]);
    outlines.push_back(corners);
  }
  return outlines;
}

TEST(SupportDetail, ScaleDependsOnTheHeightAndTheThreeWidthsOnly) {
  // Widths 2.5, 3.5 and 3.5 inches (the default 2 X 3, 2 X 4, 2 X 4).
  for (const char* sides : {"4", "8", "12"}) {
    DesignState state = ComputedDesign({{"ComboBox1", sides}, {"Edit3", "3"}});
    RecordingCanvas canvas;
    const DrawingState left = DrawSupportDetail(state, {1000, 700, 19}, canvas);
    EXPECT_NEAR(left.drawScale, 116.447, 0.0005) << sides;
    EXPECT_EQ(left.cursorX, 100);
  }
}

TEST(SupportDetail, LengthTextsStartAtTheSameIndentFromX0) {
  DesignState state = ComputedDesign();
  RecordingCanvas canvas;
  DrawSupportDetail(state, {1000, 700, 19}, canvas);
  // X0 + 0.1875 S = 100 + 21.83.
  for (double feet : {state.design.tableSupportLength, state.design.seatSupportLength,
                      state.design.legLength}) {
    std::string text = FormatLength(static_cast<float>(feet), true);
    std::vector<int> xs;
    for (const CanvasOp& op : OpsOf(canvas, Kind::text))
      if (op.text == text) xs.push_back(op.points[0].x);
    EXPECT_EQ(xs, std::vector<int>{122}) << text;
  }
  EXPECT_EQ(TextStarting(canvas, "  Support Detail").points, (std::vector<Point>{{105, 30}}));
  EXPECT_EQ(TextStarting(canvas, " A ").points[0].x, 75);
  EXPECT_EQ(TextStarting(canvas, " B ").points[0].x, 75);
  const std::string angle = AngleText(state.design.legAngle) + kDegreeSign + " ( ";
  EXPECT_EQ(TextStarting(canvas, angle).text, angle + "2 X 3 )  Table Support ");
  EXPECT_EQ(TextStarting(canvas, "1  1/2\"   (A = ").points.size(), 1u);
}

TEST(SupportDetail, SupportsHaveASquareLeftEndAndTheLegIsAParallelogram) {
  DesignState state = ComputedDesign();
  RecordingCanvas canvas;
  DrawSupportDetail(state, {1000, 700, 19}, canvas);
  std::vector<std::vector<Point>> outlines = Outlines(canvas);
  ASSERT_EQ(outlines.size(), 3u);
  for (size_t i = 0; i < 2; ++i) {
    const auto& p = outlines[i];  // top-left, top-right, bottom-right, bottom-left
    EXPECT_EQ(p[0].x, 100);
    EXPECT_EQ(p[3].x, 100);
    EXPECT_GT(p[1].x, p[2].x) << "top edge longer";
  }
  const auto& leg = outlines[2];
  EXPECT_EQ(leg[0].x, 100);
  EXPECT_GT(leg[3].x, leg[0].x);
  EXPECT_NEAR(leg[2].x - leg[1].x, leg[3].x - leg[0].x, 1);
  EXPECT_EQ(OpsOf(canvas, Kind::ellipse).size(), 4u);
}

TEST(SupportDetail, FrameCornerIsRoundedNotTruncated) {
  DesignState state = ComputedDesign();
  RecordingCanvas canvas;
  DrawSupportDetail(state, {1001, 701, 19}, canvas);
  EXPECT_EQ(OpsOf(canvas, Kind::rectangle)[0].points,
            (std::vector<Point>{{10, 10}, {991, 675}}));
}

}  // namespace
}  // namespace tavolux
