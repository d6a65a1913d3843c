// The "Before you build" page: how many the table seats, worked by hand, and
// the help notes' advice on wood and hardware repeated word for word.
#include <gtest/gtest.h>

#include "book/building_notes_page.h"
#include "design_fixture.h"

namespace tavolux {
namespace {

using testing::Computed;
using testing::PresetPanel;

TEST(BuildingNotes, SeatsRoundTheSeatEdgeWorkedByHand) {
  struct Case {
    const char* title;
    int adults, children;
  };
  // Octagon adult: 8 sides of 2.4508 ft = 235.3 in; / 24 = 9.8, / 18 = 13.1.
  // Octagon children: 8 x 1.864 ft = 178.9 in; / 24 = 7.5, / 18 = 9.9.
  // Pentagon children: 5 x 3.2694 ft = 196.2 in; / 24 = 8.2, / 18 = 10.9.
  for (const Case c :
       {Case{"8 Side Octagon Adult Table", 9, 13}, Case{"8 Side Octagon Childrens Table", 7, 9},
        Case{"5 Side Pentagon Childrens Table", 8, 10}}) {
    const Seating s = SeatingOf(Computed(PresetPanel(*FindPreset(c.title))).design);
    EXPECT_EQ(s.adults, c.adults) << c.title << " " << s.seatEdgeInches;
    EXPECT_EQ(s.children, c.children) << c.title << " " << s.seatEdgeInches;
  }
  const Seating none = SeatingOf(TableDesign{});
  EXPECT_EQ(none.adults, 0);
  EXPECT_EQ(none.children, 0);
}

TEST(BuildingNotes, APlaceCountsOnlyWhenItsWholeEdgeIsThere) {
  TableDesign d;
  d.sideCount = 3;
  d.seatOuterSide = 2;  // 72 in: three adults' places exactly, four children's
  EXPECT_EQ(SeatingOf(d).adults, 3);
  EXPECT_EQ(SeatingOf(d).children, 4);
  d.seatOuterSide = 2 - 0.1 / 12 / 3;  // 71.9 in
  EXPECT_EQ(SeatingOf(d).adults, 2);
  EXPECT_EQ(SeatingOf(d).children, 3);
}

TEST(BuildingNotes, RepeatsTheHelpNotesOnWoodAndHardware) {
  const std::vector<std::string> notes = MaterialsNoteTexts(true);
  ASSERT_EQ(notes.size(), 2u);
  EXPECT_EQ(notes[0],
            "Good quality tables are generally made using red cedar lumber which tends to resist "
            "wood rot and twisting.");
  EXPECT_NE(notes[1].find(" 1/2\" spruce or fir plywood"), std::string::npos) << notes[1];
  EXPECT_NE(notes[1].find("acorn nuts"), std::string::npos);
  EXPECT_NE(MaterialsNoteTexts(false)[1].find("13 mm  spruce"), std::string::npos)
      << MaterialsNoteTexts(false)[1];
}

}  // namespace
}  // namespace tavolux
