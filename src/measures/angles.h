#pragma once
// Degree trigonometry in single precision: every trigonometric value of a
// design passes through these functions, and their precision is part of
// the results.

namespace tavolux {

// atan(y) in degrees, in -90..90; the ratio is taken in single precision.
float ArcTanDeg(float y);
// cos and sin of an angle in degrees, rounded to single precision.
float CosDeg(float x);
float SinDeg(float x);
// SinDeg(x) / CosDeg(x), each already single precision, the quotient rounded
// again (not the rounded true tangent).
float TanDeg(float x);

// CosDeg(x) and TanDeg(x) together, from one evaluation of the sine and cosine.
struct CosTan {
  float cos;
  float tan;
};
CosTan CosTanDeg(float x);

}  // namespace tavolux
