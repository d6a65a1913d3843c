#include "strength/strength_report.h"

#include <cmath>
#include <string>

#include "materials/stock_table.h"
#include "measures/number_text.h"
#include "strength/buildability.h"
#include "strength/members.h"
#include "strength/stability.h"

namespace tavolux {

namespace {

// A push at table height below this (N) tips the table too easily: about
// what a person leaning on its edge or pulling a seat in puts on it.
constexpr double kLeastSafePush = 200;

std::string Kilograms(double kg) { return std::to_string(std::lround(kg)) + " kg"; }

std::string Figure(double value, int decimals) { return FormatFixed(value, 15, decimals); }

std::string PieceName(const CutList& cutList, const std::string& id) {
  for (const CutPiece& p : cutList.pieces)
    if (p.id == id) return p.name;
  return id;
}

void AddTippingWarnings(const StrengthReport& r, std::vector<std::string>& out) {
  for (const Tipping& t : r.tipping) {
    if (!t.load) continue;
    if (*t.load <= 0) {
      out.push_back(
          "The table does not stand on its own: its centre of mass lies outside its "
          "feet; move the legs out");
      return;
    }
    const double newtons = *t.load * kNewtonsPerKilogram;
    switch (t.at) {
      case TippingCase::seatEdge:
        if (newtons < r.seatLoad)
          out.push_back("The seat tips when " + Kilograms(*t.load) +
                        " sit on its outer edge between two legs; move the legs out or widen "
                        "their spread");
        break;
      case TippingCase::tableEdge:
        if (newtons < r.tableLoad)
          out.push_back("The table tips when " + Kilograms(*t.load) +
                        " lean on the outer edge of its top; move the legs out or widen their "
                        "spread");
        break;
      case TippingCase::pushAtTableHeight:
        if (newtons < kLeastSafePush)
          out.push_back("A push of " + Kilograms(*t.load) +
                        " against the edge of the top tips the table over; widen the legs' "
                        "spread or make the table heavier");
        break;
    }
  }
}

void AddMemberWarnings(const StrengthReport& r, const CutList& cutList,
                       std::vector<std::string>& out) {
  for (const MemberResult& m : r.members) {
    if (m.ok) continue;
    const std::string name = PieceName(cutList, m.piece) + " (" + m.piece + ")";
    const std::string load = Kilograms(m.load / kNewtonsPerKilogram);
    switch (m.check) {
      case MemberCheck::deckBoard:
      case MemberCheck::span:
      case MemberCheck::cantilever:
        if (m.deflectionRatio > 1)
          out.push_back(name + " bends " + Figure(*m.deflection, 1) + " mm under " + load +
                        ", more than the " + Figure(m.limitDeflection, 1) +
                        " mm its span allows; use thicker or narrower-spaced lumber");
        if (m.stressRatio > 1)
          out.push_back(name + " is stressed to " + Figure(m.stress, 1) + " MPa under " + load +
                        ", more than the wood's " + Figure(m.strength, 1) +
                        " MPa; use deeper lumber or a stronger species");
        break;
      case MemberCheck::column:
        if (m.deflectionRatio > 1)
          out.push_back(name + " may buckle: it carries " + load + ", " +
                        Figure(m.deflectionRatio * 100, 0) +
                        " % of the load that bows it; use wider legs");
        if (m.stressRatio > 1)
          out.push_back(name + " is crushed to " + Figure(m.stress, 1) +
                        " MPa, more than the "
                        "wood's " +
                        Figure(m.strength, 1) + " MPa; use wider legs");
        break;
      case MemberCheck::boltBearing:
        out.push_back("The seat bolt bears " + Figure(m.stress, 1) + " MPa on the " +
                      PieceName(cutList, m.piece) + ", more than the wood's " +
                      Figure(m.strength, 1) + " MPa; add a second bolt or use thicker lumber");
        break;
    }
  }
}

}  // namespace

std::vector<std::string> StrengthWarnings(const StrengthReport& r, const CutList& cutList) {
  std::vector<std::string> warnings;
  AddTippingWarnings(r, warnings);
  AddMemberWarnings(r, cutList, warnings);
  for (const BuildabilityIssue& issue : r.buildability) warnings.push_back(issue.message);
  return warnings;
}

const WoodSpecies& DefaultSpecies() { return *FindSpecies(kDefaultSpecies); }

const char* TippingCaseName(TippingCase at) {
  switch (at) {
    case TippingCase::tableEdge:
      return "table edge";
    case TippingCase::seatEdge:
      return "seat edge";
    case TippingCase::pushAtTableHeight:
      return "push at table height";
  }
  return "";
}

const char* MemberCheckName(MemberCheck check) {
  switch (check) {
    case MemberCheck::deckBoard:
      return "deck board";
    case MemberCheck::cantilever:
      return "cantilever";
    case MemberCheck::span:
      return "span";
    case MemberCheck::column:
      return "column";
    case MemberCheck::boltBearing:
      return "bolt bearing";
  }
  return "";
}

StrengthReport MakeStrengthReport(const TableDesign& design, const CutList& cutList,
                                  const TableModel& model, const StrengthOptions& options) {
  StrengthReport r;
  r.species = options.species ? options.species : &DefaultSpecies();
  r.seatLoad = options.seatLoad;
  r.tableLoad = options.tableLoad;
  const MassProperties mass = TableMass(model, *r.species);
  r.weight = mass.mass;
  r.centreOfMass = mass.centre;
  r.supportPolygon = SupportPolygon(model);
  const int n = design.sideCount;
  const double tableTop = design.tableHeight * kInchesPerFoot * kInchInMillimetres;
  const double seatTop = design.seatHeight * kInchesPerFoot * kInchInMillimetres;
  if (!r.supportPolygon.empty()) {
    r.tipping.push_back(TippingAtOutline(
        TippingCase::tableEdge, RingOutline(n, design.tableApothem * kInchesPerFoot, tableTop),
        r.supportPolygon, r.weight, r.centreOfMass, n));
    r.tipping.push_back(TippingAtOutline(
        TippingCase::seatEdge, RingOutline(n, design.overallApothem * kInchesPerFoot, seatTop),
        r.supportPolygon, r.weight, r.centreOfMass, n));
    r.tipping.push_back(TippingPush(r.supportPolygon, r.weight, r.centreOfMass, tableTop, n));
  }
  r.members = MemberChecks(design, cutList, *r.species, r.seatLoad, r.tableLoad, r.weight);
  r.buildability = BuildabilityIssues(design, cutList);
  r.warnings = StrengthWarnings(r, cutList);
  return r;
}

}  // namespace tavolux
