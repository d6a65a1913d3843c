#pragma once
// The materials of a design as text: a readable report in the unit display,
// the three lists as CSV, and the machine-readable JSON form with every
// length in inches:
//   {"kerf", "trim",
//    "pieces":   [{"id","name","lumber","width","thickness","count","long","short",
//                  "outline":[[x,y],...]}],
//    "boards":   [{"lumber","width","thickness","length","price",
//                  "cuts":[{"piece","outline":[[x,y],...]}]}],
//    "leftOut":  [{"piece","count","longestStock","boardNeeded"}],
//    "hardware": [{"item","size","count","where"}],
//    "totals":   {"boards","price","lowerBound","optimal","complete","boardFeet","weight"}}
// where a cut's outline is its piece's polygon placed in the board's frame, a
// spare board is a board without cuts, and "leftOut" lists the pieces no
// stock board holds ("complete" is then false and the price leaves them out).
#include <cstddef>
#include <string>

#include "materials/materials.h"
#include "measures/output_texts.h"

namespace tavolux {

// The readable report in the language of `texts` (its decimal mark too).
[[nodiscard]] std::string MaterialsText(const Materials& materials, bool imperialUnits,
                                        const OutputTexts& texts = EnglishTexts());
[[nodiscard]] std::string MaterialsCsv(const Materials& materials, bool imperialUnits);
[[nodiscard]] std::string MaterialsJson(const Materials& materials);

// A placement in words: "as listed", "turned over", "end for end", "half turn".
[[nodiscard]] const char* PlacementText(Placement placement);
// The same in the language of `texts`.
[[nodiscard]] std::string PlacementText(Placement placement, const OutputTexts& texts);
// "1 board", "8 boards".
[[nodiscard]] std::string BoardsText(std::size_t count, const OutputTexts& texts = EnglishTexts());
// The price with two decimals: 103.60
[[nodiscard]] std::string PriceText(double price);
// "optimal" when the price is proved least, else "gap " and the difference
// to the lower bound.
[[nodiscard]] std::string ProofText(const BuyTotals& totals,
                                    const OutputTexts& texts = EnglishTexts());

}  // namespace tavolux
