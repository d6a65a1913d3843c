// The design panel's live behaviour, driven by key presses on the real
// controls: row echoes, refilling an emptied box, marking a box that is no
// number, lumber picks, the unit buttons, and which user actions mark the
// design custom.
#include <QStatusBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <map>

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

TEST_F(PanelTest, EmptiedBoxIsRefilledSelectedSoThatTypingReplacesIt) {
  TypeInto(Edit(4), "");
  EXPECT_EQ(Edit(4)->text(), "0.00000001");
  EXPECT_EQ(Edit(4)->selectedText(), "0.00000001");
  EXPECT_EQ(Text(16), "2'-  1/2\"");  // the feet and sixteenths alone
  QTest::keyClicks(Edit(4), "2");
  EXPECT_EQ(Edit(4)->text(), "2");
  EXPECT_EQ(Text(16), "2'- 2  1/2\"");
  TypeInto(Edit(20), "");
  EXPECT_EQ(Edit(20)->text(), "0.00000001");
  EXPECT_EQ(Text(39), "0' ");
  // The refilled text reaches the design instead of an empty one.
  ClickDesign();  // the panel was edited: computes the panel
  EXPECT_DOUBLE_EQ(form->State().design.tableHeight, 2 + 2.0 / 12 + 8.0 / 12 / 16);
  EXPECT_DOUBLE_EQ(form->State().design.supportThickness, 0.00000001 / 12);
}

TEST_F(PanelTest, TextThatIsNoNumberIsMarkedWhileTypingAndRefusedByDesign) {
  const QColor red(255, 0, 0);
  auto framed = [red](QLineEdit* box) {
    return box->grab().toImage().pixelColor(0, box->height() / 2) == red;
  };
  auto barMessage = [this] { return Find<QStatusBar>("StatusBar1")->currentMessage(); };
  ASSERT_FALSE(framed(Edit(4)));

  TypeInto(Edit(4), "abc");
  EXPECT_EQ(Edit(4)->text(), "abc");  // nothing typed is lost
  EXPECT_TRUE(TestPlatform().messages.empty());
  EXPECT_TRUE(framed(Edit(4)));
  EXPECT_FALSE(framed(Edit(5)));
  EXPECT_EQ(barMessage(), "Table Height: 'abc' is not a valid floating point value");
  EXPECT_EQ(Text(16), "2'- 5  1/2\"");  // the last length that converted
  EXPECT_EQ(Status(), "Custom Design Patio Table");  // the design's identity is left alone

  TypeInto(Edit(19), "1,5");  // a second bad box: the first in the panel is named
  EXPECT_TRUE(framed(Edit(19)));
  EXPECT_TRUE(barMessage().startsWith("Table Height: "));

  // Design names the row, selects the box and draws nothing.
  ClickDesign();
  const auto errors = Messages(FakePlatform::MessageKind::error);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].text, "Table Height: 'abc' is not a valid floating point value.");
  EXPECT_EQ(QApplication::focusWidget(), Edit(4));
  EXPECT_EQ(Edit(4)->selectedText(), "abc");
  EXPECT_TRUE(Panel()->isVisible());
  EXPECT_FALSE(form->MenuItemEnabled("Print2"));
  EXPECT_TRUE(form->Image().Bitmap().isNull());

  // Corrected, the boxes lose their frames and the message goes.
  TypeInto(Edit(4), "3");
  EXPECT_FALSE(framed(Edit(4)));
  EXPECT_EQ(Text(16), "2'- 3  1/2\"");
  EXPECT_EQ(barMessage(), "Seat Deck Thickness: '1,5' is not a valid floating point value");
  TypeInto(Edit(19), "1.5");
  EXPECT_FALSE(framed(Edit(19)));
  EXPECT_TRUE(barMessage().isEmpty());
  EXPECT_EQ(Status(), "Custom Design Patio Table");
  ClickDesign();
  EXPECT_FALSE(Panel()->isVisible());
  EXPECT_EQ(Messages(FakePlatform::MessageKind::error).size(), 1u);
}

// A pasted text with control characters in it is named whole, escaped: a NUL
// does not end the message, a newline does not break it.
TEST_F(PanelTest, AControlCharacterInATextIsShownEscaped) {
  TypeInto(Edit(4), "1");  // typed, the design is custom; then the rest is pasted
  Edit(4)->setText(QString::fromUtf8("1\0x\n2", 5));
  ClickDesign();
  const auto errors = Messages(FakePlatform::MessageKind::error);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].text, "Table Height: '1\\x00x\\n2' is not a valid floating point value.");

  Edit(4)->setText("5");
  Combo(1)->setEditText("\t20");
  ClickDesign();
  const auto second = Messages(FakePlatform::MessageKind::error);
  ASSERT_EQ(second.size(), 2u);
  EXPECT_EQ(second[1].text, "'\\t20' is not a valid integer value.");
}

TEST_F(PanelTest, UnitButtonsSwitchEveryEcho) {
  const int echoes[] = {15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 31, 35, 39};
  std::map<int, std::string> imperial;
  for (int label : echoes) imperial[label] = Text(label);

  QTest::mouseClick(Find<QRadioButton>("RadioButton1"), Qt::LeftButton);
  EXPECT_FALSE(form->State().imperialUnits);
  EXPECT_EQ(Find<QRadioButton>("RadioButton1")->palette().color(QPalette::Window), QColor(0, 0, 0));
  EXPECT_EQ(Find<QRadioButton>("RadioButton2")->palette().color(QPalette::Window), QColor(0, 128, 0));
  EXPECT_TRUE(Item("N8SideOctagonAdultTable1")->isChecked());  // no edit of the design
  EXPECT_EQ(Text(16), "749 mm ");
  EXPECT_EQ(Text(17), "445 mm ");
  for (int label : echoes) EXPECT_TRUE(Text(label).ends_with(" mm ")) << "Label" << label;
  TypeInto(Edit(3), "750");  // an edit echoes in the same unit, to the millimetre
  EXPECT_EQ(Text(16), "750 mm ");
  TypeInto(Edit(3), "749.3");

  QTest::mouseClick(Find<QRadioButton>("RadioButton2"), Qt::LeftButton);
  EXPECT_TRUE(form->State().imperialUnits);
  EXPECT_EQ(Find<QRadioButton>("RadioButton2")->palette().color(QPalette::Window), QColor(0, 0, 0));
  for (int label : echoes) EXPECT_EQ(Text(label), imperial[label]) << "Label" << label;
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

  // "custom" shows its width box beside the list, which stays, so that a
  // nominal size can be picked again.
  for (int i = 0; i < 4; ++i) PickWithKey(Combo(2), Qt::Key_Down);
  EXPECT_EQ(Combo(2)->currentText(), "custom");
  EXPECT_EQ(Edit(13)->text(), "0.00");
  EXPECT_TRUE(Edit(13)->isVisible());
  EXPECT_TRUE(Combo(2)->isVisible());
  PickWithKey(Combo(2), Qt::Key_Up);
  EXPECT_EQ(Combo(2)->currentText(), "2 X 6");
  EXPECT_EQ(Edit(13)->text(), "5.50");
  EXPECT_FALSE(Edit(13)->isVisible());
  PickWithKey(Combo(2), Qt::Key_Down);
  ASSERT_TRUE(Edit(13)->isVisible());
  // A preset's nominal size puts the width box away.
  Item("N5SidePentagonAdultTable1")->trigger();
  Item("DesignPanel2")->trigger();
  EXPECT_FALSE(Edit(13)->isVisible());
  EXPECT_TRUE(Combo(2)->isVisible());
  EXPECT_EQ(Combo(2)->currentText(), "2 X 3");
  EXPECT_EQ(Edit(13)->text(), "2.5");

  // Typing into the custom-width box echoes but does not mark custom.
  Edit(13)->show();
  TypeInto(Edit(13), "4");
  EXPECT_EQ(Text(20), "4 \"");
  EXPECT_TRUE(Item("N5SidePentagonAdultTable1")->isChecked());
  EXPECT_EQ(Status(), "Design Panel");
}

TEST_F(PanelTest, ChosenUnitButtonShowsItsMark) {
  // The lightness of the middle of a unit button's round mark.
  auto markLightness = [this](const char* name) {
    auto* button = Find<QRadioButton>(name);
    QStyleOptionButton option;
    option.initFrom(button);
    const QRect mark = button->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option,
                                                       button);
    return button->grab().toImage().pixelColor(mark.center()).lightness();
  };
  EXPECT_LT(markLightness("RadioButton2"), 100);  // Imperial, chosen
  EXPECT_GT(markLightness("RadioButton1"), 200);
  QTest::mouseClick(Find<QRadioButton>("RadioButton1"), Qt::LeftButton);
  EXPECT_LT(markLightness("RadioButton1"), 100);
  EXPECT_GT(markLightness("RadioButton2"), 200);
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

// The lists complete nothing: a typed beginning of an item stays as typed
// (a completer would fill in the rest of the first item it begins).
TEST_F(PanelTest, ListsKeepTheirTypingAsTypedWithoutCompletingIt) {
  const std::pair<int, const char*> beginnings[] = {{1, "1"},   {2, "2 X"},   {3, "2 X"},
                                                    {4, "2 X"}, {5, "2 X 1"}, {6, "2 X"}};
  for (const auto& [n, typed] : beginnings) {
    TypeInto(Combo(n), typed);
    EXPECT_EQ(Combo(n)->currentText(), typed) << n;
    EXPECT_EQ(Combo(n)->completer(), nullptr) << n;
  }
}

}  // namespace
}  // namespace tavolux::testing
