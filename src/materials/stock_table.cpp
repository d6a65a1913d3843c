#include "materials/stock_table.h"

#include <array>

#include "materials/cut_list.h"
#include "measures/lumber.h"

namespace tavolux {

namespace {

struct SizePrice {
  const char* lumber;
  double pricePerFoot;
};
constexpr std::array<SizePrice, 8> kPricePerFoot = {{{"2 X 2", 0.45},
                                                     {"2 X 3", 0.60},
                                                     {"2 X 4", 0.75},
                                                     {"2 X 5", 0.95},
                                                     {"2 X 6", 1.05},
                                                     {"2 X 8", 1.45},
                                                     {"2 X 10", 1.95},
                                                     {"2 X 12", 2.55}}};
constexpr std::array<int, 5> kStockFeet = {8, 10, 12, 14, 16};

}  // namespace

StockTable DefaultStockTable() {
  StockTable table;
  for (const SizePrice& size : kPricePerFoot) {
    StockSize stock{size.lumber, NominalToActualWidth(size.lumber) * kInchesPerFoot, {}};
    for (int feet : kStockFeet)
      stock.lengths.push_back({feet * kInchesPerFoot, feet * size.pricePerFoot});
    table.sizes.push_back(stock);
  }
  return table;
}

const StockSize* StockForSection(const StockTable& table, std::string_view lumber,
                                 double widthInches) {
  const StockSize* chosen = nullptr;
  for (const StockSize& size : table.sizes)
    if (size.lumber == lumber) return &size;
  // A width typed as the stock's own (95 mm) is that stock's, whatever the
  // last bit of its conversion to feet and back.
  constexpr double kSameWidthInches = 1e-9;
  for (const StockSize& size : table.sizes)
    if (size.width >= widthInches - kSameWidthInches && (!chosen || size.width < chosen->width))
      chosen = &size;
  if (chosen) return chosen;
  for (const StockSize& size : table.sizes)
    if (!chosen || size.width > chosen->width) chosen = &size;
  return chosen;
}

}  // namespace tavolux
