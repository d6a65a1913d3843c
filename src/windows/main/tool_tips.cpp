#include "windows/main/tool_tips.h"

#include <QAction>
#include <QMenu>
#include <QWidget>

#include "windows/main/main_window.h"
#include "windows/main/qt_text.h"

namespace tavolux {

void TForm1::ApplyToolTips() {
  for (const RowToolTip& row : kPanelToolTips)
    for (std::string_view name : row.controls)
      if (!name.empty())
        if (auto* control = findChild<QWidget*>(QtText(name))) control->setToolTip(QtText(row.tip));
  for (const ToolTip& item : kMenuToolTips)
    if (QAction* action = MenuItem(item.name)) action->setToolTip(QtText(item.tip));
  for (QMenu* menu : findChildren<QMenu*>()) menu->setToolTipsVisible(true);
}

}  // namespace tavolux
