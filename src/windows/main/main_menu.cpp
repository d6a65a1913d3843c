// The menu bar MainMenu1, built from the menu table: every menu, item and
// separator with its object name, caption, picture, shortcut and initial
// state, each item connected through the handler guard to the one dispatch.
#include <QAction>
#include <QIcon>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <map>

#include "platform/handler_guard.h"
#include "windows/main/main_window.h"
#include "windows/main/menu_bar_style.h"
#include "windows/main/picture_icon.h"
#include "windows/main/qt_text.h"

namespace tavolux {

void TForm1::BuildMainMenu() {
  QMenuBar* bar = menuBar();
  bar->setObjectName("MainMenu1");
  std::map<std::string_view, QMenu*> menus;

  for (std::size_t index = 0; index < kMainMenu.size(); ++index) {
    const MenuRow& row = kMainMenu[index];
    const QString name = QtText(row.name);
    QAction* action = nullptr;
    QMenu* const holder = row.menu.empty() ? nullptr : menus.at(row.menu);
    switch (row.kind) {
      case MenuRowKind::menu: {
        QMenu* menu =
            holder ? holder->addMenu(QtText(row.caption)) : bar->addMenu(QtText(row.caption));
        menu->setObjectName(name);
        menus[row.name] = menu;
        action = menu->menuAction();
        if (row.command != Command::none || !row.statusText.empty())
          connect(menu, &QMenu::aboutToShow, this,
                  Guarded(platform_, [this, &row] { Perform(row); }));
        break;
      }
      case MenuRowKind::item:
        action =
            holder ? holder->addAction(QtText(row.caption)) : bar->addAction(QtText(row.caption));
        connect(action, &QAction::triggered, this,
                Guarded(platform_, [this, &row] { Perform(row); }));
        break;
      case MenuRowKind::separator:
        action = holder->addSeparator();
        break;
    }
    action->setObjectName(name);
    menuItems_[index] = action;
    // The menu bar's own pictures show at once; those inside the menus are
    // set by FinishUnseenParts.
    if (row.picture && !holder) action->setIcon(PngIcon(row.picture));
    if (!row.shortcut.empty()) action->setShortcut(QKeySequence(QtText(row.shortcut)));
    action->setCheckable(row.Has(kViewTick) || row.Has(kPresetTick) || row.Has(kStartsTicked) ||
                         row.Has(kToggle));
    action->setChecked(row.Has(kStartsTicked));
    if (row.Has(kStartsDisabled)) Enable(action, false);
    if (row.Has(kStartsHidden)) action->setVisible(false);
  }
  bar->setStyle(new MenuBarStyle(bar));
}

}  // namespace tavolux
