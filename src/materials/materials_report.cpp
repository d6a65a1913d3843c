#include "materials/materials_report.h"

#include "materials/stock_catalogue.h"

#include <cmath>
#include <cstdio>

#include "design/design_record.h"
#include "materials/json_text.h"
#include "materials/materials_tables.h"
#include "measures/convert.h"
#include "measures/number_text.h"

namespace tavolux {

namespace {


std::string Length(double inches, bool imperialUnits) {
  return FormatLength(static_cast<float>(inches / kInchesPerFoot), imperialUnits);
}

std::string Fixed(double v, int digits) { return FormatFixed(v, 15, digits); }

// A CSV field, quoted when it holds a comma, a quote or a line break.
std::string Csv(const std::string& field) {
  if (field.find_first_of(",\"\n") == std::string::npos) return field;
  std::string quoted = "\"";
  for (char c : field) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + "\"";
}

std::string CsvRow(std::initializer_list<std::string> fields) {
  std::string row;
  for (const std::string& f : fields) row += (row.empty() ? "" : ",") + Csv(f);
  return row + "\n";
}

std::string JsonOutline(const std::vector<PlanePoint>& outline) {
  std::string out = "[";
  for (const PlanePoint& p : outline)
    out += (out.size() > 1 ? "," : "") + ("[" + JsonNumber(p.x) + "," + JsonNumber(p.y) + "]");
  return out + "]";
}

}  // namespace

const char* PlacementText(Placement placement) {
  switch (placement) {
    case Placement::asListed:
      return "as listed";
    case Placement::turnedOver:
      return "turned over";
    case Placement::endForEnd:
      return "end for end";
    case Placement::halfTurn:
      return "half turn";
  }
  return "";
}

std::string PriceText(double price) { return Fixed(price, 2); }

std::string BoardsText(std::size_t count) {
  return std::to_string(count) + (count == 1 ? " board" : " boards");
}

std::string ProofText(const BuyTotals& totals) {
  if (totals.optimal) return "optimal";
  return "gap " + PriceText(totals.price - totals.lowerBound);
}

namespace {

std::string Priced(const Materials& m, double price) {
  return PriceWithCurrency(PriceText(price), m.buyList.currency);
}

std::string VolumeText(const BuyList& list, double boardFeet, double cubicMetres) {
  return list.boardFeet ? Fixed(boardFeet, 1) + " board ft" : Fixed(cubicMetres, 3) + " m³";
}

std::string VolumeHeading(const BuyList& list, double boardFeet, double cubicMetres) {
  return list.boardFeet ? "Board feet " + Fixed(boardFeet, 1)
                        : "Cubic metres " + Fixed(cubicMetres, 3);
}

}  // namespace

std::string MaterialsText(const Materials& m, bool imperial) {
  const std::vector<CutPiece>& pieces = m.cutList.pieces;
  std::string out = "Cut list\n";
  for (const CutPiece& p : pieces) {
    out += "  " + p.id + "  " + p.name + " (" + p.lumber + "), " + std::to_string(p.count) +
           " of: long " + Length(p.longEdge, imperial) + ", short " + Length(p.shortEdge, imperial);
    if (!p.plywood) out += ", ends " + EndCutText(p.startCut) + " / " + EndCutText(p.endCut);
    out += "\n";
  }

  out += "\nBuy list (" + SawText(m, imperial) + ")\n";
  for (const SectionPlan& s : m.buyList.sections) {
    out += "  " + s.lumber + (s.stockLumber != s.lumber ? " cut from " + s.stockLumber : "") +
           ": " + BoardsText(s.plan.boards.size()) + ", " + LinealText(s.linealFeet, imperial) +
           ", " + VolumeText(m.buyList, s.boardFeet, s.cubicMetres) + ", price " +
           Priced(m, s.plan.price) + "\n";
    for (const StockBoard& b : s.plan.boards) {
      out += "    " + Length(b.length, imperial) + " board at " + Priced(m, b.price) + ":";
      for (const PlacedCut& c : b.cuts)
        out += " " + pieces[c.piece].id + " at " + Length(c.x, imperial) + " (" +
               PlacementText(c.placement) + ")";
      out += "; offcut " + Length(b.offcut, imperial) + "\n";
    }
    if (s.hasSpare)
      out += "    " + Length(s.spare.length, imperial) + " board at " + Priced(m, s.spare.price) +
             ": spare\n";
    for (const LeftOutPiece& left : s.leftOut)
      out += "    Not bought: " + LeftOutText(m, s, left, imperial) + "\n";
  }
  const BuyTotals& t = m.buyList.totals;
  out += "  Total: " + BoardsText(t.boards) + ", price " + Priced(m, t.price) + ", lower bound " +
         Priced(m, t.lowerBound) + ", " + ProofText(t) + "\n";
  if (t.leftOut > 0) out += "  The total is " + IncompleteText(t) + "\n";
  out += "  " + VolumeHeading(m.buyList, t.boardFeet, t.cubicMetres) + ", weight " +
         WeightText(m) + ", plywood " + AreaText(t.plywoodArea, imperial) + "\n";

  out += "\nHardware\n";
  for (const HardwareItem& h : m.hardware.items)
    out += "  " + std::to_string(h.count) + " x " + h.item + " " + h.size + " (" + h.where + ")\n";
  for (const std::string& line : HardwareAssumptions()) out += "  * " + line + "\n";
  return out;
}

std::string MaterialsCsv(const Materials& m, bool imperial) {
  const std::vector<CutPiece>& pieces = m.cutList.pieces;
  std::string out = CsvRow({"Cut list"});
  out += CsvRow({"id", "name", "lumber", "count", "long", "short", "long (in)", "short (in)",
                 "start cut", "end cut"});
  for (const CutPiece& p : pieces)
    out += CsvRow({p.id, p.name, p.lumber, std::to_string(p.count), Length(p.longEdge, imperial),
                   Length(p.shortEdge, imperial), Fixed(p.longEdge, 4), Fixed(p.shortEdge, 4),
                   p.plywood ? "" : EndCutText(p.startCut), p.plywood ? "" : EndCutText(p.endCut)});
  out += "\n" + CsvRow({"Buy list"});
  out += CsvRow({"board", "lumber", "length", "price", "cuts", "offcut"});
  int number = 0;
  for (const SectionPlan& s : m.buyList.sections) {
    for (const StockBoard& b : s.plan.boards) {
      std::string cuts;
      for (const PlacedCut& c : b.cuts)
        cuts += (cuts.empty() ? "" : " ") + pieces[c.piece].id + "@" + Fixed(c.x, 3) + " " +
                PlacementText(c.placement);
      out += CsvRow({std::to_string(++number), s.stockLumber, Length(b.length, imperial),
                     PriceText(b.price), cuts, Length(b.offcut, imperial)});
    }
    if (s.hasSpare)
      out += CsvRow({std::to_string(++number), s.stockLumber, Length(s.spare.length, imperial),
                     PriceText(s.spare.price), "spare", Length(s.spare.offcut, imperial)});
  }
  for (const std::string& line : LeftOutLines(m, imperial))
    out += CsvRow({"not bought", "", "", "", line, ""});
  const BuyTotals& t = m.buyList.totals;
  out += CsvRow({"total", "", "", PriceText(t.price),
                 t.leftOut > 0 ? ProofText(t) + ", " + IncompleteText(t) : ProofText(t), ""});
  out += "\n" + CsvRow({"Hardware"});
  out += CsvRow({"item", "size", "count", "where"});
  for (const HardwareItem& h : m.hardware.items)
    out += CsvRow({h.item, h.size, std::to_string(h.count), h.where});
  return out;
}

std::string MaterialsJson(const Materials& m) {
  const std::vector<CutPiece>& pieces = m.cutList.pieces;
  std::string out = "{\"kerf\":" + JsonNumber(m.saw.kerf) + ",\"trim\":" + JsonNumber(m.saw.trim);
  out += ",\"pieces\":[";
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    const CutPiece& p = pieces[i];
    out += (i ? "," : "") +
           ("{\"id\":" + JsonString(p.id) + ",\"name\":" + JsonString(p.name) +
            ",\"lumber\":" + JsonString(p.lumber) + ",\"width\":" + JsonNumber(p.width) +
            ",\"thickness\":" + JsonNumber(p.thickness) + ",\"count\":" + std::to_string(p.count) +
            ",\"long\":" + JsonNumber(p.longEdge) + ",\"short\":" + JsonNumber(p.shortEdge) +
            ",\"outline\":" + JsonOutline(p.outline) + "}");
  }
  out += "],\"boards\":[";
  bool firstBoard = true;
  for (const SectionPlan& s : m.buyList.sections)
    for (const StockBoard& b : s.plan.boards) {
      out += (firstBoard ? "" : ",") +
             ("{\"lumber\":" + JsonString(s.stockLumber) + ",\"width\":" + JsonNumber(s.width) +
              ",\"thickness\":" + JsonNumber(s.thickness) + ",\"length\":" + JsonNumber(b.length) +
              ",\"price\":" + JsonNumber(b.price) + ",\"cuts\":[");
      firstBoard = false;
      for (std::size_t c = 0; c < b.cuts.size(); ++c) {
        const PlacedCut& cut = b.cuts[c];
        const CutPiece& p = pieces[cut.piece];
        out += (c ? "," : "") + ("{\"piece\":" + JsonString(p.id) + ",\"outline\":" +
                                 JsonOutline(PlacedOutline(p, cut.placement, cut.x)) + "}");
      }
      out += "]}";
    }
  for (const SectionPlan& s : m.buyList.sections) {
    if (!s.hasSpare) continue;
    out +=
        (firstBoard ? "" : ",") +
        ("{\"lumber\":" + JsonString(s.stockLumber) + ",\"width\":" + JsonNumber(s.width) +
         ",\"thickness\":" + JsonNumber(s.thickness) + ",\"length\":" + JsonNumber(s.spare.length) +
         ",\"price\":" + JsonNumber(s.spare.price) + ",\"cuts\":[]}");
    firstBoard = false;
  }
  out += "],\"leftOut\":[";
  bool firstLeft = true;
  for (const SectionPlan& s : m.buyList.sections)
    for (const LeftOutPiece& left : s.leftOut) {
      out += (firstLeft ? "" : ",") + ("{\"piece\":" + JsonString(pieces[left.piece].id) +
                                       ",\"count\":" + std::to_string(left.count) +
                                       ",\"longestStock\":" + JsonNumber(s.longestStock) +
                                       ",\"boardNeeded\":" + JsonNumber(left.boardNeeded) + "}");
      firstLeft = false;
    }
  out += "],\"hardware\":[";
  for (std::size_t i = 0; i < m.hardware.items.size(); ++i) {
    const HardwareItem& h = m.hardware.items[i];
    out += (i ? "," : "") +
           ("{\"item\":" + JsonString(h.item) + ",\"size\":" + JsonString(h.size) +
            ",\"count\":" + std::to_string(h.count) + ",\"where\":" + JsonString(h.where) + "}");
  }
  const BuyTotals& t = m.buyList.totals;
  out += "],\"totals\":{\"boards\":" + std::to_string(t.boards) +
         ",\"price\":" + JsonNumber(t.price) + ",\"lowerBound\":" + JsonNumber(t.lowerBound) +
         ",\"optimal\":" + (t.optimal ? "true" : "false") +
         ",\"complete\":" + (t.leftOut == 0 ? "true" : "false") +
         (m.buyList.currency.empty() ? std::string()
                                     : ",\"currency\":" + JsonString(m.buyList.currency) +
                                           ",\"cubicMetres\":" + JsonNumber(t.cubicMetres)) +
         ",\"boardFeet\":" + JsonNumber(t.boardFeet) + ",\"weight\":" + JsonNumber(t.weight) +
         "}}\n";
  return out;
}

}  // namespace tavolux
