#include "windows/main/region_menu.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QMenu>

#include "materials/stock_catalogue.h"
#include "platform/handler_guard.h"
#include "platform/platform.h"
#include "platform/settings.h"

namespace tavolux {

namespace {

constexpr const char* kRegionKey = "stock/region";

}  // namespace

RegionMenu::RegionMenu(QMenu& menu, Platform& platform) : QObject(&menu), platform_(platform) {
  const QString kept = platform_.UserSettings().Value(kRegionKey).toString();
  auto* group = new QActionGroup(this);
  group->setExclusive(true);
  const std::vector<StockCatalogue>& catalogues = ShippedCatalogues();
  for (std::size_t i = 0; i < catalogues.size(); ++i) {
    const std::string& name = catalogues[i].name;
    // A region's name in the window's language (the translations' context "Regions").
    QAction* item = menu.addAction(QCoreApplication::translate("Regions", name.c_str()));
    item->setObjectName(QStringLiteral("Region%1").arg(QString::fromStdString(name).remove(' ')) +
                        '1');
    item->setCheckable(true);
    item->setToolTip(QString::fromStdString(catalogues[i].source));
    group->addAction(item);
    if (QString::fromStdString(catalogues[i].id) == kept) chosen_ = i;
    connect(item, &QAction::triggered, this, Guarded(platform_, [this, i] { Choose(i); }));
    items_.push_back(item);
  }
  items_[chosen_]->setChecked(true);
}

void RegionMenu::Choose(std::size_t index) {
  if (index >= items_.size()) return;
  items_[index]->setChecked(true);
  if (index == chosen_) return;
  chosen_ = index;
  platform_.UserSettings().SetValue(kRegionKey,
                                    QString::fromStdString(ShippedCatalogues()[index].id));
  emit chosen(index);
}

}  // namespace tavolux
