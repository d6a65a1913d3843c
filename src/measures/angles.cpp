#include "measures/angles.h"

#include <cmath>
#include <numbers>

namespace tavolux {

float ArcTanDeg(float y) {
  return static_cast<float>(std::atan(static_cast<double>(y)) * 180.0 / std::numbers::pi);
}

float CosDeg(float x) {
  return static_cast<float>(std::cos(std::numbers::pi * static_cast<double>(x) / 180.0));
}

float SinDeg(float x) {
  return static_cast<float>(std::sin(std::numbers::pi * static_cast<double>(x) / 180.0));
}

CosTan CosTanDeg(float x) {
  const float cosine = CosDeg(x);
  const float sine = SinDeg(x);
  return {cosine, static_cast<float>(static_cast<double>(sine) / static_cast<double>(cosine))};
}

float TanDeg(float x) { return CosTanDeg(x).tan; }

}  // namespace tavolux
