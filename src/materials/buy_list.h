#pragma once
// The buy list of a cut list: for each lumber section the stock boards to buy
// and where each piece is cut from them, with the totals a buyer needs -
// boards, price and its proved lower bound, board feet, lineal feet, the
// table's weight and the plywood area of the gusset plates.
#include <string>
#include <vector>

#include "materials/cut_list.h"
#include "materials/stock_optimiser.h"
#include "materials/stock_table.h"

namespace tavolux {

struct MaterialsOptions {
  StockTable stock = DefaultStockTable();
  SawSettings saw;  // its budget is shared by all sections
  std::string species{kDefaultSpecies};
};

struct SectionPlan {
  std::string lumber;              // the section's lumber name in the cut list
  std::string stockLumber;         // the stock it is cut from
  double width = 0;                // in
  double thickness = 0;            // in
  std::vector<StockLength> stock;  // what was on offer
  StockPlan plan;
  double linealFeet = 0;  // of stock bought
  double boardFeet = 0;
};

struct BuyTotals {
  int boards = 0;
  double price = 0;
  double lowerBound = 0;
  bool optimal = true;
  double firstFitPrice = 0;
  double boardFeet = 0;
  double weight = 0;       // lb, every piece of the table
  double plywoodArea = 0;  // sq ft of the gusset plates
};

struct BuyList {
  std::vector<SectionPlan> sections;  // in the order the cut list first names them
  BuyTotals totals;
};

[[nodiscard]] BuyList MakeBuyList(const CutList& cutList, const MaterialsOptions& options);

// Board feet of a board: nominal thickness and width in inches (the nominal
// name's figures, the actual sizes for any other section) times length in
// feet, over 12.
[[nodiscard]] double BoardFeet(const std::string& lumber, double width, double thickness,
                               double lengthInches);

}  // namespace tavolux
