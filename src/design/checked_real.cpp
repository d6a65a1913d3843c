#include "design/checked_real.h"

#include <cmath>

#include "design/design_error.h"

namespace tavolux {

namespace {

// Largest count of ten-thousandths a fixed value can hold.
constexpr double kFixedLimit = 9223372036854775807.0;

Real Checked(double result) {
  if (std::isnan(result)) throw DesignError(kInvalidOperationMessage);
  if (std::isinf(result)) throw DesignError(kOverflowMessage);
  return Real(result);
}

}  // namespace

Real operator+(Real a, Real b) { return Checked(a.v_ + b.v_); }
Real operator-(Real a, Real b) { return Checked(a.v_ - b.v_); }
Real operator*(Real a, Real b) { return Checked(a.v_ * b.v_); }
Real operator/(Real a, Real b) {
  if (b.v_ == 0.0) {
    if (a.v_ == 0.0) throw DesignError(kInvalidOperationMessage);
    throw DesignError(kDivisionByZeroMessage);
  }
  return Checked(a.v_ / b.v_);
}

double q(Real x) {
  double scaled = x.value() * 10000.0;
  if (!std::isfinite(scaled)) throw DesignError(kInvalidOperationMessage);
  // rint rounds like nearbyint in the default mode (ties to even) without
  // saving the floating-point environment on every call.
  double count = std::rint(scaled);
  if (std::fabs(count) >= kFixedLimit) throw DesignError(kInvalidOperationMessage);
  return count / 10000.0;
}

float s(Real x) {
  float f = static_cast<float>(x.value());
  if (std::isinf(f)) throw DesignError(kOverflowMessage);
  return f;
}

std::int64_t Trunc(Real x) {
  double t = std::trunc(x.value());
  if (!(std::fabs(t) < kFixedLimit)) throw DesignError(kInvalidOperationMessage);
  return static_cast<std::int64_t>(t);
}

}  // namespace tavolux
