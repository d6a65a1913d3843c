// The seat and table-top detail views, on a recording canvas.
#include <gtest/gtest.h>

#include "view_fixture.h"
#include "measures/convert.h"
#include "views/deck_board_detail.h"

namespace tavolux {
namespace {

using testing::ComputedDesign;
using testing::FontSizes;
using testing::OpsOf;
using testing::TextStarting;
using Kind = CanvasOp::Kind;

size_t Rows(const RecordingCanvas& canvas) {
  size_t rows = 0;
  for (const CanvasOp& op : OpsOf(canvas, Kind::text)) rows += op.text == " A ";
  return rows;
}

TEST(SeatDetail, ScaleStripAndFontForOneToSixBoards) {
  struct Case {
    const char* boards;
    double scale;   // CH / k before the width limit
    double strip;   // CH / k
    int fontSize;
  };
  const double ch = 700;
  // A wide window keeps the width limit out of the way.
  for (const Case& c : {Case{"1", ch / 4, ch / 6.75, 12}, Case{"2", ch / 8, ch / 13.5, 12},
                        Case{"3", ch / 6.75, ch / 20.25, 12}, Case{"4", ch / 9, ch / 27, 22},
                        Case{"6", ch / 13.5, ch / 40.5, 14}}) {
    DesignState state = ComputedDesign({{"ComboBox8", c.boards}});
    RecordingCanvas canvas;
    const DrawingState left = DrawSeatDetail(state, {20000, 700, 19}, canvas);
    EXPECT_NEAR(left.drawScale, c.scale, 1e-9) << c.boards;
    EXPECT_NEAR(left.stripHeight, c.strip, 1e-9) << c.boards;
    EXPECT_EQ(FontSizes(canvas), (std::vector<int>{8, 16, c.fontSize})) << c.boards;
    EXPECT_EQ(Rows(canvas), static_cast<size_t>(std::stoi(c.boards)));
  }
}

TEST(SeatDetail, LongestBoardIsDrawnAtMostHalfTheClientWidth) {
  DesignState state = ComputedDesign({{"ComboBox8", "1"}});
  RecordingCanvas canvas;
  const DrawingState left = DrawSeatDetail(state, {800, 700, 19}, canvas);
  ASSERT_GT(2 * state.design.seatOuterSide * 700 / 4, 800);
  EXPECT_DOUBLE_EQ(left.drawScale, 800 / state.design.seatOuterSide / 2);
  // The long side's ticks: from 0.1 CW to 0.1 CW + CW / 2.
  std::vector<CanvasOp> moves = OpsOf(canvas, Kind::moveTo);
  EXPECT_EQ(moves[0].points[0].x, 80);
  EXPECT_NEAR(moves[1].points[0].x, 80 + 400, 1);
}

TEST(TableTopDetail, IsNeverScaledDownToTheWidth) {
  DesignState state = ComputedDesign({{"ComboBox7", "1"}, {"Edit16", "11.25"}});
  RecordingCanvas canvas;
  const DrawingState left = DrawTableTopDetail(state, {200, 700, 19}, canvas);
  EXPECT_DOUBLE_EQ(left.drawScale, 700 / 2.25);
  EXPECT_GT(OpsOf(canvas, Kind::moveTo)[1].points[0].x, 200);
}

TEST(TableTopDetail, WithoutCentreHoleTheInnermostBoardIsATriangle) {
  DesignState state = ComputedDesign({{"Edit1", "0"}, {"Edit2", "0"}});
  RecordingCanvas canvas;
  DrawTableTopDetail(state, {1000, 700, 19}, canvas);
  ASSERT_EQ(Rows(canvas), 3u);
  EXPECT_EQ(TextStarting(canvas, "  Table Detail").points, (std::vector<Point>{{65, 28}}));
  // The last board outline: move-to, then the long side, the two short-side
  // ends, and back.  The short side's ends meet within a pixel.
  const auto& ops = canvas.ops();
  size_t last = 0;
  for (size_t i = 0; i + 4 < ops.size(); ++i)
    if (ops[i].kind == Kind::moveTo && ops[i + 1].kind == Kind::lineTo &&
        ops[i + 2].kind == Kind::lineTo && ops[i + 3].kind == Kind::lineTo &&
        ops[i + 4].kind == Kind::lineTo)
      last = i;
  ASSERT_GT(last, 0u);
  EXPECT_LE(std::abs(ops[last + 2].points[0].x - ops[last + 3].points[0].x), 1);
  for (const CanvasOp& op : OpsOf(canvas, Kind::text)) {
    if (op.text.find("(B = ") != std::string::npos) {
      EXPECT_EQ(op.text.rfind("3 \"   (B = ", 0), 0u);
    }
  }
  EXPECT_EQ(TextStarting(canvas, "3 \"   (B = 0' )").kind, Kind::text);
}

TEST(TableTopDetail, RowTextsAndPlaces) {
  DesignState state = ComputedDesign();
  RecordingCanvas canvas;
  DrawTableTopDetail(state, {1000, 700, 19}, canvas);
  // 7 1/4-inch boards at 22.5 degrees: the end offset is about 3 inches.
  CanvasOp first = TextStarting(canvas, "(A = ");
  EXPECT_EQ(first.text, "(A = " + FormatLength(static_cast<float>(state.design.tableOuterSide), true) + ")");
  EXPECT_EQ(TextStarting(canvas, "22.5\u00B0 ( 2 X 8 )  Decking ").points.size(), 1u);
  EXPECT_EQ(OpsOf(canvas, Kind::text)[1].points[0], (Point{75, 84}));  // " A " at (0.1 CW - 25, 0.12 CH)
}

}  // namespace
}  // namespace tavolux
