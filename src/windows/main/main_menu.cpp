#include "windows/main/main_menu.h"

#include <QAction>
#include <QCoreApplication>
#include <QIcon>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <map>

#include "platform/handler_guard.h"
#include "windows/main/menu_bar_style.h"
#include "windows/main/picture_icon.h"
#include "windows/main/qt_text.h"
#include "windows/main/tool_tips.h"

namespace tavolux {

namespace {

// The state an item was last given, kept beside Qt's own: a hidden item
// reads as disabled to Qt whatever it was given.
constexpr const char* kEnabledProperty = "menuItemEnabled";

// A caption in the window's language (the translations' context "Menu").
QString Caption(const MenuRow& row) {
  const std::string caption(row.caption);
  return QCoreApplication::translate("Menu", caption.c_str());
}

std::size_t IndexOf(const MenuRow& row) {
  return static_cast<std::size_t>(&row - kMainMenu.data());
}

}  // namespace

MainMenu::MainMenu(QMainWindow& window, Platform& platform, Dispatch dispatch) {
  QMenuBar* bar = window.menuBar();
  bar_ = bar;
  bar->setObjectName("MainMenu1");
  std::map<std::string_view, QMenu*> menus;
  const auto perform = [&platform, dispatch = std::move(dispatch)](const MenuRow& row) {
    return Guarded(platform, [dispatch, &row] { dispatch(row); });
  };

  for (std::size_t index = 0; index < kMainMenu.size(); ++index) {
    const MenuRow& row = kMainMenu[index];
    const QString name = QtText(row.name);
    QAction* action = nullptr;
    QMenu* const holder = row.menu.empty() ? nullptr : menus.at(row.menu);
    switch (row.kind) {
      case MenuRowKind::menu: {
        QMenu* menu = holder ? holder->addMenu(Caption(row)) : bar->addMenu(Caption(row));
        menu->setObjectName(name);
        menus[row.name] = menu;
        menus_[index] = menu;
        action = menu->menuAction();
        if (row.command != Command::none || !row.statusText.empty())
          QObject::connect(menu, &QMenu::aboutToShow, &window, perform(row));
        break;
      }
      case MenuRowKind::item:
        action = holder ? holder->addAction(Caption(row)) : bar->addAction(Caption(row));
        QObject::connect(action, &QAction::triggered, &window, perform(row));
        break;
      case MenuRowKind::separator:
        action = holder->addSeparator();
        break;
    }
    action->setObjectName(name);
    actions_[index] = action;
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

QAction* MainMenu::Action(const MenuRow& row) const { return actions_[IndexOf(row)]; }

QAction* MainMenu::Action(Command command) const {
  for (const MenuRow& row : kMainMenu)
    if (row.kind != MenuRowKind::separator && row.command == command) return Action(row);
  return nullptr;
}

QMenu* MainMenu::MenuOpening(Command command) const {
  for (const MenuRow& row : kMainMenu)
    if (row.kind == MenuRowKind::menu && row.command == command) return menus_[IndexOf(row)];
  return nullptr;
}

bool MainMenu::IsEnabled(const MenuRow& row) const {
  const QAction* action = Action(row);
  const QVariant enabled = action->property(kEnabledProperty);
  return enabled.isValid() ? enabled.toBool() : action->isEnabled();
}

bool MainMenu::IsEnabled(Command command) const {
  for (const MenuRow& row : kMainMenu)
    if (row.kind != MenuRowKind::separator && row.command == command) return IsEnabled(row);
  return false;
}

void MainMenu::Enable(QAction* action, bool enabled) {
  action->setProperty(kEnabledProperty, enabled);
  action->setEnabled(enabled);
}

void MainMenu::Enable(Command command, bool enabled) {
  for (const MenuRow& row : kMainMenu)
    if (row.kind != MenuRowKind::separator && row.command == command) Enable(Action(row), enabled);
}

void MainMenu::EnableWithTrait(unsigned trait, bool enabled) {
  for (const MenuRow& row : kMainMenu)
    if (row.Has(trait)) Enable(Action(row), enabled);
}

void MainMenu::TickView(Command view) {
  for (const MenuRow& row : kMainMenu)
    if (row.Has(kViewTick)) Action(row)->setChecked(row.command == view);
}

void MainMenu::TickPreset(Command command, std::size_t choice) {
  for (const MenuRow& row : kMainMenu)
    if (row.Has(kPresetTick))
      Action(row)->setChecked(row.command == command && row.choice == choice);
}

bool MainMenu::IsTicked(Command command, std::size_t choice) const {
  for (const MenuRow& row : kMainMenu)
    if (row.kind != MenuRowKind::separator && row.command == command && row.choice == choice)
      return Action(row)->isChecked();
  return false;
}

int MainMenu::TickedPreset() const {
  int index = 0;
  int ticked = -1;
  for (const MenuRow& row : kMainMenu) {
    if (!row.Has(kPresetTick)) continue;
    if (Action(row)->isChecked()) ticked = index;
    ++index;
  }
  return ticked;
}

void MainMenu::SetTickedPreset(int ticked) {
  int index = 0;
  for (const MenuRow& row : kMainMenu) {
    if (!row.Has(kPresetTick)) continue;
    Action(row)->setChecked(index == ticked);
    ++index;
  }
}

void MainMenu::FinishUnseenParts() {
  for (const ToolTip& item : kMenuToolTips)
    if (const MenuRow* row = FindMenuRow(item.name)) Action(*row)->setToolTip(ToolTipText(item.tip));
  for (QMenu* menu : bar_->findChildren<QMenu*>()) menu->setToolTipsVisible(true);
  for (const MenuRow& row : kMainMenu)
    if (row.picture && !row.menu.empty()) Action(row)->setIcon(PngIcon(row.picture));
}

}  // namespace tavolux
