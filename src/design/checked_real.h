#pragma once
// Checked real arithmetic for the design formulas: each operation is one IEEE
// double operation, and a failure raises the message the user sees
// (division by zero, overflow, invalid operation) at the step it happens.
#include <cstdint>

namespace tavolux {

class Real {
 public:
  constexpr Real(double v) : v_(v) {}  // NOLINT: formulas mix Real and plain numbers
  constexpr Real(int v) : v_(v) {}     // NOLINT
  constexpr double value() const { return v_; }

  friend Real operator+(Real a, Real b);
  friend Real operator-(Real a, Real b);
  friend Real operator*(Real a, Real b);
  friend Real operator/(Real a, Real b);
  friend Real operator-(Real a) { return Real(-a.v_); }

 private:
  double v_;
};

// A value rounded to the nearest multiple of 0.0001, ties to even; outside a
// signed 64-bit count of ten-thousandths it is an invalid operation.
double q(Real x);
// A value rounded to single precision; beyond its range it is an overflow.
float s(Real x);
// A value cut toward zero to a whole number.
std::int64_t Trunc(Real x);

}  // namespace tavolux
