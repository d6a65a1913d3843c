#include "cli/plan_host.h"

#include <QRandomGenerator>

namespace tavolux {

void PlanViewHost::SetMenuItemEnabled(std::string_view item, bool enabled) {
  if (enabled)
    enabled_.emplace(item);
  else
    enabled_.erase(std::string(item));
}

long long PlanViewHost::FreshRandomBelow(long long bound) {
  return static_cast<long long>(QRandomGenerator::global()->bounded(static_cast<qint64>(bound)));
}

}  // namespace tavolux
