#pragma once
// Where the 3D view looks from: a direction around and above the table and a
// zoom, as one value passed to every drawing of the model.  The view is a
// parallel projection, so only the direction matters, not a distance.
#include "model/vector3.h"

namespace tavolux {

inline constexpr double kDefaultAzimuth = 30;    // degrees
inline constexpr double kDefaultElevation = 25;  // degrees
inline constexpr double kLowestElevation = -89;  // degrees; the view never looks straight
inline constexpr double kHighestElevation = 89;  // up or down, where "up" would be lost
inline constexpr double kSmallestZoom = 0.1;
inline constexpr double kLargestZoom = 20;

struct Camera {
  // Degrees around the table, counter-clockwise seen from above; 0 looks
  // from the front (the -y side) toward +y.
  double azimuth = kDefaultAzimuth;
  // Degrees above the floor's plane.
  double elevation = kDefaultElevation;
  // 1 fits the whole model in the picture; 2 shows it twice as large.
  double zoom = 1;
  friend bool operator==(const Camera&, const Camera&) = default;
};

// The camera with the elevation and zoom held to their ranges and the
// azimuth brought into 0 <= azimuth < 360.
[[nodiscard]] Camera Limited(Camera camera);

// The screen's directions in the table's frame: right and up across the
// picture, and toward the viewer out of it (right × up = towardViewer).
struct ViewBasis {
  Vec3 right;
  Vec3 up;
  Vec3 towardViewer;
};

[[nodiscard]] ViewBasis BasisOf(const Camera& camera);

}  // namespace tavolux
