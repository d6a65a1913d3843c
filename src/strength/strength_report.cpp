#include "strength/strength_report.h"

#include "measures/output_texts.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "materials/stock_table.h"
#include "strength/buildability.h"
#include "strength/figure_text.h"
#include "strength/members.h"
#include "strength/stability.h"

namespace tavolux {

namespace {

// A push at table height below this (N) tips the table too easily: about
// what a person leaning on its edge or pulling a seat in puts on it.
constexpr double kLeastSafePush = 200;

std::string Kilograms(double kg) { return FigureText(kg, 0) + " kg"; }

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
          out.push_back(name + " bends " + FigureText(*m.deflection, 1) + " mm under " + load +
                        ", more than the " + FigureText(m.limitDeflection, 1) +
                        " mm its span allows; use thicker or narrower-spaced lumber");
        if (m.stressRatio > 1)
          out.push_back(name + " is stressed to " + FigureText(m.stress, 1) + " MPa under " + load +
                        ", more than the wood's " + FigureText(m.strength, 1) +
                        " MPa; use deeper lumber or a stronger species");
        break;
      case MemberCheck::column:
        if (m.deflectionRatio > 1)
          out.push_back(name + " may buckle: it carries " + load + ", " +
                        FigureText(m.deflectionRatio * 100, 0) +
                        " % of the load that bows it; use wider legs");
        if (m.stressRatio > 1)
          out.push_back(name + " is crushed to " + FigureText(m.stress, 1) +
                        " MPa, more than the "
                        "wood's " +
                        FigureText(m.strength, 1) + " MPa; use wider legs");
        break;
      case MemberCheck::boltBearing:
        out.push_back("The seat bolt bears " + FigureText(m.stress, 1) + " MPa on the " +
                      PieceName(cutList, m.piece) + ", more than the wood's " +
                      FigureText(m.strength, 1) + " MPa; add a second bolt or use thicker lumber");
        break;
    }
  }
}

}  // namespace

std::vector<std::string> StrengthWarnings(const StrengthReport& r, const CutList& cutList) {
  std::vector<std::string> warnings;
  warnings.reserve(r.members.size() + r.buildability.size() + r.tipping.size());
  AddTippingWarnings(r, warnings);
  AddMemberWarnings(r, cutList, warnings);
  for (const BuildabilityIssue& issue : r.buildability) warnings.push_back(issue.message);
  return warnings;
}

const WoodSpecies& DefaultSpecies() {
  static const WoodSpecies* const species = FindSpecies(kDefaultSpecies);
  return *species;
}

const char* TippingCaseName(TippingCase at) {
  switch (at) {
    case TippingCase::tableEdge:
      return QT_TRANSLATE_NOOP("StrengthText", "table edge");
    case TippingCase::seatEdge:
      return QT_TRANSLATE_NOOP("StrengthText", "seat edge");
    case TippingCase::pushAtTableHeight:
      return QT_TRANSLATE_NOOP("StrengthText", "push at table height");
  }
  return "";
}

const char* MemberCheckName(MemberCheck check) {
  switch (check) {
    case MemberCheck::deckBoard:
      return QT_TRANSLATE_NOOP("StrengthText", "deck board");
    case MemberCheck::cantilever:
      return QT_TRANSLATE_NOOP("StrengthText", "cantilever");
    case MemberCheck::span:
      return QT_TRANSLATE_NOOP("StrengthText", "span");
    case MemberCheck::column:
      return QT_TRANSLATE_NOOP("StrengthText", "column");
    case MemberCheck::boltBearing:
      return QT_TRANSLATE_NOOP("StrengthText", "bolt bearing");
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
    const std::vector<SupportEdge> edges = SupportEdges(r.supportPolygon, n);
    std::vector<Vec3> directions;
    directions.reserve(static_cast<std::size_t>(std::max(n, 0)));
    for (int corner = 0; corner < n; ++corner) directions.push_back(CornerDirection(n, corner));
    const std::vector<Vec3> top =
        RingOutline(directions, design.tableApothem * kInchesPerFoot, tableTop);
    const std::vector<Vec3> seat =
        RingOutline(directions, design.overallApothem * kInchesPerFoot, seatTop);
    r.tipping.push_back(
        TippingAtOutline(TippingCase::tableEdge, top, edges, r.weight, r.centreOfMass));
    r.tipping.push_back(
        TippingAtOutline(TippingCase::seatEdge, seat, edges, r.weight, r.centreOfMass));
    r.tipping.push_back(TippingPush(edges, r.weight, r.centreOfMass, tableTop));
  }
  r.members = MemberChecks(design, cutList, *r.species, r.seatLoad, r.tableLoad, r.weight);
  r.buildability = BuildabilityIssues(design, cutList);
  r.warnings = StrengthWarnings(r, cutList);
  return r;
}

}  // namespace tavolux
