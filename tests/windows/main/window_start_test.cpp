// The main window as created: title, status bar, the design panel's controls
// with their places, texts, echoes, colours and tab order, and every menu
// item's caption and state.
#include <QGroupBox>
#include <QStatusBar>
#include <string>
#include <vector>

#include "window_fixture.h"
#include "windows/main/panel_rows.h"

namespace tavolux::testing {
namespace {

using StartTest = WindowTest;

TEST_F(StartTest, TitleStatusBarAndState) {
  EXPECT_EQ(form->objectName(), "Form1");
  EXPECT_EQ(form->windowTitle(), "  Tavolux Patio Table Designs   Tuesday,  December 22, 2026");
  EXPECT_EQ(Status(), "Tavolux Patio Table Designs");
  const auto panels = Find<QStatusBar>("StatusBar1")->findChildren<QLabel*>();
  ASSERT_EQ(panels.size(), 2);
  EXPECT_EQ(panels[0]->width(), 432);  // the designed 648 / 1.5
  EXPECT_EQ(panels[1]->text(),
            " Zoraradorevor Evuzodor and Plans - Version 4.2 - Revised Sep 27, 2001");
  EXPECT_EQ(Find<QStatusBar>("StatusBar1")->height(), 19);
  EXPECT_TRUE(form->State().imperialUnits);
  EXPECT_EQ(form->State().productTitle, "Tavolux Patio Table Designs");
  EXPECT_EQ(form->State().dateText, "Tuesday,  December 22, 2026");
  EXPECT_TRUE(Panel()->isVisible());
  // The metrics the drawings read: the client area including the status bar.
  const ViewMetrics m = form->Metrics();
  EXPECT_EQ(m.cw, 1000);
  EXPECT_EQ(m.sb, 19);
  EXPECT_EQ(m.ch, 700 - form->menuBar()->height());
}

TEST_F(StartTest, ControlsAtTheirPlaces) {
  struct Place {
    const char* name;
    const char* parent;
    QRect geometry;
  };
  const Place places[] = {
      {"Panel2", "Image1", {1, 1, 553, 377}},
      {"BitBtn4", "Panel2", {16, 13, 153, 37}},
      {"BitBtn1", "Panel2", {176, 13, 81, 37}},
      {"ComboBox1", "Panel2", {410, 16, 47, 24}},
      {"Edit18", "Panel2", {480, 72, 49, 24}},
      {"Edit19", "Panel2", {480, 192, 49, 24}},
      {"Edit20", "Panel2", {480, 312, 49, 24}},
      {"GroupBox1", "Panel2", {351, 48, 106, 305}},
      {"GroupBox2", "Panel2", {16, 48, 329, 169}},
      {"ComboBox2", "Panel2", {138, 224, 75, 24}},
      {"ComboBox6", "Panel2", {138, 320, 75, 24}},
      {"ComboBox7", "Panel2", {234, 296, 40, 24}},
      {"ComboBox8", "Panel2", {234, 320, 40, 24}},
      {"Edit13", "Panel2", {290, 224, 40, 24}},
      {"Edit17", "Panel2", {290, 320, 40, 24}},
      {"RadioButton2", "GroupBox2", {8, 16, 81, 17}},
      {"RadioButton1", "GroupBox2", {88, 16, 65, 17}},
      {"Edit1", "GroupBox2", {218, 40, 40, 24}},
      {"Edit2", "GroupBox2", {274, 40, 40, 24}},
      {"Edit3", "GroupBox2", {162, 64, 40, 24}},
      {"Edit6", "GroupBox2", {162, 88, 40, 24}},
      {"Edit9", "GroupBox2", {218, 112, 40, 24}},
      {"Edit12", "GroupBox2", {274, 136, 40, 24}},
      {"Label15", "GroupBox1", {8, 48, 56, 16}},
      {"Label24", "GroupBox1", {8, 280, 56, 16}},
  };
  for (const Place& p : places) {
    QWidget* w = Find<QWidget>(p.name);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->parentWidget()->objectName(), p.parent) << p.name;
    EXPECT_EQ(w->geometry(), p.geometry) << p.name;
  }
  // Right-aligned captions end at their x; the others start there.
  EXPECT_EQ(Label(7)->geometry().right() + 1, 128);
  EXPECT_EQ(Label(2)->geometry().right() + 1, 152);
  EXPECT_EQ(Label(1)->pos(), QPoint(280, 20));
  EXPECT_EQ(Label(30)->pos(), QPoint(472, 48));
}

TEST_F(StartTest, DefaultTextsAndEchoes) {
  const char* const edits[] = {"",    "1",   "8",    "2",    "5",   "8",   "1",
                               "5",   "8",   "4",    "12",   "0",   "8",   "2.5",
                               "3.5", "3.5", "7.25", "9.25", "1.5", "1.5", "1.5"};
  for (int n = 1; n <= 20; ++n) EXPECT_EQ(Edit(n)->text(), edits[n]) << n;
  const char* const combos[] = {"", "8", "2 X 3", "2 X 4", "2 X 4", "2 X 8", "2 X 10", "3", "1"};
  for (int n = 1; n <= 8; ++n) EXPECT_EQ(Combo(n)->currentText(), combos[n]) << n;
  EXPECT_EQ(Combo(1)->count(), 13);
  EXPECT_EQ(Combo(1)->maxVisibleItems(), 13);
  EXPECT_EQ(Combo(5)->itemText(8), "custom");
  EXPECT_EQ(Combo(3)->itemText(0), "2 X 3");
  for (int n = 13; n <= 17; ++n) EXPECT_FALSE(Edit(n)->isVisible()) << n;
  for (int n = 2; n <= 6; ++n) EXPECT_TRUE(Combo(n)->isVisible()) << n;

  const std::pair<int, const char*> echoes[] = {
      {15, "1  1/2\""}, {16, "2'- 5  1/2\""}, {17, "1'- 5  1/2\""}, {18, "4  3/4\""},
      {19, " 1/2\""},   {20, "2  1/2\""},     {21, "3  1/2\""},     {22, "3  1/2\""},
      {23, "7  1/4\""}, {24, "9  1/4\""},     {31, "1  1/2\""},     {35, "1  1/2\""},
      {39, "1  1/2\""}};
  for (const auto& [label, text] : echoes) EXPECT_EQ(Text(label), text) << "Label" << label;

  EXPECT_EQ(Find<QPushButton>("BitBtn4")->text(), "Design  ");
  EXPECT_EQ(Find<QPushButton>("BitBtn1")->text(), "&Close");
  EXPECT_TRUE(Find<QRadioButton>("RadioButton2")->isChecked());
  EXPECT_EQ(Find<QRadioButton>("RadioButton2")->palette().color(QPalette::Window), QColor(0, 0, 0));
  EXPECT_EQ(Find<QRadioButton>("RadioButton1")->palette().color(QPalette::Window),
            QColor(0, 128, 0));
  EXPECT_EQ(Panel()->palette().color(QPalette::Window), QColor(0, 128, 0));
  EXPECT_EQ(Label(20)->palette().color(QPalette::WindowText), QColor(255, 255, 0));
  EXPECT_EQ(Edit(3)->palette().color(QPalette::Text), QColor(0, 0, 255));
  EXPECT_EQ(Combo(2)->palette().color(QPalette::Text), QColor(128, 0, 0));
  EXPECT_TRUE(Edit(3)->font().bold());
  EXPECT_EQ(Edit(3)->font().pixelSize(), 13);
  EXPECT_EQ(Find<QPushButton>("BitBtn4")->font().pixelSize(), 24);
}

TEST_F(StartTest, TabVisitsThePanelInItsOrder) {
  Combo(1)->setFocus();
  auto focusName = [] {
    QWidget* w = QApplication::focusWidget();
    if (w && !w->objectName().startsWith("Edit") && qobject_cast<QComboBox*>(w->parentWidget()))
      w = w->parentWidget();  // a combo box's own edit line
    return w ? w->objectName() : QString();
  };
  // Of the two unit buttons only the chosen one is a stop.
  const QStringList expected = {"ComboBox1", "Edit1",     "Edit2",     "Edit3",        "Edit4",
                                "Edit5",     "Edit6",     "Edit7",     "Edit8",        "Edit9",
                                "Edit10",    "Edit11",    "Edit12",    "RadioButton2", "ComboBox2",
                                "ComboBox3", "ComboBox4", "ComboBox5", "ComboBox6",    "ComboBox8",
                                "ComboBox7", "WoodList",  "BitBtn1",   "ComboBox1"};
  QStringList visited{focusName()};
  while (visited.size() < expected.size()) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    visited << focusName();
  }
  EXPECT_EQ(visited.join(' ').toStdString(), expected.join(' ').toStdString());
  // In millimetres each length row is one box, its first.
  QTest::mouseClick(Find<QRadioButton>("RadioButton1"), Qt::LeftButton);
  Combo(1)->setFocus();
  const QStringList metric = {"ComboBox1", "Edit1",  "Edit3",        "Edit6",
                              "Edit9",     "Edit11", "RadioButton1", "ComboBox2"};
  visited = {focusName()};
  while (visited.size() < metric.size()) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    visited << focusName();
  }
  EXPECT_EQ(visited.join(' ').toStdString(), metric.join(' ').toStdString());
  // Tab moves the focus without marking the design custom.
  EXPECT_TRUE(Item("N8SideOctagonAdultTable1")->isChecked());
}

TEST_F(StartTest, EveryMenuItemAsCreated) {
  struct ItemState {
    const char* name;
    const char* caption;
    bool enabled, visible, checked;
  };
  const ItemState items[] = {
      {"File1", "&File", true, true, false},
      {"DrawPlans1", "Draw Plans", false, false, false},
      {"N5", "", true, false, false},
      {"SaveAsBitmap1", "Save &As Bitmap", false, true, false},
      {"ConvertBitmaptoGIF1", "Convert Bitmap to GIF", true, true, false},
      {"N10", "", true, true, false},
      {"PrintSetup1", "Print &Setup", true, true, false},
      {"Print2", "&Print", false, true, false},
      {"N8", "", true, true, false},
      {"Exit1", "E&xit", true, true, false},
      {"Design1", "Design Form", true, true, false},
      {"DrawPlans3", "Draw Plans", false, true, false},
      {"Materials1", "Materials", false, true, false},
      {"PreSettings1", "Pre-&Settings", true, true, false},
      {"N5SidePentagonAdultTable1", "5   Side Pentagon Adult Table", true, true, false},
      {"N6SideHexagonAdultTable1", "6  Side Hexagon Adult Table", true, true, false},
      {"N7SideHeptagonAdultTable1", "7  Side Heptagon Adult Table", true, true, false},
      {"N8SideOctagonAdultTable1", "8  Side Octagon Adult Table", true, true, true},
      {"N2", "", true, true, false},
      {"N1", "5  Side Pentagon Childrens Table", true, true, false},
      {"N6SideHexagonChildrensTable1", "6  Side Hexagon Childrens Table", true, true, false},
      {"N7SideHeptagonChildrensTable1", "7  Side Heptagon Childrens Table", true, true, false},
      {"N8SideOctagonChildrensTable1", "8  Side Octagon Childrens Table", true, true, false},
      {"N7", "", true, true, false},
      {"CustomDesignTable1", "Custom Design Table", true, true, false},
      {"DesignPanel1", "Design Panel", false, true, false},
      {"Details1", "&Details", false, true, false},
      {"DesignPanel2", "Design Form", true, true, false},
      {"TableLayout1", "Table Layout", false, true, true},
      {"SupportDetail1", "Support Detail", false, true, false},
      {"SeatDetail1", "Seat Detail", false, true, false},
      {"TableTopDetail1", "Table Top Detail", false, true, false},
      {"GussetDetail1", "Gusset Detail", false, true, false},
      {"ThreeDView1", "3D View", true, true, false},
      {"Strength1", "Strength and Stability", true, true, false},
      {"N11", "", true, true, false},
      {"DrawPlans2", "Draw Plans", true, true, false},
      {"Print1", "&Print", false, true, false},
      {"About1", "&Help", true, true, false},
      {"About2", "&About", true, true, false},
      {"N9", "", true, true, false},
      {"Illustration1", "Illustration", true, true, false},
      {"N3", "", true, true, false},
      {"GeneralNotes1", "&General Notes", true, true, false},
      {"Angles1", "Note on Angles", true, true, false},
      {"DesignersnoteonAssembly1", "Note on Assembly", true, true, false},
      {"NoteonAccuracy1", "Note on Accuracy", true, true, false},
      {"NoteonGussetPlates1", "Note on Gusset Plates", true, true, false},
      {"NoteonJigs1", "Note on Jigs", true, true, false},
      {"N4", "", true, true, false},
      {"StrangeLookingDesigns1", "Strange Looking Designs?", true, true, false},
      {"Whatarethedesignlimitations1", "What are the Design Limitations?", true, true, false},
      {"N6", "", true, true, false},
      {"SuggestedMaterials1", "Suggested Materials", true, true, false},
  };
  for (const ItemState& s : items) {
    QAction* item = Item(s.name);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->text(), s.caption) << s.name;
    if (!item->isSeparator()) {
      EXPECT_EQ(form->MenuItemEnabled(s.name), s.enabled) << s.name;
    }
    EXPECT_EQ(item->isVisible(), s.visible) << s.name;
    EXPECT_EQ(item->isChecked(), s.checked) << s.name;
    // Print and General Notes have the desktop's usual keys; the others none.
    const QString shortcut = s.name == std::string_view("Print2")          ? "Ctrl+P"
                             : s.name == std::string_view("GeneralNotes1") ? "F1"
                                                                           : "";
    EXPECT_EQ(item->shortcut().toString(), shortcut) << s.name;
  }

  // Display order of the menu bar and of the Pre-Settings menu.
  QStringList top;
  for (QAction* a : form->menuBar()->actions()) top << a->objectName();
  EXPECT_EQ(top, QStringList({"File1", "Design1", "DrawPlans3", "Materials1", "PreSettings1",
                              "DesignPanel1", "Details1", "Print1", "About1"}));
  QStringList presets;
  for (QAction* a : Find<QMenu>("PreSettings1")->actions()) presets << a->objectName();
  EXPECT_EQ(presets,
            QStringList({"N5SidePentagonAdultTable1", "N6SideHexagonAdultTable1",
                         "N7SideHeptagonAdultTable1", "N8SideOctagonAdultTable1", "N2", "N1",
                         "N6SideHexagonChildrensTable1", "N7SideHeptagonChildrensTable1",
                         "N8SideOctagonChildrensTable1", "N7", "CustomDesignTable1"}));
}

// Every caption of the panel is as large as its text asks (QLabel's own
// size hint): none is cut, none is wider than its text.
TEST_F(StartTest, EveryPanelCaptionIsSizedToItsText) {
  std::vector<std::string> captions = {"Label1",  "Label12", "Label13",
                                       "Label14", "Label25", "Label26"};
  for (const PanelRow& row : kPanelRows)
    for (const ControlPlace& caption : row.captions)
      if (!caption.name.empty()) captions.emplace_back(caption.name);
  for (const std::string& name : captions) {
    const QLabel* label = Find<QLabel>(QString::fromStdString(name));
    ASSERT_NE(label, nullptr) << name;
    EXPECT_FALSE(label->text().isEmpty()) << name;
    EXPECT_EQ(label->size(), label->sizeHint()) << name;
  }
}

}  // namespace
}  // namespace tavolux::testing
