// Every panel row and every menu item says what it is in a tooltip.
#include "windows/main/tool_tips.h"
#include "window_fixture.h"
#include "windows/main/menu_table.h"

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

}  // namespace
}  // namespace tavolux::testing
