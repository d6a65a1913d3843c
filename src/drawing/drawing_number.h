#pragma once
// The number model of the drawings and the two conversions of positions to
// pixels.
//
// A DrawNum is a double that knows whether it is fixed-point (a multiple of
// 0.0001).  A sum, difference or product with a fixed-point operand is
// rounded to a multiple of 0.0001 and is fixed-point; a quotient is so when
// its dividend is fixed-point and its divisor is not, and is a plain double
// otherwise; everything else is one double operation.  Design fields held as
// multiples of 0.0001, and the constants the drawings name as fixed-point,
// enter through Fixed().
//
// Drawings never fail: a value the fixed-point rounding cannot hold (not
// finite, or beyond a signed 64-bit count of ten-thousandths) is kept as it
// is, a division by zero gives the IEEE infinity or NaN, and the pixel
// conversions map NaN to 0 and clamp to the int range.
#include <climits>

namespace tavolux {

// q(x) of the design computation where it is defined; x itself otherwise.
double DrawingFixed(double x);

class DrawNum {
 public:
  constexpr DrawNum(double v) : v_(v) {}  // NOLINT: formulas mix DrawNum and plain numbers
  constexpr DrawNum(int v) : v_(v) {}     // NOLINT
  static DrawNum Fixed(double v) { return DrawNum(v, true); }

  constexpr double value() const { return v_; }
  constexpr bool fixed() const { return fixed_; }

  friend DrawNum operator+(DrawNum a, DrawNum b) {
    return Combine(a.v_ + b.v_, a.fixed_ || b.fixed_);
  }
  friend DrawNum operator-(DrawNum a, DrawNum b) {
    return Combine(a.v_ - b.v_, a.fixed_ || b.fixed_);
  }
  friend DrawNum operator*(DrawNum a, DrawNum b) {
    return Combine(a.v_ * b.v_, a.fixed_ || b.fixed_);
  }
  friend DrawNum operator/(DrawNum a, DrawNum b) {
    return Combine(a.v_ / b.v_, a.fixed_ && !b.fixed_);
  }
  friend DrawNum operator-(DrawNum a) { return DrawNum(-a.v_, a.fixed_); }

 private:
  constexpr DrawNum(double v, bool fixed) : v_(v), fixed_(fixed) {}
  static DrawNum Combine(double exact, bool fixed) {
    return fixed ? DrawNum(DrawingFixed(exact), true) : DrawNum(exact, false);
  }

  double v_;
  bool fixed_ = false;
};

// A fixed-point design field or constant.
inline DrawNum Fixed(double v) { return DrawNum::Fixed(v); }

// Pixels truncated toward zero (2.7 -> 2, -2.7 -> -2).
int Truncated(DrawNum v);
// Pixels rounded to nearest, halves to the even neighbour (2.5 -> 2, 3.5 -> 4).
int Rounded(DrawNum v);

}  // namespace tavolux
