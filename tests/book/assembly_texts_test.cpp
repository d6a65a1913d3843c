// The assembly steps name every fastener they use with the count and size the
// hardware list buys, and the list holds nothing the steps leave unsaid.
#include <gtest/gtest.h>

#include "book/assembly_pages.h"
#include "design_fixture.h"
#include "materials/hardware_list.h"

namespace tavolux {
namespace {

using testing::Computed;
using testing::PresetPanel;

std::string Joined(const std::vector<std::string>& texts) {
  std::string all;
  for (const std::string& t : texts) all += t + "\n";
  return all;
}

TEST(AssemblyTexts, NameEveryListedFastenerWithItsSize) {
  for (const PresetDesign& preset : kPresetDesigns) {
    SCOPED_TRACE(preset.title);
    const TableDesign d = Computed(PresetPanel(preset)).design;
    const std::string steps = Joined(AssemblyStepTexts(d));
    EXPECT_EQ(steps.find("nail"), std::string::npos);
    int named = 0;
    for (const HardwareItem& h : MakeHardwareList(d).items) {
      if (h.item == "Flat washer" || h.item == "Hex nut") {
        EXPECT_NE(steps.find(h.item == "Flat washer" ? "flat washer" : "hex nut"),
                  std::string::npos);
        continue;
      }
      EXPECT_NE(steps.find(BookSize(h.size)), std::string::npos) << h.item << " " << h.size;
      ++named;
    }
    EXPECT_GE(named, 3);
  }
}

TEST(AssemblyTexts, OctagonAdultCountsWorkedByHand) {
  // Eight sides: two gusset bolts on each of 8 table supports and of 8 seat
  // supports (16 each); a bolt where each of 8 legs crosses each of its two
  // supports (16); 3 table and 1 seat deck boards a side, four screws a
  // board: 8 x 1 x 4 = 32 seat and 8 x 3 x 4 = 96 table screws; two locking
  // screws at each of the 16 leg joints: 32.  The legs and the table supports
  // (1 1/2 in + 1 1/2 in, or one 1/2 in plate on a 2 1/2 in support) clamp
  // 3 in and take a 4 in bolt; two plates on a 3 1/2 in seat support clamp
  // 4 1/2 in and take a 5 1/2 in bolt.
  const std::vector<std::string> steps =
      AssemblyStepTexts(Computed(PresetPanel(kOctagonAdultPreset)).design);
  ASSERT_EQ(steps.size(), 7u);
  EXPECT_NE(steps[1].find("16 carriage bolts 1/2\" x 4\""), std::string::npos) << steps[1];
  EXPECT_NE(steps[2].find("16 carriage bolts 1/2\" x 5 1/2\""), std::string::npos) << steps[2];
  EXPECT_NE(steps[3].find("2 bolts a leg"), std::string::npos) << steps[3];
  EXPECT_NE(steps[4].find("16 carriage bolts 1/2\" x 4\""), std::string::npos) << steps[4];
  EXPECT_NE(steps[5].find("32 deck screws #8 x 2 1/2\""), std::string::npos) << steps[5];
  EXPECT_NE(steps[6].find("96 deck screws #8 x 2 1/2\""), std::string::npos) << steps[6];
  EXPECT_NE(steps[6].find("32 exterior screws #10 x 2 1/2\""), std::string::npos) << steps[6];
}

}  // namespace
}  // namespace tavolux
