#include "materials/materials_tables.h"

#include "materials/stock_catalogue.h"

#include <algorithm>
#include <cctype>

#include "materials/materials_report.h"
#include "measures/convert.h"
#include "measures/number_text.h"

namespace tavolux {

namespace {

std::string Length(double inches, bool imperialUnits) {
  return FormatLength(static_cast<float>(inches / kInchesPerFoot), imperialUnits);
}

// A length inside a sentence: without the padding of the tables' columns.
std::string Plain(double inches, bool imperialUnits) {
  std::string text = Length(inches, imperialUnits);
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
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
  for (const SectionPlan& s : m.buyList.sections) {
    for (const StockBoard& b : s.plan.boards) {
      std::string cuts;
      for (const PlacedCut& c : b.cuts)
        cuts += (cuts.empty() ? "" : ", ") + m.cutList.pieces[c.piece].id + " at " +
                Length(c.x, imperial) + " " + PlacementText(c.placement);
      table.rows.push_back({std::to_string(++number), s.stockLumber, Length(b.length, imperial),
                            PriceText(b.price), cuts, Length(b.offcut, imperial)});
    }
    if (s.hasSpare)
      table.rows.push_back({std::to_string(++number), s.stockLumber,
                            Length(s.spare.length, imperial), PriceText(s.spare.price), "spare",
                            ""});
  }
  return table;
}

std::string LeftOutText(const Materials& m, const SectionPlan& s, const LeftOutPiece& left,
                        bool imperial) {
  const CutPiece& p = m.cutList.pieces[left.piece];
  std::string longest = "no stock of " + p.lumber + " is on offer";
  if (s.longestStock > 0 && left.trimsCause)
    longest = "with 2 end trims of " + Plain(m.saw.trim, imperial) +
              " it needs more than your longest stock, " + Plain(s.longestStock, imperial);
  else if (s.longestStock > 0)
    longest = "longer than your longest stock, " + Plain(s.longestStock, imperial);
  const std::string needed = Plain(left.boardNeeded, imperial);
  // "an" before a number read eight..., eleven or eighteen.
  const bool vowel = needed.starts_with("8") ||
                     ((needed.starts_with("11") || needed.starts_with("18")) &&
                      (needed.size() == 2 || !std::isdigit(static_cast<unsigned char>(needed[2]))));
  return p.id + " " + p.name + " (" + p.lumber + "), " + std::to_string(left.count) + " of " +
         Plain(p.longEdge, imperial) + ": " + longest + ": needs " + (vowel ? "an " : "a ") +
         needed + " board or a splice";
}

std::vector<std::string> LeftOutLines(const Materials& m, bool imperial) {
  std::vector<std::string> lines;
  for (const SectionPlan& s : m.buyList.sections)
    for (const LeftOutPiece& left : s.leftOut) lines.push_back(LeftOutText(m, s, left, imperial));
  return lines;
}

std::string IncompleteText(const BuyTotals& t) {
  if (t.leftOut == 0) return {};
  return "incomplete: " + std::to_string(t.leftOut) +
         (t.leftOut == 1 ? " piece is" : " pieces are") +
         " longer than the stock and not in the price";
}

std::string SawText(const Materials& m, bool imperial) {
  std::string text = "saw kerf " + Plain(m.saw.kerf, imperial) + ", end trim " +
                     Plain(m.saw.trim, imperial) + " off each end of a board";
  if (m.buyList.sections.end() != std::find_if(m.buyList.sections.begin(), m.buyList.sections.end(),
                                               [](const SectionPlan& s) { return s.hasSpare; }))
    text += ", one spare board of each size";
  return text;
}

std::string WeightText(const Materials& m) {
  const double pounds = m.buyList.totals.weight;
  return Fixed(pounds, 1) + " lb (" + Fixed(pounds * kKilogramsPerPound, 1) + " kg, " + m.species +
         ")";
}

std::vector<std::string> BuyTotalLines(const Materials& m, bool imperial) {
  const BuyTotals& t = m.buyList.totals;
  std::vector<std::string> lines;
  const std::string& currency = m.buyList.currency;
  lines.push_back("Boards: " + std::to_string(t.boards) + ", price " +
                  PriceWithCurrency(PriceText(t.price), currency) + " (lower bound " +
                  PriceWithCurrency(PriceText(t.lowerBound), currency) + ": " + ProofText(t) + ")");
  if (t.leftOut > 0) {
    std::string incomplete = IncompleteText(t);
    incomplete[0] = 'I';
    lines.push_back(incomplete + ":");
    for (const std::string& line : LeftOutLines(m, imperial)) lines.push_back("  " + line);
  }
  lines.push_back(m.buyList.boardFeet ? "Board feet: " + Fixed(t.boardFeet, 1)
                                      : "Cubic metres: " + Fixed(t.cubicMetres, 3));
  for (const SectionPlan& s : m.buyList.sections)
    lines.push_back((imperial ? "Lineal feet of " : "Lineal metres of ") + s.stockLumber + ": " +
                    LinealText(s.linealFeet, imperial, false));
  lines.push_back("Weight of the table: " + WeightText(m));
  lines.push_back("Plywood for the gusset plates: " + AreaText(t.plywoodArea, imperial));
  return lines;
}

}  // namespace tavolux
