#include "materials/hardware_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "random_designs.h"

using namespace tavolux;
using namespace tavolux::testing;

TEST(HardwareList, BoltLengthTakesStackWasherNutAndTwoThreads) {
  struct Case {
    double stack, length;
  };
  // Washer 1/8, nut 7/16 and two threads of 1/13 add 0.7163 in.
  for (const Case c : {Case{3.0, 4.0}, Case{3.28, 4.0}, Case{3.29, 4.5}, Case{1.0, 2.0},
                       Case{4.0, 5.0}, Case{20.0, 12.0}}) {
    EXPECT_EQ(BoltStockLength(c.stack), c.length) << c.stack;
  }
}

TEST(HardwareList, OctagonAdultTable) {
  const TableDesign d = ComputedFromTexts(PresetPanelTexts(kOctagonAdultPreset)).design;
  const HardwareList list = MakeHardwareList(d);
  ASSERT_EQ(list.items.size(), 6u);
  auto expect = [&](size_t i, const char* item, const char* size, int count) {
    SCOPED_TRACE(i);
    EXPECT_EQ(list.items[i].item, item);
    EXPECT_EQ(list.items[i].size, size);
    EXPECT_EQ(list.items[i].count, count);
  };
  // Legs through two 1 1/2 in members and one plate under a 2 X 3 table
  // support both clamp 3 in; two plates on a 2 X 4 seat support clamp 4 1/2 in.
  expect(0, "Carriage bolt", " 1/2\" x 4\"", 32);
  expect(1, "Carriage bolt", " 1/2\" x 5  1/2\"", 16);
  expect(2, "Flat washer", " 1/2\"", 48);
  expect(3, "Hex nut", " 1/2\"", 48);
  expect(4, "Deck screw", "#8 x 2  1/2\"", 4 * 8 * 4);  // four screws on each of 32 boards
  // Two screws beside each of the 16 leg bolts, through a 1 1/2 in leg and
  // 1 in into the 1 1/2 in support.
  expect(5, "Exterior screw", "#10 x 2  1/2\"", 2 * 16);
}

// The metric list: M12 bolts of the standard length taking the stack with a
// 3 mm washer, a 10.8 mm nut and two threads of 1.75 mm (17.3 mm); 5 mm deck
// screws and 6 mm locking screws of the standard length nearest the inch
// screw's; washers and nuts for M12.
TEST(HardwareList, OctagonAdultTableInMetricFasteners) {
  const TableDesign d = ComputedFromTexts(PresetPanelTexts(kOctagonAdultPreset)).design;
  const HardwareList list = MakeHardwareList(d);
  std::vector<std::string> sizes;
  for (const HardwareItem& h : list.items) sizes.push_back(HardwareSize(h, false));
  // 3 in = 76.2 mm + 17.3 needs 93.5: 100; 4 1/2 in = 114.3 mm needs 131.6: 140.
  EXPECT_EQ(sizes,
            (std::vector<std::string>{"M12 x 100", "M12 x 140", "M12", "M12", "5 x 60", "6 x 60"}));
  EXPECT_EQ(HardwareSize(list.items[0], true), list.items[0].size);
}

TEST(HardwareList, MetricLengthsAreStandardLengths) {
  struct BoltCase {
    double stack;
    int length;
  };
  for (const BoltCase c : {BoltCase{72.6, 90}, BoltCase{72.8, 100}, BoltCase{10, 30},
                           BoltCase{190, 200}, BoltCase{300, 200}})
    EXPECT_EQ(MetricBoltLength(c.stack), c.length) << c.stack;
  struct ScrewCase {
    double inches, longest;
    int length;
  };
  // 2 1/2 in = 63.5 mm: 60; 3 in = 76.2 mm: 80, or 70 where 80 is too long;
  // 1 5/8 in = 41.3 mm: 40; nothing as short as 25 mm: the shortest, 30.
  for (const ScrewCase c :
       {ScrewCase{2.5, 69.85, 60}, ScrewCase{3.0, 200, 80}, ScrewCase{3.0, 75, 70},
        ScrewCase{1.625, 100, 40}, ScrewCase{1.25, 25, 30}})
    EXPECT_EQ(MetricScrewLength(c.inches, c.longest), c.length) << c.inches << " " << c.longest;
}

TEST(HardwareList, ScrewReachesAnInchAndStaysInsideTheFarFace) {
  struct Case {
    double through, into, length;
  };
  // 1 1/2 + 1 = 2 1/2; 1 + 1 = 2; a 3/4 in piece under 3/4 in takes at most
  // 1 1/4 (1 1/2 less 1/4 of cover); 1 3/4 + 1 = 2 3/4 rounds up to 3.
  for (const Case c :
       {Case{1.5, 1.5, 2.5}, Case{1.0, 3.5, 2.0}, Case{0.75, 0.75, 1.25}, Case{1.75, 1.75, 3.0}}) {
    EXPECT_EQ(ScrewStockLength(c.through, c.into), c.length) << c.through << " " << c.into;
  }
}

TEST(HardwareList, SumsTheJointFasteners) {
  const TableDesign d = ComputedFromTexts(PresetPanelTexts(kPresetDesigns[1])).design;
  const HardwareList list = MakeHardwareList(d);
  for (const JointFastener& j : JointFasteners(d)) {
    int listed = 0, joints = 0;
    for (const HardwareItem& h : list.items)
      if (h.item == j.fastener.item && h.size == j.fastener.size) listed += h.count;
    for (const JointFastener& k : JointFasteners(d))
      if (k.fastener.item == j.fastener.item && k.fastener.size == j.fastener.size)
        joints += k.fastener.count;
    EXPECT_EQ(listed, joints) << j.fastener.item << " " << j.fastener.size;
  }
}

TEST(HardwareList, BoltsOfOneLengthShareARow) {
  std::vector<ControlText> texts = PresetPanelTexts(kOctagonAdultPreset);
  for (ControlText& t : texts)
    if (t.first == "Edit20") t.second = "1.75";  // legs now clamp 3 1/2 in, apart from the plates
  const HardwareList split = MakeHardwareList(ComputedFromTexts(texts).design);
  ASSERT_EQ(split.items[0].item, "Carriage bolt");
  EXPECT_EQ(split.items[0].size, " 1/2\" x 4\"");
  EXPECT_EQ(split.items[0].where, "gusset plate to table supports");
  EXPECT_EQ(split.items[1].size, " 1/2\" x 4  1/2\"");
  EXPECT_EQ(split.items[1].where, "leg to table support and to seat support");

  const HardwareList shared =
      MakeHardwareList(ComputedFromTexts(PresetPanelTexts(kOctagonAdultPreset)).design);
  EXPECT_EQ(shared.items[0].count, 32);
  EXPECT_EQ(shared.items[0].where,
            "leg to table support and to seat support; gusset plate to table supports");
  EXPECT_EQ(shared.items[1].size, " 1/2\" x 5  1/2\"");
  EXPECT_EQ(shared.items[2].item, "Flat washer");
}

TEST(HardwareList, AssumptionsAreStated) {
  EXPECT_EQ(HardwareAssumptions().size(), 5u);
  TableDesign none;
  EXPECT_TRUE(MakeHardwareList(none).items.empty());
}
