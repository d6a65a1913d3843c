// Every panel row and every menu item says what it is in a tooltip.
#include "windows/main/tool_tips.h"

#include <QCoreApplication>
#include <QRadioButton>
#include <map>

#include "window_fixture.h"
#include "windows/main/menu_table.h"
#include "windows/main/qt_text.h"

namespace tavolux::testing {
namespace {

using ToolTipTest = WindowTest;

TEST_F(ToolTipTest, EveryMenuItemHasItsOwnTip) {
  for (const MenuRow& row : kMainMenu) {
    if (row.kind == MenuRowKind::separator) continue;
    QAction* item = Item(std::string(row.name).c_str());
    ASSERT_NE(item, nullptr) << row.name;
    // Without a tip of its own, an action's tip is its caption.
    EXPECT_FALSE(item->toolTip().isEmpty()) << row.name;
    EXPECT_NE(item->toolTip(), QString(item->text()).remove('&')) << row.name;
  }
  for (QMenu* menu : form->findChildren<QMenu*>())
    EXPECT_TRUE(menu->toolTipsVisible()) << menu->objectName().toStdString();
}

TEST_F(ToolTipTest, EveryPanelBoxNamesItsUnitAndRange) {
  for (int n = 1; n <= 20; ++n) {
    const QString tip = Edit(n)->toolTip();
    EXPECT_TRUE(tip.contains("inch") || tip.contains("feet")) << n;
  }
  for (int n = 1; n <= 8; ++n) EXPECT_FALSE(Combo(n)->toolTip().isEmpty()) << n;
  EXPECT_EQ(Edit(3)->toolTip(), Label(16)->toolTip());
  EXPECT_TRUE(Combo(1)->toolTip().contains("3 to 15"));
  EXPECT_TRUE(Combo(7)->toolTip().contains("1 to 6"));
}

// With Metric chosen every length, width and thickness box says it takes
// millimetres; back in Imperial every tip of the panel is as it was.
TEST_F(ToolTipTest, TheBoxTipsFollowTheUnitsChosen) {
  std::map<QString, QString> imperial;
  for (const QWidget* control : Panel()->findChildren<QWidget*>())
    if (!control->objectName().isEmpty()) imperial[control->objectName()] = control->toolTip();
  QTest::mouseClick(Find<QRadioButton>("RadioButton1"), Qt::LeftButton);
  for (int n = 1; n <= 20; ++n) {
    const QString tip = Edit(n)->toolTip();
    EXPECT_TRUE(tip.contains("millimetres")) << n << ": " << tip.toStdString();
    EXPECT_FALSE(tip.contains("inch") || tip.contains("feet")) << n << ": " << tip.toStdString();
  }
  for (int n = 2; n <= 6; ++n) EXPECT_EQ(Combo(n)->toolTip(), Edit(n + 11)->toolTip()) << n;
  EXPECT_EQ(Label(3)->toolTip(), Edit(3)->toolTip());
  for (int n : {1, 7, 8}) EXPECT_EQ(Combo(n)->toolTip(), imperial.at(Combo(n)->objectName())) << n;
  QTest::mouseClick(Find<QRadioButton>("RadioButton2"), Qt::LeftButton);
  for (const auto& [name, tip] : imperial)
    EXPECT_EQ(Find<QWidget>(name)->toolTip(), tip) << name.toStdString();
}

// The tips and the pictures inside the menus are set on the event loop's
// first turn after the window shows: one turn puts every one in place.
TEST(ToolTipStartTest, EveryTipAndMenuPictureIsInPlaceOnceTheEventLoopHasTurned) {
  TestPlatform() = FakePlatform();
  MainWindow form(TestPlatform());
  form.show();
  QCoreApplication::processEvents();

  for (const RowToolTip& row : kPanelToolTips)
    for (std::string_view name : row.controls) {
      if (name.empty()) continue;
      const auto* control = form.findChild<QWidget*>(QtText(name));
      ASSERT_NE(control, nullptr) << name;
      EXPECT_EQ(control->toolTip(), QtText(row.tip)) << name;
    }
  for (const ToolTip& item : kMenuToolTips) {
    const auto* action = form.findChild<QAction*>(QtText(item.name));
    ASSERT_NE(action, nullptr) << item.name;
    EXPECT_EQ(action->toolTip(), QtText(item.tip)) << item.name;
  }
  for (const MenuRow& row : kMainMenu) {
    if (!row.picture) continue;
    const auto* action = form.findChild<QAction*>(QtText(row.name));
    ASSERT_NE(action, nullptr) << row.name;
    EXPECT_FALSE(action->icon().isNull()) << row.name;
    EXPECT_EQ(action->icon().availableSizes(), QList<QSize>{QSize(16, 16)}) << row.name;
  }
  for (const QMenu* menu : form.findChildren<QMenu*>())
    EXPECT_TRUE(menu->toolTipsVisible()) << menu->objectName().toStdString();
}

}  // namespace
}  // namespace tavolux::testing
