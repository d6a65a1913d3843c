#include <gtest/gtest.h>

#include "design/design_check.h"
#include "design/design_error.h"
#include "design_fixture.h"

using namespace tavolux;
using namespace tavolux::testing;

namespace {

using Changes = std::vector<std::pair<const char*, const char*>>;

TableDesign ComputedWith(const Changes& changes) {
  PanelTexts panel = DefaultPanel();
  for (const auto& [control, text] : changes) panel.SetText(control, text);
  return Computed(panel).design;
}

}  // namespace

TEST(DesignCheck, EveryPresetAndGoldenDesignPasses) {
  for (const PresetDesign& preset : kPresetDesigns) {
    EXPECT_EQ(DesignProblem(Computed(PresetPanel(preset)).design), std::nullopt) << preset.title;
  }
  const Changes designs[] = {
      {},                     // the panel defaults
      {{"ComboBox1", "15"}},  // fifteen sides
      {{"ComboBox1", "3"}, {"ComboBox7", "6"}, {"ComboBox8", "6"}, {"Edit1", "0"}, {"Edit2", "0"}},
      {{"ComboBox7", "12"}, {"Edit16", "1.5"}},  // the most boards a ring holds
      {{"Edit8", "-8.08"}},                      // no leg clearance, no set-back
  };
  for (const Changes& changes : designs) {
    const TableDesign d = ComputedWith(changes);
    EXPECT_EQ(DesignProblem(d), std::nullopt) << d.sideCount << " sides";
    EXPECT_NO_THROW(CheckDesign(d));
  }
}

TEST(DesignCheck, EachImpossibleDesignNamesItsRow) {
  struct Case {
    Changes changes;
    const char* message;
  };
  const Case cases[] = {
      {{{"ComboBox7", "1000000"}},
       "Table Decking Amount: 1000000 boards per side; a ring holds 1 to 12"},
      {{{"ComboBox7", "13"}}, "Table Decking Amount: 13 boards per side; a ring holds 1 to 12"},
      {{{"ComboBox8", "0"}}, "Seat Decking Amount: 0 boards per side; a ring holds 1 to 12"},
      {{{"ComboBox8", "-3"}}, "Seat Decking Amount: -3 boards per side; a ring holds 1 to 12"},
      {{{"Edit13", "0"}}, "Table Supports: the width must be more than 0"},
      {{{"Edit14", "-2"}}, "Seat Supports: the width must be more than 0"},
      {{{"Edit15", "0"}}, "Legs Size: the width must be more than 0"},
      {{{"Edit16", "0"}}, "Table Decking: the width must be more than 0"},
      {{{"Edit17", "-7.25"}}, "Seat Decking: the width must be more than 0"},
      {{{"Edit18", "0"}}, "Table Deck Thickness: the thickness must be more than 0"},
      {{{"Edit19", "-1.5"}}, "Seat Deck Thickness: the thickness must be more than 0"},
      {{{"Edit20", "0"}}, "Support Thickness: the thickness must be more than 0"},
      // A table height of -5 ft, and a table deck thicker than the table is high.
      {{{"Edit3", "-5"}}, "Table Height: the legs would have no length"},
      {{{"Edit18", "40"}}, "Table Height: the legs would have no length"},
      {{{"Edit3", "0"}, {"Edit4", "2"}, {"Edit5", "0"}},
       "Table Height: the table supports would not clear the floor"},
      {{{"Edit6", "0"}, {"Edit7", "2"}, {"Edit8", "0"}},
       "Seat Height: the seat supports would not clear the floor"},
      {{{"Edit6", "3"}}, "Seat Height: the seat must be below the table top"},
      {{{"Edit6", "2"}, {"Edit7", "5"}, {"Edit8", "8"}},
       "Seat Height: the seat must be below the table top"},
      {{{"Edit11", "-20"}}, "Deck Gap Openings: the table decking ring would have no depth"},
      {{{"Edit11", "-20"}, {"ComboBox7", "1"}, {"ComboBox8", "2"}},
       "Deck Gap Openings: the seat decking ring would have no depth"},
      {{{"Edit20", "40"}}, "Support Thickness: the table supports would have no length"},
      {{{"Edit9", "-40"}}, "Seat To Table: the seat supports would have no length"},
      // The sizes tables have, and the pieces they make.
      {{{"Edit9", "-30"}, {"Edit10", "0"}},  // the seat ring over the table top
       "Seat To Table: the distance from the table top to the seat ring would be -30 in; it must "
       "be 0 to 24 in"},
      {{{"ComboBox1", "5"},
        {"ComboBox7", "4"},
        {"ComboBox8", "6"},
        {"Edit16", "3.5"},
        {"Edit17", "3.5"},
        {"Edit13", "5.5"},
        {"Edit14", "2.5"},
        {"Edit15", "3.5"},
        {"Edit3", "1"},
        {"Edit4", "8"},
        {"Edit9", "3"}},  // a table support with a short edge below zero
       "Seat To Table: the legs' slope from upright would be 76.6393 degrees; it must be more "
       "than 0 degrees and at most 45 degrees"},
      {{{"Edit11", "-1"}},
       "Deck Gap Openings: the gap between deck boards would be -0.5 in; it "
       "must be 0 to 1 in"},
      {{{"Edit11", "2"}},
       "Deck Gap Openings: the gap between deck boards would be 2.5 in; it "
       "must be 0 to 1 in"},
      {{{"Edit1", "500"}},
       "Table Centre Hole: the centre hole diameter would be 500.5 in; it "
       "must be 0 to 12 in"},
      {{{"Edit16", "100"}},
       "Table Decking: the board width would be 100 in; it must be 1.5 to "
       "12 in"},
      {{{"Edit3", "1000"}},
       "Table Height: the table top height would be 12005.5 in; it must be "
       "16 to 48 in"},
      {{{"ComboBox1", "3"}, {"ComboBox7", "12"}},
       "Table Decking Amount: the gusset plates' narrower side would be 93 in; it must be 0 to "
       "48 in"},
      {{{"ComboBox1", "15"}, {"ComboBox7", "1"}},  // legs through the next corner's support
       "Number of Sides: the room at a leg's top beside the next support would be -3.9212 in; it "
       "must be at least 0 in"},
  };
  for (const Case& c : cases) {
    const TableDesign d = ComputedWith(c.changes);
    EXPECT_EQ(DesignProblem(d).value_or("(none)"), c.message) << c.changes.front().first;
    try {
      CheckDesign(d);
      ADD_FAILURE() << c.message << " was not raised";
    } catch (const DesignError& e) {
      EXPECT_EQ(std::string(e.what()), c.message);
    }
  }
}
