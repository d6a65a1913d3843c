#pragma once
// The hardware list of a computed design: carriage bolts for the leg and
// gusset joints with a stock length chosen from what they clamp, their washers
// and nuts, and the deck screws, counted for the whole table.  The rules are
// one table in hardware_list.cpp; HardwareAssumptions() gives them as the lines
// printed under the list.
#include <string>
#include <vector>

#include "design/table_design.h"

namespace tavolux {

// Every bolt of the frame: carriage bolts of this diameter, in holes of the
// same size.
inline constexpr double kBoltDiameterInches = 0.5;

struct HardwareItem {
  std::string item;     // "Carriage bolt", "Flat washer", "Hex nut", "Deck screw"
  std::string size;     // the diameter and length as length texts: 1/2" x 4"
  double diameter = 0;  // in (0 for screws, which are given by gauge)
  double length = 0;    // in (0 for washers and nuts)
  int count = 0;
  std::string where;  // the joint it is for
};

struct HardwareList {
  std::vector<HardwareItem> items;
};

// A side count below 3 gives an empty list.
[[nodiscard]] HardwareList MakeHardwareList(const TableDesign& design);

// The assumptions behind the counts and lengths, one sentence per line.
[[nodiscard]] std::vector<std::string> HardwareAssumptions();

// The shortest stock bolt length (inches) that takes a stack of the given
// thickness (inches) with a washer, a nut and two threads beyond it; the
// longest stock length when none is long enough.
[[nodiscard]] double BoltStockLength(double stackInches);

}  // namespace tavolux
