#include "windows/main/tool_tips.h"

#include <QAction>
#include <QIcon>
#include <QMenu>
#include <QWidget>

#include "windows/main/main_window.h"
#include "windows/main/picture_icon.h"
#include "windows/main/qt_text.h"

namespace tavolux {

void TForm1::ApplyToolTips() {
  for (const RowToolTip& row : kPanelToolTips)
    for (std::string_view name : row.controls)
      if (!name.empty())
        if (auto* control = PanelControl<QWidget>(name)) control->setToolTip(QtText(row.tip));
  for (const ToolTip& item : kMenuToolTips)
    if (QAction* action = MenuItem(item.name)) action->setToolTip(QtText(item.tip));
  for (QMenu* menu : findChildren<QMenu*>()) menu->setToolTipsVisible(true);
}

void TForm1::FinishUnseenParts() {
  ApplyToolTips();
  for (std::size_t index = 0; index < kMainMenu.size(); ++index) {
    const MenuRow& row = kMainMenu[index];
    if (row.picture && !row.menu.empty()) menuItems_[index]->setIcon(PngIcon(row.picture));
  }
}

}  // namespace tavolux
