/*
 * Writes the model as OBJ text solid by solid, the corners of each before the faces that index
 * them, with a running vertex number carried from group to group.
 */
#include "model/obj_format.h"

#include <charconv>
#include <cmath>

namespace tavolux {

namespace {

constexpr int kDecimals = 6;
// Below half the last decimal a coordinate is written as 0, never "-0.000000".
constexpr double kWrittenAsZero = 5e-7;

void AppendNumber(std::string& out, double value) {
  if (std::abs(value) < kWrittenAsZero) value = 0;
  char buffer[64];
  const auto result =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, kDecimals);
  // to_chars writes no terminating zero, so result.ptr marks where the digits end.
  out.push_back(' ');
  out.append(buffer, result.ptr);
}

}  // namespace

std::string ObjText(const TableModel& model) {
  std::string out = "# Tavolux table model: " + std::to_string(model.solids.size()) +
                    " solids, one group each, named piece-copy\n"
                    "# units: inches; z up; floor at z = 0; table centre on the z axis\n";
  // OBJ numbers vertices from 1 through the whole file, not per group: after a first solid of 8
  // corners this is 9, so corner 0 of the second solid is written as 9.
  size_t firstVertex = 1;
  for (const Solid& solid : model.solids) {
    out += "g " + solid.pieceId + "-" + std::to_string(solid.copy) + "\n";
    for (const Vec3& v : solid.vertices) {
      out += "v";
      AppendNumber(out, v.x);
      AppendNumber(out, v.y);
      AppendNumber(out, v.z);
      out += "\n";
    }
    for (const Face& face : solid.faces) {
      out += "f";
      for (int corner : face.corners) out += " " + std::to_string(firstVertex + corner);
      out += "\n";
    }
    firstVertex += solid.vertices.size();
  }
  return out;
}

}  // namespace tavolux
