#include "model/camera.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tavolux {

namespace {

constexpr double kFullTurn = 360;

double Radians(double degrees) { return degrees * std::numbers::pi / 180; }

}  // namespace

Camera Limited(Camera camera) {
  camera.elevation = std::clamp(camera.elevation, kLowestElevation, kHighestElevation);
  camera.zoom = std::clamp(camera.zoom, kSmallestZoom, kLargestZoom);
  camera.azimuth = std::fmod(camera.azimuth, kFullTurn);
  if (camera.azimuth < 0) camera.azimuth += kFullTurn;
  return camera;
}

ViewBasis BasisOf(const Camera& camera) {
  const double a = Radians(camera.azimuth);
  const double e = Radians(camera.elevation);
  const double sinA = std::sin(a), cosA = std::cos(a);
  const double sinE = std::sin(e), cosE = std::cos(e);
  ViewBasis basis;
  basis.right = {cosA, sinA, 0};
  basis.up = {-sinE * sinA, sinE * cosA, cosE};
  basis.towardViewer = {sinA * cosE, -cosA * cosE, sinE};
  return basis;
}

}  // namespace tavolux
