#pragma once
// The model as a binary STL file: an 80-byte header (a text padded with zero
// bytes, never starting with "solid", which would announce the text form),
// the triangle count, then each
// face cut into a fan of triangles from its first corner, each with the
// face's outward normal, its three corners counter-clockwise seen from
// outside, and a zero attribute word; all numbers little-endian, coordinates
// as 32-bit floats in inches with z up and the floor at z = 0.
#include <string>

#include "model/table_model.h"

namespace tavolux {

inline constexpr std::size_t kStlHeaderBytes = 80;
inline constexpr std::size_t kStlTriangleBytes = 50;

[[nodiscard]] std::string BinaryStlBytes(const TableModel& model);

}  // namespace tavolux
