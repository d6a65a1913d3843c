/*
 * Checks which computed designs are accepted as buildable and what is said about the others. Both
 * tests start from panel texts, compute the design and pass it to DesignProblem, which returns
 * either nothing or a message, and to CheckDesign, which throws a DesignError with that same
 * message. The check works on the computed result, so the computation has to get through even
 * absurd inputs first.
 */
#include <gtest/gtest.h>

#include "design/design_check.h"
#include "design/design_error.h"
#include "design_fixture.h"

using namespace tavolux;
using namespace tavolux::testing;

namespace {

using Changes = std::vector<std::pair<const char*, const char*>>;

// Puts the changes over the panel defaults, so a case lists only the controls that matter to it
// and relies on the defaults for the rest.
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
  // Designs at or near the edge of what is allowed, to show that the rules do not refuse too much.
  // Twelve boards is the upper limit itself; thirteen is refused in the next test.
  const Changes designs[] = {
      {},                     // the panel defaults
      {{"ComboBox1", "15"}},  // fifteen sides
      {{"ComboBox1", "3"}, {"ComboBox7", "6"}, {"ComboBox8", "6"}, {"Edit1", "0"}, {"Edit2", "0"}},
      {{"ComboBox1", "15"}, {"ComboBox7", "1"}},   // the minimum gusset rule's example
      {{"ComboBox7", "12"}, {"ComboBox8", "12"}},  // the most boards a ring holds
      {{"Edit8", "-8.08"}},                        // no leg clearance, no set-back
  };
  for (const Changes& changes : designs) {
    const TableDesign d = ComputedWith(changes);
    EXPECT_EQ(DesignProblem(d), std::nullopt) << d.sideCount << " sides";
    // The throwing form is run as well, so that the two ways of asking cannot drift apart.
    EXPECT_NO_THROW(CheckDesign(d));
  }
}

TEST(DesignCheck, EachImpossibleDesignNamesItsRow) {
  struct Case {
    Changes changes;
    const char* message;
  };
  // Some designs break several rules and the message shows which is tested first. A table at -5 ft
  // could not clear the floor either, but the missing leg length is reported; a table 2 inches
  // high is also below its seat, but the floor is reported. A single board has no gap beside it,
  // so with one table board and two seat boards the negative opening is blamed on the seat ring.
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
  };
  for (const Case& c : cases) {
    const TableDesign d = ComputedWith(c.changes);
    EXPECT_EQ(DesignProblem(d).value_or("(none)"), c.message) << c.changes.front().first;
    try {
      CheckDesign(d);
      // Records the failure without leaving the loop, so the remaining cases still run.
      ADD_FAILURE() << c.message << " was not raised";
    } catch (const DesignError& e) {
      EXPECT_EQ(std::string(e.what()), c.message);
    }
  }
}
