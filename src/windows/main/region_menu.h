#pragma once
// File > Lumber Region: one item for each shipped stock catalogue (the
// United States first, the default), ticked alone.  The region chosen is
// kept in the user's settings (the catalogue's id under "stock/region") and
// chosen again at start; an id no catalogue has is the default.  What a
// region changes (the panel's lumber lists, the stock the buy list buys) the
// window does when told by `chosen`.
#include <QObject>
#include <cstddef>
#include <vector>

class QAction;
class QMenu;

namespace tavolux {

class Platform;

class RegionMenu : public QObject {
  Q_OBJECT

 public:
  // Fills `menu` (which outlives this) with the regions' items, the kept
  // one ticked.
  RegionMenu(QMenu& menu, Platform& platform);

  // The region chosen: its place among ShippedCatalogues().
  [[nodiscard]] std::size_t Chosen() const { return chosen_; }
  // Ticks the region and keeps it; says `chosen` when it is another.
  void Choose(std::size_t index);

 signals:
  void chosen(std::size_t index);

 private:
  Platform& platform_;
  std::vector<QAction*> items_;
  std::size_t chosen_ = 0;
};

}  // namespace tavolux
