#pragma once
// Points and directions in the table's frame: inches, x and y across the
// floor, z up, the floor at z = 0 and the table's centre on the z axis.
#include <cmath>

namespace tavolux {

struct Vec3 {
  double x = 0, y = 0, z = 0;
  friend bool operator==(const Vec3&, const Vec3&) = default;
};

inline Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
inline Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
inline Vec3 operator-(Vec3 a) { return {-a.x, -a.y, -a.z}; }
inline Vec3 operator*(double s, Vec3 a) { return {s * a.x, s * a.y, s * a.z}; }
inline Vec3& operator+=(Vec3& a, Vec3 b) { return a = a + b; }

[[nodiscard]] inline double Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
[[nodiscard]] inline Vec3 Cross(Vec3 a, Vec3 b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
[[nodiscard]] inline double Length(Vec3 a) { return std::sqrt(Dot(a, a)); }
// a scaled to length 1; the zero vector stays zero.
[[nodiscard]] inline Vec3 Normalized(Vec3 a) {
  const double length = Length(a);
  return length > 0 ? (1 / length) * a : a;
}

}  // namespace tavolux
