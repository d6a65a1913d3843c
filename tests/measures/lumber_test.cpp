/*
 * Checks the conversion from nominal lumber names to actual widths in feet, and the reverse step
 * that labels a member with a nominal name or a measured width. The label is read from the design
 * state, where MemberSizeLabel leaves it.
 */
#include <gtest/gtest.h>

#include "design/design_state.h"
#include "measures/lumber.h"

using namespace tavolux;

TEST(Lumber, ActualWidths) {
  // The expected values are 7.25/12 and 2.5/12 rounded to float and then widened, so the
  // comparison is exact to the last bit.
  EXPECT_EQ(static_cast<double>(NominalToActualWidth("2 X 8")), 0.6041666865348816);
  EXPECT_EQ(static_cast<double>(NominalToActualWidth("2 X 3")), 0.2083333283662796);
  // An empty name counts as 2 X 4, while an unknown one gives 0.
  EXPECT_EQ(NominalToActualWidth(""), NominalToActualWidth("2 X 4"));
  EXPECT_EQ(static_cast<double>(NominalToActualWidth("")), 0.2916666567325592);
  EXPECT_EQ(NominalToActualWidth("custom"), 0.0f);
  EXPECT_EQ(NominalToActualWidth("2 x 4"), 0.0f);   // exact match only
  EXPECT_EQ(NominalToActualWidth("2 X 4 "), 0.0f);
}

TEST(Lumber, MemberSizeLabels) {
  constexpr double kInch = 1.0 / 12.0;
  struct Case {
    const char* what;
    double widthInches;
    double tableDeck, seatDeck, support;  // thicknesses in inches
    bool imperial;
    const char* label;
  };
  // A nominal name needs a width close to standard and all three thicknesses close to 1.5 in; one
  // thickness off is enough to show the width instead. Metric display keeps the nominal name too,
  // and 7 in becomes 178 mm.
  const Case cases[] = {
      {"standard 2 X 4", 3.5, 1.5, 1.5, 1.5, true, "2 X 4"},
      {"inside the window", 3.505, 1.5, 1.5, 1.5, true, "2 X 4"},
      {"outside the window", 3.52, 1.5, 1.5, 1.5, true, "3  1/2\""},
      {"thin seat deck", 3.5, 1.5, 1.25, 1.5, true, "3  1/2\""},
      {"thickness on the low window end", 3.5, 1.49, 1.5, 1.5, true, "3  1/2\""},
      {"thickness on the high window end", 3.5, 1.5, 1.5, 1.51, true, "3  1/2\""},
      {"metric standard width", 7.25, 1.5, 1.5, 1.5, false, "2 X 8"},
      {"metric other width", 7.0, 1.5, 1.5, 1.5, false, "178 mm "},
  };
  for (const Case& c : cases) {
    DesignState state;
    state.imperialUnits = c.imperial;
    state.design.tableDeckThickness = c.tableDeck / 12;
    state.design.seatDeckThickness = c.seatDeck / 12;
    state.design.supportThickness = c.support / 12;
    MemberSizeLabel(state, static_cast<float>(c.widthInches * kInch));
    EXPECT_EQ(state.memberSizeText, c.label) << c.what;
  }
  DesignState state;
  state.imperialUnits = true;
  state.design.tableDeckThickness = state.design.seatDeckThickness =
      state.design.supportThickness = 1.5 / 12;
  MemberSizeLabel(state, NominalToActualWidth("2 X 4"));
  EXPECT_EQ(state.memberSizeText, "2 X 4");
}
