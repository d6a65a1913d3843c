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
// The totals as "name: value" lines: boards and price with its proof, the
// pieces left out when there are any (the list is then incomplete), board
// feet, lineal feet per section, weight and plywood area.
[[nodiscard]] std::vector<std::string> BuyTotalLines(const Materials& materials,
                                                     bool imperialUnits);
// The table's weight for the weight lines: "179.3 lb (81.3 kg, Treated
// Southern pine)", the strength report's figure.
[[nodiscard]] std::string WeightText(const Materials& materials);
// One line per kind of piece no stock holds: "T5 Table deck board (2 X 8),
// 15 of 26'-11": longer than your longest stock, 16'-0": needs a 28' board or
// a splice".  Empty when every piece is bought.
[[nodiscard]] std::vector<std::string> LeftOutLines(const Materials& materials, bool imperialUnits);
// The line of one kind of piece a section leaves out.
[[nodiscard]] std::string LeftOutText(const Materials& materials, const SectionPlan& section,
                                      const LeftOutPiece& left, bool imperialUnits);
// "incomplete: 15 pieces are longer than the stock and not in the price", or
// an empty text.
[[nodiscard]] std::string IncompleteText(const BuyTotals& totals);
// The saw's settings as the list was made for them: "saw kerf 1/8", end trim
// 1/2" off each end of a board", and the spare board when one is bought.
[[nodiscard]] std::string SawText(const Materials& materials, bool imperialUnits);

// An end cut in words: "square", or the angle and which way it runs
// ("29.5 deg in").
[[nodiscard]] std::string EndCutText(const EndCut& cut);

}  // namespace tavolux
