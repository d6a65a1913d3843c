#pragma once
// Checked real arithmetic for the design formulas: each operation is one IEEE
// double operation, and a failure raises the message the user sees
// (division by zero, overflow, invalid operation) at the step it happens.
// Every check is inline and takes one predictable branch; only a failure
// leaves the inline code, through the out-of-line raisers below, so a formula
// compiles to its plain double operations.
#include <cmath>
#include <cstdint>
#include <limits>

namespace tavolux {

// Raise DesignError with "Floating point division by zero", "Floating point
// overflow" or "Invalid floating point operation".
[[noreturn]] void RaiseDivisionByZero();
[[noreturn]] void RaiseOverflow();
[[noreturn]] void RaiseInvalidOperation();
// Raise for a result that is not finite: not a number is an invalid operation,
// an infinite one an overflow.
[[noreturn]] void RaiseNotFinite(double result);

// Largest count of ten-thousandths a fixed value can hold.
inline constexpr double kFixedLimit = 9223372036854775807.0;

class Real {
 public:
  constexpr Real(double v) : v_(v) {}  // NOLINT: formulas mix Real and plain numbers
  constexpr Real(int v) : v_(v) {}     // NOLINT
  [[nodiscard]] constexpr double value() const { return v_; }

  friend Real operator+(Real a, Real b) { return Checked(a.v_ + b.v_); }
  friend Real operator-(Real a, Real b) { return Checked(a.v_ - b.v_); }
  friend Real operator*(Real a, Real b) { return Checked(a.v_ * b.v_); }
  friend Real operator/(Real a, Real b) {
    if (b.v_ == 0.0) [[unlikely]] {
      if (a.v_ == 0.0) RaiseInvalidOperation();
      RaiseDivisionByZero();
    }
    return Checked(a.v_ / b.v_);
  }
  friend Real operator-(Real a) { return Real(-a.v_); }

 private:
  // A finite result stands; one test covers both failures.
  static Real Checked(double result) {
    if (!(std::fabs(result) <= std::numeric_limits<double>::max())) [[unlikely]]
      RaiseNotFinite(result);
    return Real(result);
  }

  double v_;
};

// A value rounded to the nearest multiple of 0.0001, ties to even; outside a
// signed 64-bit count of ten-thousandths it is an invalid operation.
[[nodiscard]] inline double q(Real x) {
  const double scaled = x.value() * 10000.0;
  // Doubles this large are whole numbers already, so the count is out of range
  // exactly when the scaled value is (or is not a finite number).
  if (!(std::fabs(scaled) < kFixedLimit)) [[unlikely]]
    RaiseInvalidOperation();
  // rint rounds like nearbyint in the default mode (ties to even) without
  // saving the floating-point environment on every call.
  const double count = std::rint(scaled);
  return count / 10000.0;
}

// A value rounded to single precision; beyond its range it is an overflow.
[[nodiscard]] inline float s(Real x) {
  const float f = static_cast<float>(x.value());
  if (std::isinf(f)) [[unlikely]]
    RaiseOverflow();
  return f;
}

// A value cut toward zero to a whole number.
[[nodiscard]] inline std::int64_t Trunc(Real x) {
  // In range exactly when the value itself is; the conversion cuts toward zero.
  if (!(std::fabs(x.value()) < kFixedLimit)) [[unlikely]]
    RaiseInvalidOperation();
  return static_cast<std::int64_t>(x.value());
}

}  // namespace tavolux
