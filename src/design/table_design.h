#pragma once
// The design record: the panel inputs converted to feet, degrees and counts,
// and every quantity derived from them.  Fields noted "fixed" hold multiples of
// 0.0001 of their unit.

namespace tavolux {

struct TableDesign {
  // Inputs, in capture order.
  int sideCount = 0;
  double centreHole = 0;           // ft, diameter of the centre hole
  double tableHeight = 0;          // ft
  double seatHeight = 0;           // ft
  double seatToTable = 0;          // ft, gap between table ring and seat ring
  double deckGap = 0;              // ft, gap between deck boards
  double tableSupportSize = 0;     // ft, widths of the five members
  double seatSupportSize = 0;
  double legSize = 0;
  double tableDeckBoardWidth = 0;
  double seatDeckBoardWidth = 0;
  double tableDeckThickness = 0;   // ft
  double seatDeckThickness = 0;
  double supportThickness = 0;
  int tableDeckCount = 0;          // boards per side in the table ring
  int seatDeckCount = 0;           // boards per side in the seat ring

  // Derived.
  double deckAngle = 0;            // degrees, mitre angle of the deck boards
  double legAngle = 0;             // degrees from vertical, a single-precision value
  double seatDeckDepth = 0;
  double tableDeckDepth = 0;
  double legReach = 0;
  double endOffsetOuter = 0;       // fixed
  double endOffsetInner = 0;       // fixed
  double legSeatReach = 0;
  double supportEndAllowance = 0;  // fixed
  double legClearance = 0;         // fixed
  double legSetBack = 0;           // fixed
  double legCutWidth = 0;
  double legLength = 0;
  double tableApothem = 0;         // fixed
  double tableCornerRadius = 0;    // fixed
  double overallApothem = 0;       // fixed
  double overallCornerRadius = 0;  // fixed
  double layoutCornerRadius = 0;   // fixed; the radius in force (design_state.h)
  double tableSupportLength = 0;   // fixed
  double seatSupportLength = 0;    // fixed
  double seatOuterSide = 0;        // fixed
  double tableOuterSide = 0;       // fixed
  double seatBoardSlant = 0;
  double tableBoardSlant = 0;
  double gapSlant = 0;
  double seatToTableSlant = 0;
  double holeSlant = 0;            // fixed
  double tableLegHole = 0;         // fixed
  double seatLegHole = 0;          // fixed
  double legSeatBoltLength = 0;    // fixed
  double legTableBoltLength = 0;   // fixed
  double totalArea = 0;            // fixed, sq ft
  double tableArea = 0;            // fixed, sq ft
  double gussetOuterRadius = 0;    // ft, whole inches
  double gussetInnerHoleRadius = 0;
  double gussetOuterHoleRadius = 0;
  double supportGussetHole1 = 0;   // fixed
  double supportGussetHole2 = 0;   // fixed
  int layoutWidth = 0;             // pixels
  int layoutHeight = 0;            // pixels
};

}  // namespace tavolux
