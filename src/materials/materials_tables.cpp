#include "materials/materials_tables.h"

#include "materials/materials_report.h"
#include "measures/convert.h"
#include "measures/number_text.h"

namespace tavolux {

namespace {

std::string Length(double inches, bool imperialUnits) {
  return FormatLength(static_cast<float>(inches / kInchesPerFoot), imperialUnits);
}

std::string Fixed(double v, int digits) { return FormatFixed(v, 15, digits); }

}  // namespace

std::string EndCutText(const EndCut& cut) {
  switch (cut.lean) {
    case CutLean::square:
      return "square";
    case CutLean::inward:
      return Fixed(cut.angle, 1) + " deg in";
    case CutLean::outward:
      return Fixed(cut.angle, 1) + " deg out";
  }
  return "";
}

TextTable CutListTable(const Materials& m, bool imperial) {
  TextTable table;
  table.header = {"Id",        "Piece",      "Lumber",    "Count",
                  "Long edge", "Short edge", "Start end", "Far end"};
  for (const CutPiece& p : m.cutList.pieces)
    table.rows.push_back({p.id, p.name, p.lumber, std::to_string(p.count),
                          Length(p.longEdge, imperial), Length(p.shortEdge, imperial),
                          p.plywood ? "" : EndCutText(p.startCut),
                          p.plywood ? "" : EndCutText(p.endCut)});
  return table;
}

TextTable HardwareTable(const Materials& m) {
  TextTable table;
  table.header = {"Count", "Item", "Size", "Where"};
  for (const HardwareItem& h : m.hardware.items)
    table.rows.push_back({std::to_string(h.count), h.item, h.size, h.where});
  return table;
}

TextTable BuyListTable(const Materials& m, bool imperial) {
  TextTable table;
  table.header = {"Board", "Lumber", "Length", "Price", "Cuts", "Offcut"};
  int number = 0;
  for (const SectionPlan& s : m.buyList.sections)
    for (const StockBoard& b : s.plan.boards) {
      std::string cuts;
      for (const PlacedCut& c : b.cuts)
        cuts += (cuts.empty() ? "" : ", ") + m.cutList.pieces[c.piece].id + " at " +
                Length(c.x, imperial) + " " + PlacementText(c.placement);
      table.rows.push_back({std::to_string(++number), s.stockLumber, Length(b.length, imperial),
                            PriceText(b.price), cuts, Length(b.offcut, imperial)});
    }
  return table;
}

std::vector<std::string> BuyTotalLines(const Materials& m) {
  const BuyTotals& t = m.buyList.totals;
  std::vector<std::string> lines;
  lines.push_back("Boards: " + std::to_string(t.boards) + ", price " + PriceText(t.price) +
                  " (lower bound " + PriceText(t.lowerBound) + ": " + ProofText(t) + ")");
  lines.push_back("Board feet: " + Fixed(t.boardFeet, 1));
  for (const SectionPlan& s : m.buyList.sections)
    lines.push_back("Lineal feet of " + s.stockLumber + ": " + Fixed(s.linealFeet, 0));
  lines.push_back("Weight of the table: " + Fixed(t.weight, 1) + " lb");
  lines.push_back("Plywood for the gusset plates: " + Fixed(t.plywoodArea, 2) + " sq ft");
  return lines;
}

}  // namespace tavolux
