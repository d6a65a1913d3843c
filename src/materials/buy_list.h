#pragma once
// The buy list of a cut list: for each lumber section the stock boards to buy
// and where each piece is cut from them, with the totals a buyer needs -
// boards, price and its proved lower bound, board feet, lineal feet, the
// table's weight and the plywood area of the gusset plates.
//
// No piece is left out without a word: a piece that no stock board of its
// section holds (with the end trims) is listed as left out, with the board it
// would need, and the totals say the list is incomplete.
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
  bool spareBoard = false;  // buy one more of each section's longest board bought
  std::string currency;     // of the stock's prices; empty for the default stock's
  bool boardFeet = true;    // the region counts volume in board feet, else cubic metres
};

// Pieces of one kind that no stock board of their section holds.
struct LeftOutPiece {
  int piece = 0;  // index into the cut list
  int count = 0;
  double boardNeeded = 0;   // in, the shortest board in whole even feet that holds one
  bool trimsCause = false;  // the longest stock holds one, but not with the end trims
};

struct SectionPlan {
  std::string lumber;                 // the section's lumber name in the cut list
  std::string stockLumber;            // the stock it is cut from
  double width = 0;                   // in
  double thickness = 0;               // in
  std::vector<StockLength> stock;     // what was on offer
  StockPlan plan;                     // of the pieces the stock holds
  std::vector<LeftOutPiece> leftOut;  // the pieces it does not
  double longestStock = 0;            // in, of what was on offer
  bool hasSpare = false;              // plus one spare board, `spare`
  StockBoard spare;
  double linealFeet = 0;  // of stock bought
  double boardFeet = 0;
  double cubicMetres = 0;  // actual thickness and stock width times the length bought
};

struct BuyTotals {
  int boards = 0;
  double price = 0;
  double lowerBound = 0;
  bool optimal = true;
  int leftOut = 0;  // pieces no stock holds, not in the price
  double firstFitPrice = 0;
  double boardFeet = 0;
  double cubicMetres = 0;
  double weight = 0;       // lb, every piece of the table
  double plywoodArea = 0;  // sq ft of the gusset plates
};

struct BuyList {
  std::vector<SectionPlan> sections;  // in the order the cut list first names them
  BuyTotals totals;
  std::string currency;   // as the options gave it
  bool boardFeet = true;  // as the options gave it
};

[[nodiscard]] BuyList MakeBuyList(const CutList& cutList, const MaterialsOptions& options);

// The board a piece of `extent` inches needs with an end trim at each end:
// the next whole even number of feet (lumber is sold in two-foot steps), in
// inches.
[[nodiscard]] double BoardNeeded(double extentInches, double trimInches);

// Board feet of a board: nominal thickness and width in inches (the nominal
// name's figures, the actual sizes for any other section) times length in
// feet, over 12.
[[nodiscard]] double BoardFeet(const std::string& lumber, double width, double thickness,
                               double lengthInches);

}  // namespace tavolux
