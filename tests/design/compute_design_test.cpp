/*
 * Checks the numbers that the design computation derives from the panel's texts, first against two
 * full worked examples and then branch by branch: the leg set-back, the minimum gusset, and inputs
 * outside their usual ranges. A test fills a PanelTexts, changes single controls by name,
 * computes, and reads the fields of the resulting TableDesign. Lengths are in feet, so inches
 * appear divided by 12, and angles are in degrees. Both worked examples share one table of
 * expected values, with a column for each.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "design_fixture.h"

using namespace tavolux;
using namespace tavolux::testing;

namespace {

// Worked examples: the panel defaults (A) and the octagon adult preset (B).
// Fixed values are compared exactly; plain reals to the ten decimals given.
struct ExampleRow {
  const char* field;
  // A pointer to member, so one loop can read a different field of the design for each row.
  double TableDesign::*member;
  double a, b;
  // True for values that must match to the last bit, false for those known only to ten decimals.
  bool fixed;
};

const ExampleRow kExamples[] = {
    {"seatDeckDepth", &TableDesign::seatDeckDepth, 0.7708333333, 0.6041666667, false},
    {"tableDeckDepth", &TableDesign::tableDeckDepth, 1.8958333333, 1.8958333333, false},
    {"legReach", &TableDesign::legReach, 1.2627909390, 1.0823922335, false},
    {"endOffsetOuter", &TableDesign::endOffsetOuter, 0.0259, 0.0259, true},
    {"endOffsetInner", &TableDesign::endOffsetInner, 0.1509, 0.1509, true},
    {"legSeatReach", &TableDesign::legSeatReach, 0.8784632683, 0.7529684703, false},
    {"supportEndAllowance", &TableDesign::supportEndAllowance, 0.0777, 0.0777, true},
    {"legClearance", &TableDesign::legClearance, -0.0076, 0.0473, true},
    {"legAngle", &TableDesign::legAngle, 31.014284133911133, 29.454561233520508, true},
    {"legSetBack", &TableDesign::legSetBack, 0.0586, 0, true},
    {"legCutWidth", &TableDesign::legCutWidth, 0.3403190705, 0.3349618386, false},
    {"legLength", &TableDesign::legLength, 2.7225525637, 2.6796947087, false},
    {"tableApothem", &TableDesign::tableApothem, 1.9583, 1.9583, true},
    {"tableCornerRadius", &TableDesign::tableCornerRadius, 2.1196, 2.1196, true},
    {"overallApothem", &TableDesign::overallApothem, 3.1249, 2.9583, true},
    {"overallCornerRadius", &TableDesign::overallCornerRadius, 3.3824, 3.2020, true},
    {"layoutCornerRadius", &TableDesign::layoutCornerRadius, 3.3824, 3.2020, true},
    {"tableSupportLength", &TableDesign::tableSupportLength, 1.9428, 1.9428, true},
    {"seatSupportLength", &TableDesign::seatSupportLength, 3.2056, 3.0252, true},
    {"seatOuterSide", &TableDesign::seatOuterSide, 2.5888, 2.4508, true},
    {"tableOuterSide", &TableDesign::tableOuterSide, 1.6224, 1.6224, true},
    {"seatBoardSlant", &TableDesign::seatBoardSlant, 0.8343440133, 0.6539453077, false},
    {"tableBoardSlant", &TableDesign::tableBoardSlant, 0.6539453077, 0.6539453077, false},
    {"gapSlant", &TableDesign::gapSlant, 0.0450996764, 0.0450996764, false},
    {"seatToTableSlant", &TableDesign::seatToTableSlant, 0.4284469257, 0.4284469257, false},
    {"holeSlant", &TableDesign::holeSlant, 0.0676, 0.0676, true},
    {"tableLegHole", &TableDesign::tableLegHole, 1.5847, 1.5988, true},
    {"seatLegHole", &TableDesign::seatLegHole, 2.2109, 2.1871, true},
    {"legSeatBoltLength", &TableDesign::legSeatBoltLength, 1.4733, 1.4462, true},
    {"legTableBoltLength", &TableDesign::legTableBoltLength, 2.6886, 2.6424, true},
    {"totalArea", &TableDesign::totalArea, 32.3592, 29.0008, true},
    {"tableArea", &TableDesign::tableArea, 12.7088, 12.7088, true},
    {"gussetOuterRadius", &TableDesign::gussetOuterRadius, 8.0 / 12, 8.0 / 12, true},
    {"gussetInnerHoleRadius", &TableDesign::gussetInnerHoleRadius, 2.5 / 12, 2.5 / 12, true},
    {"gussetOuterHoleRadius", &TableDesign::gussetOuterHoleRadius, 8.0 / 12 - 1.0 / 12,
     8.0 / 12 - 1.0 / 12, true},
    {"supportGussetHole1", &TableDesign::supportGussetHole1, 0.0574, 0.0574, true},
    {"supportGussetHole2", &TableDesign::supportGussetHole2, 0.4324, 0.4324, true},
};

// Picks column a or b and goes through every row even after a mismatch, naming the field, so one
// run shows all the values that moved.
void ExpectExample(const TableDesign& d, bool exampleA) {
  for (const ExampleRow& row : kExamples) {
    double expected = exampleA ? row.a : row.b;
    double actual = d.*row.member;
    if (row.fixed)
      EXPECT_EQ(actual, expected) << row.field;
    else
      EXPECT_NEAR(actual, expected, 0.6e-10) << row.field;
  }
}

}  // namespace

TEST(ComputeDesign, WorkedExampleA_PanelDefaults) {
  DesignState state = Computed(DefaultPanel());
  const TableDesign& d = state.design;
  EXPECT_EQ(d.sideCount, 8);
  // Half the angle one side spans at the centre: 360 / 8 / 2 = 22.5.
  EXPECT_EQ(d.deckAngle, 22.5);
  ExpectExample(d, true);
  EXPECT_EQ(d.layoutWidth, 1000);
  EXPECT_EQ(d.layoutHeight, 665);
}

// Differs from example A in its narrower seat ring, 0.6042 ft (7.25 inches) against 0.7708 ft
// (9.25 inches). Its leg clearance is positive, 0.0473, so the legs need no set-back and
// legSetBack is 0.
TEST(ComputeDesign, WorkedExampleB_OctagonAdultPreset) {
  DesignState state = Computed(PresetPanel(kOctagonAdultPreset));
  ExpectExample(state.design, false);
}

TEST(ComputeDesign, SetBackBranchKeepsFirstSeatReach) {
  // Example A takes the set-back: the first leg angle was 33.378787994384766,
  // and the seat reach still belongs to it.
  DesignState state = Computed(DefaultPanel());
  const TableDesign& d = state.design;
  // An assertion and not an expectation: without a negative clearance the set-back is not taken
  // and the checks below would mean nothing.
  ASSERT_LT(d.legClearance, 0);
  EXPECT_NEAR(d.legSeatReach, 0.8784632683, 0.6e-10);
  EXPECT_EQ(d.legAngle, 31.014284133911133);
}

TEST(ComputeDesign, WorkedExampleC_MinimumGussetRule) {
  // Taken by position, so a change in the order of the presets changes the design under test.
  PanelTexts panel = PresetPanel(kPresetDesigns[4]);  // 5 Side Pentagon Childrens
  panel.SetText("ComboBox1", "15");
  panel.SetText("ComboBox7", "1");
  const TableDesign d = Computed(panel).design;
  EXPECT_EQ(d.endOffsetInner, 0.2940);
  EXPECT_EQ(d.tableSupportLength, 0.2039);
  // The gusset grows from the 8 inches of the worked examples to 10, and its holes move with it:
  // the outer one stays 1 inch inside the edge, at 9, and the inner one 5.5 inches inside, at 4.5.
  EXPECT_EQ(d.gussetOuterRadius, 10.0 / 12);
  EXPECT_EQ(d.gussetInnerHoleRadius, 4.5 / 12);
  EXPECT_EQ(d.gussetOuterHoleRadius, 10.0 / 12 - 1.0 / 12);
  EXPECT_EQ(d.supportGussetHole1, 0.0810);
  // The two support holes lie as far apart as the gusset's own: 0.4560 - 0.0810 = 0.375 ft, or 4.5
  // inches, which is 9 - 4.5.
  EXPECT_EQ(d.supportGussetHole2, 0.4560);
}

TEST(ComputeDesign, InputsBeyondNaturalRangesAreScaled) {
  PanelTexts panel = DefaultPanel();
  panel.SetText("Edit3", "0");
  panel.SetText("Edit4", "14");
  panel.SetText("Edit5", "-2");
  const TableDesign d = Computed(panel).design;
  // The three controls are feet, inches and sixteenths, simply added up with no carrying or
  // clamping: 0 + 1.166667 - 0.010417 = 1.15625 ft.
  EXPECT_EQ(d.tableHeight, 0 + 14.0 / 12 + -2.0 / 12 / 16);
}

TEST(ComputeDesign, NegativeHeightsComputeWithoutError) {
  PanelTexts panel = DefaultPanel();
  panel.SetText("Edit3", "-3");
  panel.SetText("Edit6", "-2");
  DesignState state;
  // The computation does not refuse a design that cannot be built; it stores the negative leg
  // length. Refusing is left to CheckDesign, which needs these results to name the row at fault.
  EXPECT_NO_THROW(ComputeDesign(state, panel, 1000, 700));
  EXPECT_LT(state.design.legLength, 0);
}

TEST(ComputeDesign, ZeroClearanceTakesNoSetBack) {
  PanelTexts panel = PresetPanel(kOctagonAdultPreset);
  // In sixteenths of an inch. At -8.08 the clearance comes out as exactly 0, the edge between the
  // two branches; -8.2 puts the seat 0.12 / 192 = 0.000625 ft lower, enough to make it negative.
  panel.SetText("Edit8", "-8.08");
  const TableDesign d = Computed(panel).design;
  ASSERT_EQ(d.legClearance, 0);
  EXPECT_EQ(d.legSetBack, 0);
  // The first solution stands: a slightly lower seat needs the set-back.
  panel.SetText("Edit8", "-8.2");
  const TableDesign lower = Computed(panel).design;
  ASSERT_LT(lower.legClearance, 0);
  EXPECT_GT(lower.legSetBack, 0);
  // The set-back makes the leg angle smaller, as in example A, where it falls from 33.38 to 31.01
  // degrees.
  EXPECT_LT(lower.legAngle, d.legAngle);
}
