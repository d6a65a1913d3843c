#include <gtest/gtest.h>

#include "design_fixture.h"

using namespace tavolux;
using namespace tavolux::testing;

TEST(Presets, KeyResults) {
  struct Row {
    double legAngle, legClearance, tableSupportLength, seatSupportLength;
    int gussetInches;
    double totalArea, tableArea;
  };
  const Row rows[8] = {
      {32.818172454833984, 0.0223, 2.2892, 3.5253, 10, 31.7915, 13.9315},
      {31.066965103149414, 0.0335, 2.1169, 3.2716, 9, 30.3168, 13.2846},
      {30.074565887451172, 0.0413, 2.0136, 3.1236, 9, 29.5008, 12.9283},
      {29.454561233520508, 0.0473, 1.9428, 3.0252, 8, 29.0008, 12.7088},
      {35.667640686035156, 0.0305, 1.7227, 2.6498, 7, 18.3905, 8.1735},
      {33.84071731567383, 0.0411, 1.5877, 2.4537, 7, 17.5362, 7.7940},
      {32.80046463012695, 0.0487, 1.5050, 2.3374, 7, 17.0653, 7.5852},
      {32.14877700805664, 0.0544, 1.4468, 2.2586, 6, 16.7760, 7.4560},
  };
  for (int i = 0; i < 8; ++i) {
    const PresetDesign& preset = kPresetDesigns[i];
    const TableDesign d = Computed(PresetPanel(preset)).design;
    const Row& r = rows[i];
    SCOPED_TRACE(std::string(preset.title));
    EXPECT_EQ(d.sideCount, preset.sides);
    EXPECT_EQ(d.legAngle, r.legAngle);
    EXPECT_EQ(d.legClearance, r.legClearance);
    EXPECT_EQ(d.legSetBack, 0);
    EXPECT_EQ(d.tableSupportLength, r.tableSupportLength);
    EXPECT_EQ(d.seatSupportLength, r.seatSupportLength);
    EXPECT_EQ(d.gussetOuterRadius, r.gussetInches / 12.0);
    EXPECT_EQ(d.totalArea, r.totalArea);
    EXPECT_EQ(d.tableArea, r.tableArea);
  }
}

TEST(Presets, PanelTextsInWritingOrder) {
  std::vector<ControlText> texts = PresetPanelTexts(kPresetDesigns[5]);  // 6 Side Hexagon Childrens
  ASSERT_EQ(texts.size(), 28u);
  EXPECT_EQ(texts.front(), ControlText("ComboBox1", "6"));
  EXPECT_EQ(texts[13], ControlText("Edit13", "2.5"));
  EXPECT_EQ(texts[14], ControlText("ComboBox2", "2 X 3"));
  EXPECT_EQ(texts[21], ControlText("Edit17", "5.5"));
  EXPECT_EQ(texts[22], ControlText("ComboBox6", "2 X 6"));
  EXPECT_EQ(texts.back(), ControlText("ComboBox8", "1"));
}

TEST(Presets, DefaultsDifferFromOctagonAdultOnlyInSeatDecking) {
  std::vector<ControlText> defaults = DefaultPanelTexts();
  std::vector<ControlText> octagon = PresetPanelTexts(kOctagonAdultPreset);
  ASSERT_EQ(defaults.size(), octagon.size());
  for (size_t i = 0; i < defaults.size(); ++i) {
    if (defaults[i].first == "Edit17")
      EXPECT_EQ(defaults[i].second, "9.25");
    else if (defaults[i].first == "ComboBox6")
      EXPECT_EQ(defaults[i].second, "2 X 10");
    else
      EXPECT_EQ(defaults[i], octagon[i]);
  }
}

TEST(Presets, FoundByTitleOrStatusText) {
  EXPECT_EQ(FindPreset("8 Side Octagon Adult Table"), &kOctagonAdultPreset);
  EXPECT_EQ(FindPreset("Octagon Adult Table"), &kOctagonAdultPreset);
  EXPECT_EQ(FindPreset("Pentagon Childrens Table"), &kPresetDesigns[4]);
  EXPECT_EQ(FindPreset("8  Side Octagon Adult Table"), nullptr);  // that is the menu caption
  EXPECT_EQ(FindPreset(""), nullptr);
}
