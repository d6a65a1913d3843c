#pragma once
// The materials lists as tables of texts, one row per line of the list, in
// the unit display: what the plan book, the Materials window and the reports
// show, so that they all say the same.
#include <string>
#include <vector>

#include "materials/materials.h"

namespace tavolux {

struct TextTable {
  std::vector<std::string> header;
  std::vector<std::vector<std::string>> rows;
};

// Id, piece, lumber, count, long edge, short edge, and the two end cuts.
[[nodiscard]] TextTable CutListTable(const Materials& materials, bool imperialUnits);
// Count, item, size, where.
[[nodiscard]] TextTable HardwareTable(const Materials& materials);
// One row per stock board: section, length, price, the pieces cut in order
// (id, where and how placed), the offcut.
[[nodiscard]] TextTable BuyListTable(const Materials& materials, bool imperialUnits);
// The totals as "name: value" lines: boards and price with its proof, board
// feet, lineal feet per section, weight and plywood area.
[[nodiscard]] std::vector<std::string> BuyTotalLines(const Materials& materials);

// An end cut in words: "square", or the angle and which way it runs
// ("29.5 deg in").
[[nodiscard]] std::string EndCutText(const EndCut& cut);

}  // namespace tavolux
