#include "drawing/drawing_number.h"

#include <cmath>

#include "design/checked_real.h"

namespace tavolux {

namespace {

int ClampToInt(double whole) {
  if (std::isnan(whole)) return 0;
  if (whole <= double(INT_MIN)) return INT_MIN;
  if (whole >= double(INT_MAX)) return INT_MAX;
  return static_cast<int>(whole);
}

}  // namespace

double DrawingFixed(double x) {
  double scaled = x * 10000.0;
  if (!std::isfinite(scaled) || std::fabs(std::nearbyint(scaled)) >= kFixedLimit) return x;
  return q(x);
}

int Truncated(DrawNum v) { return ClampToInt(std::trunc(v.value())); }

int Rounded(DrawNum v) { return ClampToInt(std::nearbyint(v.value())); }

}  // namespace tavolux
