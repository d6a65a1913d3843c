/*
 * Counts the triangles first, because the count stands ahead of them in the file, then writes them
 * face by face. Both loops must agree on n - 2 triangles for a face of n corners.
 */
#include "model/stl_format.h"

#include <bit>
#include <cstdint>

namespace tavolux {

namespace {

constexpr char kHeader[] = "Tavolux table model, binary STL; inches, z up, floor at z = 0";
static_assert(sizeof kHeader <= kStlHeaderBytes);

void AppendWord(std::string& out, std::uint32_t word) {
  // Lowest byte first, whatever the machine's own order: 0x12 goes out as 12 00 00 00.
  for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<char>(word >> shift));
}

void AppendFloat(std::string& out, double value) {
  AppendWord(out, std::bit_cast<std::uint32_t>(static_cast<float>(value)));
}

void AppendPoint(std::string& out, Vec3 p) {
  AppendFloat(out, p.x);
  AppendFloat(out, p.y);
  AppendFloat(out, p.z);
}

}  // namespace

std::string BinaryStlBytes(const TableModel& model) {
  std::uint32_t triangles = 0;
  for (const Solid& solid : model.solids)
    for (const Face& face : solid.faces)
      triangles += static_cast<std::uint32_t>(face.corners.size() - 2);
  std::string out(kHeader, sizeof kHeader - 1);
  out.resize(kStlHeaderBytes, '\0');
  out.reserve(kStlHeaderBytes + 4 + triangles * kStlTriangleBytes);
  AppendWord(out, triangles);
  for (const Solid& solid : model.solids) {
    for (const Face& face : solid.faces) {
      const Vec3 first = solid.vertices[face.corners[0]];
      // A face with corners 0..4 gives the triangles 0 1 2, 0 2 3 and 0 3 4.
      for (size_t i = 1; i + 1 < face.corners.size(); ++i) {
        AppendPoint(out, face.normal);
        AppendPoint(out, first);
        AppendPoint(out, solid.vertices[face.corners[i]]);
        AppendPoint(out, solid.vertices[face.corners[i + 1]]);
        // Twelve floats of 4 bytes and these 2 bytes make up kStlTriangleBytes.
        out.push_back(0);  // attribute byte count, unused
        out.push_back(0);
      }
    }
  }
  return out;
}

}  // namespace tavolux
