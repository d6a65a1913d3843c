#pragma once
// MainMenu1, the main window's menu bar, made from the menu table
// (menu_table.h) alone: every menu, item and separator with its object name,
// caption, picture, shortcut and first state, and every item's action (and
// every menu's opening) handed to the one dispatch the window gives.  The
// window works the items by what they do - their Command, their row's
// traits - never by their names.
#include <QMainWindow>
#include <array>
#include <cstddef>
#include <functional>

#include "windows/main/menu_table.h"

class QAction;
class QMenu;
class QMenuBar;

namespace tavolux {

class Platform;

class MainMenu {
 public:
  using Dispatch = std::function<void(const MenuRow&)>;

  // Builds the menu bar of `window`; each item's action and each menu's
  // opening runs `dispatch` with its row, through the handler guard.
  MainMenu(QMainWindow& window, Platform& platform, Dispatch dispatch);

  // The action of a row: an item's, a menu's or a separator's.
  [[nodiscard]] QAction* Action(const MenuRow& row) const;
  // The action of the first row (in table order) that runs the command.
  [[nodiscard]] QAction* Action(Command command) const;
  // The menu whose opening runs the command (Recent Designs).
  [[nodiscard]] QMenu* MenuOpening(Command command) const;

  // The enabled state a row was last given (a hidden item keeps it).
  [[nodiscard]] bool IsEnabled(const MenuRow& row) const;
  [[nodiscard]] bool IsEnabled(Command command) const;
  // Every row of the command, or with the trait (kViewItem, kNeedsDesign).
  void Enable(Command command, bool enabled);
  void EnableWithTrait(unsigned trait, bool enabled);

  // Ticks the views of `view`'s command alone; the preset row of `command`
  // (and `choice`) alone.
  void TickView(Command view);
  void TickPreset(Command command, std::size_t choice);
  [[nodiscard]] bool IsTicked(Command command, std::size_t choice = 0) const;
  // The ticked row's place among the preset rows; -1 for none.
  [[nodiscard]] int TickedPreset() const;
  void SetTickedPreset(int index);

  // What the first paint does not show: the pictures inside the menus, and
  // the tooltips of the items.
  void FinishUnseenParts();

 private:
  static void Enable(QAction* action, bool enabled);

  QMenuBar* bar_ = nullptr;
  std::array<QAction*, kMainMenu.size()> actions_{};
  std::array<QMenu*, kMainMenu.size()> menus_{};
};

}  // namespace tavolux
