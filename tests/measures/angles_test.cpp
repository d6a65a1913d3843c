#include <gtest/gtest.h>

#include <cmath>

#include "measures/angles.h"
#include "measures/convert.h"

using namespace tavolux;

TEST(Angles, SinglePrecisionValues) {
  struct Case {
    const char* what;
    float value;
    double expected;
  };
  const Case cases[] = {
      {"cos 22.5", CosDeg(22.5f), 0.9238795042037964},
      {"sin 22.5", SinDeg(22.5f), 0.3826834261417389},
      {"tan 22.5", TanDeg(22.5f), 0.4142135679721832},
      {"tan 36", TanDeg(36.0f), 0.7265425324440002},
      {"tan 12", TanDeg(12.0f), 0.21255655586719513},
      {"cos 60", CosDeg(60.0f), 0.5},
      {"sin 30", SinDeg(30.0f), 0.5},
      // The quotient of the rounded sine and cosine, not the rounded tangent.
      {"tan 180/7", TanDeg(static_cast<float>(180.0 / 7)), 0.4815746247768402},
      {"atan 1", ArcTanDeg(1.0f), 45.0},
      {"atan 0.5", ArcTanDeg(0.5f), 26.565052032470703},
      {"sq ft to sq m", SquareFeetToSquareMetres(32.3592f), 3.0061697959899902},
  };
  for (const Case& c : cases) EXPECT_EQ(static_cast<double>(c.value), c.expected) << c.what;
}

TEST(Angles, RightAngleTangentIsLargeButFinite) {
  float t = TanDeg(90.0f);
  EXPECT_TRUE(std::isfinite(t));
  EXPECT_GT(std::fabs(t), 1e6f);
  EXPECT_EQ(ArcTanDeg(1e30f), 90.0f);
}

TEST(Angles, CosineTakenWithTheTangentEqualsTheCosineAlone) {
  // The one sine-cosine evaluation must give the cosine of its own: every
  // deck angle of 1 to 100 sides, and leg angles across -90..90.
  for (int sides = 1; sides <= 100; ++sides) {
    const float x = static_cast<float>(180.0 / sides);
    EXPECT_EQ(CosTanDeg(x).cos, CosDeg(x)) << sides;
  }
  for (float x = -90.0f; x <= 90.0f; x += 0.0137f) EXPECT_EQ(CosTanDeg(x).cos, CosDeg(x)) << x;
}
