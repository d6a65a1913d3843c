#include "model/outline_fit.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tavolux {

namespace {

// How outline corners meet target corners: source[(j + shift) % n] onto
// target[j], the source's y turned over first when mirrored.
struct Correspondence {
  size_t shift = 0;
  bool mirrored = false;
};

PlanePoint Mean(const std::vector<PlanePoint>& points) {
  PlanePoint sum;
  for (const PlanePoint& p : points) {
    sum.x += p.x;
    sum.y += p.y;
  }
  return {sum.x / points.size(), sum.y / points.size()};
}

// The source corners in correspondence order, turned over when mirrored.
std::vector<PlanePoint> Ordered(const std::vector<PlanePoint>& source, Correspondence c) {
  const size_t n = source.size();
  std::vector<PlanePoint> from(n);
  for (size_t j = 0; j < n; ++j) {
    const PlanePoint& p = source[(j + c.shift) % n];
    from[j] = {p.x, c.mirrored ? -p.y : p.y};
  }
  return from;
}

// The fit turning by `angle` (after the turn-over when mirrored) and then
// moving the turned-over point p onto q.
OutlineFit Turned(double angle, bool mirrored, PlanePoint p, PlanePoint q) {
  const double c = std::cos(angle), s = std::sin(angle);
  // Rotation R after the optional turn-over F = diag(1, ±1): columns R·F.
  const double flip = mirrored ? -1 : 1;
  OutlineFit fit;
  fit.xAxis = {c, s};
  fit.yAxis = {-s * flip, c * flip};
  const PlanePoint turned{c * p.x - s * p.y, s * p.x + c * p.y};
  fit.origin = {q.x - turned.x, q.y - turned.y};
  return fit;
}

// The angle turning direction u onto direction v.
double AngleBetween(PlanePoint u, PlanePoint v) {
  return std::atan2(u.x * v.y - u.y * v.x, u.x * v.x + u.y * v.y);
}

// The largest distance between a carried corner and its target.
double Residual(const OutlineFit& fit, const std::vector<PlanePoint>& source,
                const std::vector<PlanePoint>& target, Correspondence c) {
  const size_t n = target.size();
  double residual = 0;
  for (size_t j = 0; j < n; ++j) {
    const PlanePoint& p = source[(j + c.shift) % n];
    const double x = fit.origin.x + p.x * fit.xAxis.x + p.y * fit.yAxis.x;
    const double y = fit.origin.y + p.x * fit.xAxis.y + p.y * fit.yAxis.y;
    residual = std::max(residual, std::hypot(x - target[j].x, y - target[j].y));
  }
  return residual;
}

// The best rotation (Kabsch in the plane) for a correspondence.
OutlineFit FitWithCorrespondence(const std::vector<PlanePoint>& source,
                                 const std::vector<PlanePoint>& target, Correspondence c) {
  const size_t n = target.size();
  const std::vector<PlanePoint> from = Ordered(source, c);
  const PlanePoint fromMean = Mean(from);
  const PlanePoint toMean = Mean(target);
  double cosSum = 0, sinSum = 0;
  for (size_t j = 0; j < n; ++j) {
    const PlanePoint p{from[j].x - fromMean.x, from[j].y - fromMean.y};
    const PlanePoint q{target[j].x - toMean.x, target[j].y - toMean.y};
    cosSum += p.x * q.x + p.y * q.y;
    sinSum += p.x * q.y - p.y * q.x;
  }
  OutlineFit fit = Turned(std::atan2(sinSum, cosSum), c.mirrored, fromMean, toMean);
  fit.residual = Residual(fit, source, target, c);
  return fit;
}

// The closest fit over every correspondence; `source` receives the outline's
// corners as the correspondence counts them (reversed when turned over).
OutlineFit BestFit(const std::vector<PlanePoint>& outline, const std::vector<PlanePoint>& goal,
                   std::vector<PlanePoint>& source, Correspondence& best) {
  const std::vector<PlanePoint> clean = CleanOutline(outline);
  OutlineFit bestFit;
  bestFit.residual = std::numeric_limits<double>::infinity();
  if (clean.empty() || clean.size() != goal.size()) return bestFit;
  // Both run counter-clockwise; turned over, the outline runs clockwise, so
  // its corners are matched in reverse.
  const std::vector<PlanePoint> reversed(clean.rbegin(), clean.rend());
  for (bool mirrored : {false, true}) {
    const std::vector<PlanePoint>& from = mirrored ? reversed : clean;
    for (size_t shift = 0; shift < goal.size(); ++shift) {
      const Correspondence c{shift, mirrored};
      const OutlineFit fit = FitWithCorrespondence(from, goal, c);
      if (fit.residual < bestFit.residual) {
        bestFit = fit;
        best = c;
        source = from;
      }
    }
  }
  return bestFit;
}

}  // namespace

OutlineFit FitOutline(const std::vector<PlanePoint>& outline,
                      const std::vector<PlanePoint>& target) {
  std::vector<PlanePoint> source;
  Correspondence c;
  return BestFit(outline, CleanOutline(target), source, c);
}

OutlineFit FitOutlineOnEdge(const std::vector<PlanePoint>& outline,
                            const std::vector<PlanePoint>& target, size_t anchor) {
  std::vector<PlanePoint> source;
  Correspondence c;
  const OutlineFit closest = BestFit(outline, target, source, c);
  if (source.empty() || anchor >= target.size()) return closest;
  const size_t next = (anchor + 1) % target.size();
  const std::vector<PlanePoint> from = Ordered(source, c);
  const PlanePoint fromEdge{from[next].x - from[anchor].x, from[next].y - from[anchor].y};
  const PlanePoint toEdge{target[next].x - target[anchor].x, target[next].y - target[anchor].y};
  OutlineFit fit = Turned(AngleBetween(fromEdge, toEdge), c.mirrored, from[anchor], target[anchor]);
  fit.residual = Residual(fit, source, target, c);
  return fit;
}

RigidPlacement PlacementOf(const OutlineFit& fit, const PlaneFrame& plane) {
  auto inPlane = [&](PlanePoint v) { return v.x * plane.aAxis + v.y * plane.bAxis; };
  return RigidPlacement{plane.origin + inPlane(fit.origin), inPlane(fit.xAxis), inPlane(fit.yAxis),
                        plane.normal};
}

}  // namespace tavolux
