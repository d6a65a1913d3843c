// The design check against random panel inputs: every design it accepts can
// be built (random_panel.h says what that means).  A fixed seed and a few
// thousand inputs here; bench/random_design_sweep runs a hundred thousand.
#include <gtest/gtest.h>

#include "random_panel.h"

using namespace tavolux;
using namespace tavolux::testing;

TEST(RandomDesigns, EveryAcceptedDesignCanBeBuilt) {
  std::mt19937_64 rng(20);
  int accepted = 0;
  for (int i = 0; i < 3000; ++i) {
    const PanelTexts panel = RandomPanel(rng);
    const SweepOutcome outcome = SweepOne(panel);
    if (!outcome.accepted) continue;
    ++accepted;
    for (const std::string& fault : outcome.faults) {
      std::string texts;
      for (std::string_view control : kCapturedControls)
        texts += " " + std::string(control) + "=" + panel.Text(control);
      ADD_FAILURE() << fault << " in" << texts;
    }
  }
  // The inputs mostly lie among the sizes tables have: a sweep that accepted
  // next to nothing would prove next to nothing.
  EXPECT_GT(accepted, 100);
}

// The sweep's own judge: outlines that cross themselves, and overlapping
// solids, are faults.
TEST(RandomDesigns, TheSweepSeesACrossedOutlineAndAnOverlap) {
  using namespace sweep_detail;
  EXPECT_TRUE(IsSimpleOutline({{0, 0}, {4, 0}, {4, 1}, {0, 1}}));
  EXPECT_FALSE(IsSimpleOutline({{0, 0}, {4, 0}, {0, 1}, {4, 1}}));   // a bow tie
  EXPECT_FALSE(IsSimpleOutline({{0, 0}, {4, 0}, {-1, 1}, {5, 1}}));  // a short edge below zero
  EXPECT_FALSE(IsSimpleOutline({{0, 0}, {0, 1}, {4, 1}, {4, 0}}));   // clockwise
  PanelTexts panel;
  ApplyTexts(panel, PresetPanelTexts(kOctagonAdultPreset));
  DesignState state;
  ComputeCheckedDesign(state, panel, {1000, 700});
  EXPECT_TRUE(DesignFaults(state.design).empty());
  // The seat ring moved in over the table ring's boards.
  state.design.overallApothem = state.design.tableApothem;
  EXPECT_FALSE(DesignFaults(state.design).empty());
}
