// The design panel's live behaviour, driven by key presses on the real
// controls: row echoes, refilling an emptied box, lumber picks, the unit
// buttons, and which user actions mark the design custom.
#include "window_fixture.h"

namespace tavolux::testing {
namespace {

using PanelTest = WindowTest;

bool MarkedCustom(const WindowTest& t) {
  for (const PresetDesign& p : kPresetDesigns)
    if (t.Item(p.menuItem.data())->isChecked()) return false;
  return t.Item("CustomDesignTable1")->isChecked() && t.Status() == "Custom Design Patio Table";
}

TEST_F(PanelTest, RowEchoesFollowEveryBoxOfTheRow) {
  struct Case {
    int edit;
    const char* text;
    int label;
    const char* echo;
  };
  const Case cases[] = {
      {4, "14", 16, "3'- 2  1/2\""},  // inches carried into feet: 2 ft 14 8/16 in
      {5, "0", 16, "3'- 2\""},        // another box of the row: read from all three
      {3, "0", 16, "1'- 2\""},
      {7, "0", 17, "1'-  1/2\""},
      {2, "12", 15, "1  3/4\""},      // 1 in 12/16
      {18, "0.75", 31, " 3/4\""},
      {13, "3", 20, "3 \""},          // a custom-width box echoes though hidden
  };
  for (const Case& c : cases) {
    TypeInto(Edit(c.edit), c.text);
    EXPECT_EQ(Text(c.label), c.echo) << "Edit" << c.edit << " " << c.text;
  }
  EXPECT_TRUE(TestPlatform().messages.empty());
}

TEST_F(PanelTest, EmptiedBoxIsRefilled) {
  TypeInto(Edit(4), "");
  EXPECT_EQ(Edit(4)->text(), "0.00000001");
  EXPECT_EQ(Text(16), "2'-  1/2\"");  // the feet and sixteenths alone
  TypeInto(Edit(20), "");
  EXPECT_EQ(Edit(20)->text(), "0.00000001");
  EXPECT_EQ(Text(39), "0' ");
  // The refilled text reaches the design instead of an empty one.
  ClickDesign();  // the panel was edited: computes the panel
  EXPECT_DOUBLE_EQ(form->State().design.tableHeight, 2 + 0.00000001 / 12 + 8.0 / 12 / 16);
}

TEST_F(PanelTest, TextThatIsNoNumberFailsTheEchoAndTheProgramCarriesOn) {
  TypeInto(Edit(4), "1/2");  // fails at the "/" and again at the "2"
  const auto errors = Messages(FakePlatform::MessageKind::error);
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_EQ(errors[0].text, "'1/' is not a valid floating point value.");
  EXPECT_EQ(errors[1].text, "'1/2' is not a valid floating point value.");
  EXPECT_EQ(errors[0].title, "Tavolux Round Patio D_Idedod");
  EXPECT_EQ(Text(16), "2'- 1  1/2\"");  // the echo of "1", the last text that converted
  // Another box of the row fails on the same text.
  TypeInto(Edit(5), "4");
  EXPECT_EQ(Messages(FakePlatform::MessageKind::error).back().text,
            "'1/2' is not a valid floating point value.");
  TypeInto(Edit(4), "3");
  EXPECT_EQ(Text(16), "2'- 3  1/4\"");
}

TEST_F(PanelTest, UnitButtonsSwitchWithoutRefreshingTheEchoes) {
  QTest::mouseClick(Find<QRadioButton>("RadioButton1"), Qt::LeftButton);
  EXPECT_FALSE(form->State().imperialUnits);
  EXPECT_EQ(Find<QRadioButton>("RadioButton1")->palette().color(QPalette::Window), QColor(0, 0, 0));
  EXPECT_EQ(Find<QRadioButton>("RadioButton2")->palette().color(QPalette::Window), QColor(0, 128, 0));
  EXPECT_EQ(Text(16), "2'- 5  1/2\"");
  EXPECT_TRUE(Item("N8SideOctagonAdultTable1")->isChecked());  // no edit of the design
  TypeInto(Edit(5), "8");  // the same value, now in millimetres
  EXPECT_EQ(Text(16), "749 mm ");
  EXPECT_EQ(Text(17), "1'- 5  1/2\"");

  QTest::mouseClick(Find<QRadioButton>("RadioButton2"), Qt::LeftButton);
  EXPECT_TRUE(form->State().imperialUnits);
  EXPECT_EQ(Find<QRadioButton>("RadioButton2")->palette().color(QPalette::Window), QColor(0, 0, 0));
  EXPECT_EQ(Text(16), "749 mm ");
}

TEST_F(PanelTest, LumberPicksWriteTheWidthAndMarkCustom) {
  PickWithKey(Combo(2), Qt::Key_Down);  // 2 X 4
  PickWithKey(Combo(2), Qt::Key_Up);    // back to 2 X 3
  EXPECT_EQ(Combo(2)->currentText(), "2 X 3");
  EXPECT_EQ(Edit(13)->text(), "2.50");
  EXPECT_EQ(Text(20), "2  1/2\"");
  EXPECT_TRUE(MarkedCustom(*this));

  PickWithKey(Combo(5), Qt::Key_Down);  // 2 X 8 -> 2 X 10
  EXPECT_EQ(Edit(16)->text(), "9.25");
  PickWithKey(Combo(5), Qt::Key_Down);
  EXPECT_EQ(Edit(16)->text(), "11.25");
  EXPECT_EQ(Text(23), "11  1/4\"");

  // Typing a size without picking it changes nothing but the mark, also
  // when the focus moves on.
  TypeInto(Combo(3), "2 X 6");
  Edit(1)->setFocus();
  EXPECT_EQ(Combo(3)->currentText(), "2 X 6");
  EXPECT_EQ(Edit(14)->text(), "3.5");

  // "custom" trades the combo box for its edit box for good.
  for (int i = 0; i < 4; ++i) PickWithKey(Combo(2), Qt::Key_Down);
  EXPECT_EQ(Combo(2)->currentText(), "custom");
  EXPECT_EQ(Edit(13)->text(), "0.00");
  EXPECT_TRUE(Edit(13)->isVisible());
  EXPECT_FALSE(Combo(2)->isVisible());
  Item("N5SidePentagonAdultTable1")->trigger();
  Item("DesignPanel2")->trigger();
  EXPECT_TRUE(Edit(13)->isVisible());
  EXPECT_FALSE(Combo(2)->isVisible());
  EXPECT_EQ(Edit(13)->text(), "2.5");

  // Typing into the custom-width box echoes but does not mark custom.
  TypeInto(Edit(13), "4");
  EXPECT_EQ(Text(20), "4 \"");
  EXPECT_TRUE(Item("N5SidePentagonAdultTable1")->isChecked());
  EXPECT_EQ(Status(), "Design Panel");
}

TEST_F(PanelTest, KeysInTheLengthBoxesMarkCustom) {
  struct Case {
    int edit;
    Qt::Key key;
    bool marks;
  };
  const Case cases[] = {
      {5, Qt::Key_Left, true}, {18, Qt::Key_Home, true}, {12, Qt::Key_Shift, true},
      {1, Qt::Key_Tab, false}, {13, Qt::Key_5, false},   {20, Qt::Key_Right, true},
  };
  for (const Case& c : cases) {
    form->Perform("N8SideOctagonAdultTable1");
    form->Perform("DesignPanel2");
    ASSERT_FALSE(MarkedCustom(*this));
    Edit(c.edit)->show();
    Edit(c.edit)->setFocus();
    QTest::keyClick(Edit(c.edit), c.key);
    EXPECT_EQ(MarkedCustom(*this), c.marks) << "Edit" << c.edit << " key " << c.key;
  }
}

TEST_F(PanelTest, TypingOrPickingInAnyComboMarksCustomButTheProgramsTextDoesNot) {
  for (int n : {1, 7, 8, 4}) {
    form->Perform("N8SideOctagonAdultTable1");  // sets every combo's text
    ASSERT_TRUE(Item("N8SideOctagonAdultTable1")->isChecked());
    ASSERT_EQ(Status(), "Octagon Adult Table");
    form->Perform("DesignPanel2");
    TypeInto(Combo(n), "5");
    EXPECT_TRUE(MarkedCustom(*this)) << n;
  }
  form->Perform("N8SideOctagonAdultTable1");
  form->Perform("DesignPanel2");
  PickWithKey(Combo(7), Qt::Key_Down);
  EXPECT_EQ(Combo(7)->currentText(), "4");
  EXPECT_TRUE(MarkedCustom(*this));
}

}  // namespace
}  // namespace tavolux::testing
