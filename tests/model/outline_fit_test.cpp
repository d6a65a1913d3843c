#include "model/outline_fit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace tavolux;

namespace {

PlanePoint Carried(const OutlineFit& fit, PlanePoint p) {
  return {fit.origin.x + p.x * fit.xAxis.x + p.y * fit.yAxis.x,
          fit.origin.y + p.x * fit.xAxis.y + p.y * fit.yAxis.y};
}

// The outline turned by `degrees`, moved, optionally turned over, and listed
// from its third corner.
std::vector<PlanePoint> Moved(const std::vector<PlanePoint>& outline, double degrees,
                              bool turnedOver) {
  const double a = degrees * M_PI / 180;
  std::vector<PlanePoint> moved;
  for (size_t i = 0; i < outline.size(); ++i) {
    PlanePoint p = outline[(i + 2) % outline.size()];
    if (turnedOver) p.y = -p.y;
    moved.push_back(
        {3 + p.x * std::cos(a) - p.y * std::sin(a), -7 + p.x * std::sin(a) + p.y * std::cos(a)});
  }
  return moved;
}

// No two corners alike, so that only one fit carries it onto a moved copy.
const std::vector<PlanePoint> kTrapezoid = {{0, 0}, {20, 0}, {16, 7.25}, {3, 7.25}};

}  // namespace

TEST(FitOutline, FindsTurnedMovedAndTurnedOverPlaces) {
  for (bool turnedOver : {false, true}) {
    for (double degrees : {0.0, 30.0, 180.0, 271.5}) {
      const std::vector<PlanePoint> target = Moved(kTrapezoid, degrees, turnedOver);
      const OutlineFit fit = FitOutline(kTrapezoid, target);
      EXPECT_LT(fit.residual, 1e-9) << degrees << (turnedOver ? " turned over" : "");
      const PlanePoint first = Carried(fit, kTrapezoid[2]);
      EXPECT_NEAR(first.x, target[0].x, 1e-9);
      EXPECT_NEAR(first.y, target[0].y, 1e-9);
      const double handedness = fit.xAxis.x * fit.yAxis.y - fit.xAxis.y * fit.yAxis.x;
      EXPECT_NEAR(handedness, turnedOver ? -1 : 1, 1e-12);
    }
  }
}

TEST(FitOutline, ReportsHowFarAShapeMisses) {
  // One corner 0.5 out: the best fit shares the miss among the corners.
  std::vector<PlanePoint> longer = kTrapezoid;
  longer[1].x += 0.5;
  const double residual = FitOutline(kTrapezoid, longer).residual;
  EXPECT_GT(residual, 0.1);
  EXPECT_LT(residual, 0.5);
  EXPECT_EQ(FitOutline(kTrapezoid, {{0, 0}, {1, 0}, {0, 1}}).residual,
            std::numeric_limits<double>::infinity());
}
