#include "design/design_record.h"

#include <charconv>

namespace tavolux {

std::string ShortestReal(double v) {
  char buf[64];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
  return ec == std::errc() ? std::string(buf, end) : std::string();
}

std::string DesignRecordText(const DesignState& state) {
  const TableDesign& d = state.design;
  std::string out;
  auto line = [&out](const char* name, const std::string& value) {
    out += name;
    out += '\t';
    out += value;
    out += '\n';
  };
  auto real = [&](const char* name, double v) { line(name, ShortestReal(v)); };
  auto count = [&](const char* name, int v) { line(name, std::to_string(v)); };
  auto flag = [&](const char* name, bool v) { line(name, v ? "true" : "false"); };

  count("sideCount", d.sideCount);
  real("centreHole", d.centreHole);
  real("tableHeight", d.tableHeight);
  real("seatHeight", d.seatHeight);
  real("seatToTable", d.seatToTable);
  real("deckGap", d.deckGap);
  real("tableSupportSize", d.tableSupportSize);
  real("seatSupportSize", d.seatSupportSize);
  real("legSize", d.legSize);
  real("tableDeckBoardWidth", d.tableDeckBoardWidth);
  real("seatDeckBoardWidth", d.seatDeckBoardWidth);
  real("tableDeckThickness", d.tableDeckThickness);
  real("seatDeckThickness", d.seatDeckThickness);
  real("supportThickness", d.supportThickness);
  count("tableDeckCount", d.tableDeckCount);
  count("seatDeckCount", d.seatDeckCount);

  real("deckAngle", d.deckAngle);
  real("legAngle", d.legAngle);
  real("seatDeckDepth", d.seatDeckDepth);
  real("tableDeckDepth", d.tableDeckDepth);
  real("legReach", d.legReach);
  real("endOffsetOuter", d.endOffsetOuter);
  real("endOffsetInner", d.endOffsetInner);
  real("legSeatReach", d.legSeatReach);
  real("supportEndAllowance", d.supportEndAllowance);
  real("legClearance", d.legClearance);
  real("legSetBack", d.legSetBack);
  real("legCutWidth", d.legCutWidth);
  real("legLength", d.legLength);
  real("tableApothem", d.tableApothem);
  real("tableCornerRadius", d.tableCornerRadius);
  real("overallApothem", d.overallApothem);
  real("overallCornerRadius", d.overallCornerRadius);
  real("layoutCornerRadius", d.layoutCornerRadius);
  real("tableSupportLength", d.tableSupportLength);
  real("seatSupportLength", d.seatSupportLength);
  real("seatOuterSide", d.seatOuterSide);
  real("tableOuterSide", d.tableOuterSide);
  real("seatBoardSlant", d.seatBoardSlant);
  real("tableBoardSlant", d.tableBoardSlant);
  real("gapSlant", d.gapSlant);
  real("seatToTableSlant", d.seatToTableSlant);
  real("holeSlant", d.holeSlant);
  real("tableLegHole", d.tableLegHole);
  real("seatLegHole", d.seatLegHole);
  real("legSeatBoltLength", d.legSeatBoltLength);
  real("legTableBoltLength", d.legTableBoltLength);
  real("totalArea", d.totalArea);
  real("tableArea", d.tableArea);
  real("gussetOuterRadius", d.gussetOuterRadius);
  real("gussetInnerHoleRadius", d.gussetInnerHoleRadius);
  real("gussetOuterHoleRadius", d.gussetOuterHoleRadius);
  real("supportGussetHole1", d.supportGussetHole1);
  real("supportGussetHole2", d.supportGussetHole2);
  count("layoutWidth", d.layoutWidth);
  count("layoutHeight", d.layoutHeight);

  line("designTitle", state.designTitle);
  line("designId", state.designId);
  line("memberSizeText", state.memberSizeText);
  line("productTitle", state.productTitle);
  line("dateText", state.dateText);
  // A record is written between commands, never while a preset's command
  // runs: the session flag of that name reads false.
  flag("presetRunning", false);
  flag("imperialUnits", state.imperialUnits);
  return out;
}

}  // namespace tavolux
