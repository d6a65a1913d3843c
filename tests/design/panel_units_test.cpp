// The panel between inches and millimetres: a design switched to millimetres
// and back is the same design, record for record, and a panel typed in
// millimetres computes the lengths typed.
#include "design/panel_units.h"

#include <gtest/gtest.h>

#include "design/compute_design.h"
#include "design/design_record.h"
#include "design/presets.h"

namespace tavolux {
namespace {

std::string RecordOf(const PanelTexts& panel) {
  DesignState state;
  ComputeDesign(state, panel, 1000, 700);
  return DesignRecordText(state);
}

PanelTexts Panel(const std::vector<ControlText>& texts) {
  PanelTexts panel;
  ApplyTexts(panel, texts);
  return panel;
}

// Whole feet, whole inches below a foot, whole sixteenths below an inch.
std::vector<PanelTexts> WholeDesigns() {
  std::vector<PanelTexts> designs{Panel(DefaultPanelTexts())};
  for (const PresetDesign& preset : kPresetDesigns)
    designs.push_back(Panel(PresetPanelTexts(preset)));
  PanelTexts big = Panel(DefaultPanelTexts());
  big.SetText("ComboBox1", "12");
  big.SetText("Edit6", "1");
  big.SetText("Edit7", "6");
  big.SetText("Edit8", "15");
  designs.push_back(big);
  return designs;
}

// Texts as users type them: decimals, values beyond a row's range, blanks.
PanelTexts TypedDesign() {
  PanelTexts typed = Panel(DefaultPanelTexts());
  for (const auto& [control, text] : std::vector<ControlText>{{"Edit3", "2"},
                                                              {"Edit4", "5.5"},
                                                              {"Edit5", "3"},
                                                              {"Edit9", "3.5"},
                                                              {"Edit10", "0"},
                                                              {"Edit13", "3.25"},
                                                              {"Edit18", " 1.5 "}})
    typed.SetText(control, std::string(text));
  return typed;
}

TEST(PanelUnits, SwitchingToMillimetresAndBackKeepsTheRecord) {
  std::vector<PanelTexts> designs = WholeDesigns();
  designs.push_back(TypedDesign());
  for (const PanelTexts& design : designs) {
    SCOPED_TRACE(design.Text("ComboBox1") + " " + design.Text("Edit4"));
    const PanelTexts mm = MillimetrePanel(design);
    const PanelTexts back = InchPanelKeeping(design, mm, mm);
    for (std::string_view control : kCapturedControls)
      EXPECT_EQ(back.Text(control), design.Text(control)) << control;
    EXPECT_EQ(RecordOf(back), RecordOf(design));
  }
  // Texts in whole units come back from the millimetres alone, record for record.
  for (const PanelTexts& design : WholeDesigns()) {
    const PanelTexts mm = MillimetrePanel(design);
    EXPECT_EQ(RecordOf(InchPanel(mm)), RecordOf(design));
    EXPECT_EQ(MillimetrePanel(InchPanel(mm)).Text("Edit3"), mm.Text("Edit3"));
  }
}

TEST(PanelUnits, AnEditedRowIsConvertedTheOthersKept) {
  const PanelTexts design = TypedDesign();
  const PanelTexts shown = MillimetrePanel(design);
  PanelTexts now = shown;
  now.SetText("Edit6", "450");
  now.SetText("Edit14", "45");
  const PanelTexts back = InchPanelKeeping(design, shown, now);
  EXPECT_EQ(back.Text("Edit4"), "5.5");  // table height kept as typed
  EXPECT_EQ(back.Text("Edit18"), " 1.5 ");
  EXPECT_EQ(back.Text("Edit6"), "1");  // 450 mm = 1 ft 5 in and 11.5 mm
  EXPECT_EQ(back.Text("Edit7"), "5");
  EXPECT_EQ(back.Text("Edit14"), "1.7716535433070868");
}

TEST(PanelUnits, MillimetrePanelHasOneTextARow) {
  const PanelTexts mm = MillimetrePanel(Panel(PresetPanelTexts(kOctagonAdultPreset)));
  for (const LengthRowControls& row : kLengthRows)
    for (std::string_view control : {row.feet, row.inches, row.sixteenths})
      if (!control.empty() && control != MillimetreControl(row)) {
        EXPECT_TRUE(IsUnusedInMillimetres(control)) << control;
        EXPECT_EQ(mm.Text(control), "") << control;
      }
  EXPECT_FALSE(IsUnusedInMillimetres("Edit3"));
  EXPECT_FALSE(IsUnusedInMillimetres("Edit13"));
  EXPECT_FALSE(IsUnusedInMillimetres("ComboBox1"));
  EXPECT_EQ(mm.Text("ComboBox1"), "8");
}

TEST(PanelUnits, MillimetresTypedAreTheLengthsComputed) {
  PanelTexts mm = MillimetrePanel(Panel(DefaultPanelTexts()));
  mm.SetText("Edit3", "750");
  mm.SetText("Edit13", "45");
  DesignState state;
  ComputeDesign(state, InchPanel(mm), 1000, 700);
  EXPECT_NEAR(state.design.tableHeight * 304.8, 750, 1e-9);
  EXPECT_NEAR(state.design.tableSupportSize * 304.8, 45, 1e-9);
}

}  // namespace
}  // namespace tavolux
