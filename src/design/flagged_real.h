#pragma once
// Real arithmetic that tests nothing as it goes: each operation is the same
// one IEEE double operation as Real's, and a failure is left in the
// processor's floating-point status flags (invalid operation, division by
// zero, overflow) instead of being raised.  A design computed with it stands
// only when none of those flags was raised; otherwise the design is computed
// again with Real, which raises the failure at its step.
//
// Why the flags catch every failure Real raises: the panel's numbers are
// finite, and an operation on finite operands gives a result that is not
// finite only by overflowing (overflow), dividing a non-zero number by zero
// (division by zero) or dividing zero by zero (invalid operation).  Rounding
// beyond the fixed range and cutting beyond it are tested explicitly and
// raise the invalid-operation flag themselves.
//
// x86-64 only (SSE2 status flags and conversions); elsewhere designs are
// computed with Real alone.
#if defined(__x86_64__) || defined(_M_X64)
#define TAVOLUX_FLAGGED_REAL 1

#include <emmintrin.h>
#include <xmmintrin.h>

#include <cmath>
#include <cstdint>
#include <limits>

namespace tavolux {

// The status flags of a failure.
inline constexpr unsigned kFailureFlags =
    _MM_EXCEPT_INVALID | _MM_EXCEPT_DIV_ZERO | _MM_EXCEPT_OVERFLOW;
// The control bits at their defaults: every exception masked, rounding to
// nearest, no flushing of denormals.  Flagged arithmetic runs only under them.
inline constexpr unsigned kDefaultFloatControl = 0x1F80;
inline constexpr unsigned kFloatStatusBits = 0x3F;

// Raises the invalid-operation flag.
void FlagInvalidOperation();

class FlaggedReal {
 public:
  constexpr FlaggedReal(double v) : v_(v) {}  // NOLINT: formulas mix reals and plain numbers
  constexpr FlaggedReal(int v) : v_(v) {}     // NOLINT
  [[nodiscard]] constexpr double value() const { return v_; }

  friend FlaggedReal operator+(FlaggedReal a, FlaggedReal b) { return a.v_ + b.v_; }
  friend FlaggedReal operator-(FlaggedReal a, FlaggedReal b) { return a.v_ - b.v_; }
  friend FlaggedReal operator*(FlaggedReal a, FlaggedReal b) { return a.v_ * b.v_; }
  friend FlaggedReal operator/(FlaggedReal a, FlaggedReal b) { return a.v_ / b.v_; }
  friend FlaggedReal operator-(FlaggedReal a) { return -a.v_; }

 private:
  double v_;
};

// As q(Real): the nearest multiple of 0.0001, ties to even.  The conversion
// rounds in the current mode (to nearest, as rint does) and gives its
// out-of-range value, the least 64-bit count, exactly when the scaled value is
// outside (-2^63, 2^63) or not a number, the range q(Real) accepts.  A zero
// count takes the sign of the scaled value, as rint's zero does.
[[nodiscard]] inline double q(FlaggedReal x) {
  const double scaled = x.value() * 10000.0;
  const std::int64_t count = _mm_cvtsd_si64(_mm_set_sd(scaled));
  if (count == std::numeric_limits<std::int64_t>::min()) [[unlikely]]
    FlagInvalidOperation();
  return std::copysign(static_cast<double>(count), scaled) / 10000.0;
}

// As s(Real): the conversion of a finite double beyond single precision raises
// the overflow flag itself.
[[nodiscard]] inline float s(FlaggedReal x) { return static_cast<float>(x.value()); }

// As Trunc(Real): the cutting conversion gives the least 64-bit count exactly
// when the value is outside (-2^63, 2^63) or not a number.
[[nodiscard]] inline std::int64_t Trunc(FlaggedReal x) {
  const std::int64_t count = _mm_cvttsd_si64(_mm_set_sd(x.value()));
  if (count == std::numeric_limits<std::int64_t>::min()) [[unlikely]]
    FlagInvalidOperation();
  return count;
}

}  // namespace tavolux

#endif
