// Pixel conversion, the drawing number model, the view frame and the
// regular polygon points.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

#include "canvas/recording_canvas.h"
#include "drawing/conventions.h"

namespace tavolux {
namespace {

TEST(PixelConversion, TruncatesTowardZeroAndRoundsHalvesToEven) {
  struct Case {
    double v;
    int truncated, rounded;
  };
  const double nan = std::numeric_limits<double>::quiet_NaN();
  for (const Case& c : {Case{2.7, 2, 3}, Case{-2.7, -2, -3}, Case{2.5, 2, 2}, Case{3.5, 3, 4},
                        Case{-2.5, -2, -2}, Case{-3.7, -3, -4}, Case{0.49999, 0, 0},
                        Case{1e300, INT_MAX, INT_MAX}, Case{-1e300, INT_MIN, INT_MIN},
                        Case{nan, 0, 0}}) {
    EXPECT_EQ(Truncated(c.v), c.truncated) << c.v;
    EXPECT_EQ(Rounded(c.v), c.rounded) << c.v;
  }
  EXPECT_EQ(Truncated(std::numeric_limits<double>::infinity()), INT_MAX);
}

TEST(DrawingNumbers, FixedOperandsRoundSumsProductsAndSomeQuotients) {
  // A sum with a fixed operand is rounded to 0.0001 (ties to even) ...
  EXPECT_EQ((Fixed(1.0) + 0.00015).value(), 1.0002);
  EXPECT_TRUE((Fixed(1.0) + 0.00015).fixed());
  EXPECT_EQ((0.00005 + Fixed(0.0)).value(), 0.0);
  // ... a product too, and the result stays fixed in later sums.
  DrawNum y = Fixed(1.25) * 10.00003;
  EXPECT_EQ(y.value(), 12.5);
  EXPECT_EQ((y + 0.00004).value(), 12.5);
  // A plain sum is one double operation.
  EXPECT_EQ((DrawNum(1.0) + 0.00015).value(), 1.0 + 0.00015);
  EXPECT_FALSE((DrawNum(1.0) + 0.00015).fixed());
  // Quotients: fixed over plain rounds; plain over fixed and fixed over fixed do not.
  EXPECT_EQ((Fixed(1.0) / 3.0).value(), 0.3333);
  EXPECT_EQ((DrawNum(1.0) / Fixed(3.0)).value(), 1.0 / 3.0);
  EXPECT_EQ((Fixed(1.0) / Fixed(3.0)).value(), 1.0 / 3.0);
}

TEST(DrawingNumbers, NeverFailOnValuesTheFixedRoundingCannotHold) {
  EXPECT_EQ((Fixed(1e300) * 10.0).value(), 1e301);
  EXPECT_TRUE(std::isinf((Fixed(1.0) / 0.0).value()));
  EXPECT_TRUE(std::isnan((Fixed(0.0) / 0.0).value()));
  EXPECT_EQ(Truncated(Fixed(0.0) / 0.0), 0);
}

TEST(ViewFrame, FarCornerByEitherConversion) {
  const ViewMetrics m{1000, 700, 19};
  EXPECT_EQ(ViewFrameFarCorner(m, PixelRule::truncated), (Point{990, 674}));
  EXPECT_EQ(ViewFrameFarCorner(m, PixelRule::rounded), (Point{990, 674}));
  // 0.99 * 1001 = 990.99 and 0.99 * 701 - 19 = 674.99: the two conversions part.
  EXPECT_EQ(ViewFrameFarCorner({1001, 701, 19}, PixelRule::truncated), (Point{990, 674}));
  EXPECT_EQ(ViewFrameFarCorner({1001, 701, 19}, PixelRule::rounded), (Point{991, 675}));
  RecordingCanvas canvas;
  DrawViewFrame(canvas, m, PixelRule::truncated);
  ASSERT_EQ(canvas.ops().size(), 4u);
  EXPECT_EQ(canvas.ops()[0].pen.width, 3);
  EXPECT_EQ(canvas.ops()[1].pen.colour, kBlue);
  EXPECT_EQ(canvas.ops()[2].points, (std::vector<Point>{{10, 10}, {990, 674}}));
  EXPECT_EQ(canvas.ops()[3].pen, (Pen{kBlue, 1, PenStyle::solid}));
}

TEST(RegularPolygon, SquareStandsOnACornerAndRunsCounterClockwise) {
  std::vector<Point> p = RegularPolygonPoints(4, {100, 200}, 50);
  ASSERT_EQ(p.size(), 16u);
  EXPECT_EQ(p[0], (Point{100, 250}));  // below
  EXPECT_EQ(p[1], (Point{150, 200}));  // right
  EXPECT_EQ(p[2], (Point{100, 150}));  // above
  EXPECT_EQ(p[3], (Point{50, 200}));   // left
  for (size_t k = 4; k < 16; ++k) EXPECT_EQ(p[k], p[0]) << k;
}

TEST(RegularPolygon, PointCountsForThreeAndFifteenSides) {
  std::vector<Point> triangle = RegularPolygonPoints(3, {0, 0}, 100);
  ASSERT_EQ(triangle.size(), 16u);
  // cos 120° is a hair above -0.5 and cos 240° a hair below it.
  EXPECT_EQ(triangle[1], (Point{86, -49}));
  EXPECT_EQ(triangle[2], (Point{-86, -50}));
  for (size_t k = 3; k < 16; ++k) EXPECT_EQ(triangle[k], triangle[0]) << k;

  std::vector<Point> fifteen = RegularPolygonPoints(15, {0, 0}, 100);
  ASSERT_EQ(fifteen.size(), 16u);
  EXPECT_EQ(fifteen[15], fifteen[0]);
  for (size_t k = 1; k < 15; ++k) EXPECT_NE(fifteen[k], fifteen[0]) << k;
  EXPECT_EQ(RegularPolygonPoints(20, {0, 0}, 100), fifteen);
  EXPECT_TRUE(RegularPolygonPoints(0, {0, 0}, 100).empty());
  EXPECT_TRUE(RegularPolygonPoints(-3, {0, 0}, 100).empty());
}

TEST(RegularPolygon, CentreAndOffsetAreTruncatedApart) {
  // An offset of -3.7 pixels moves the vertex 3 pixels, not 4.
  std::vector<Point> p = RegularPolygonPoints(4, {10, 10}, 3.7f);
  EXPECT_EQ(p[0], (Point{10, 13}));
  EXPECT_EQ(p[2], (Point{10, 7}));
  EXPECT_EQ(p[3], (Point{7, 10}));
}

TEST(AngleTexts, ThreeSignificantDigitsOneDecimal) {
  EXPECT_EQ(AngleText(22.5), "22.5");
  EXPECT_EQ(AngleText(60.0), "60.0");
  EXPECT_EQ(AngleText(25.714285714), "25.7");
  EXPECT_EQ(AngleText(29.454561233520508), "29.5");
}

}  // namespace
}  // namespace tavolux
