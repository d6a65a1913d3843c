// The design panel's tooltips, in the units the panel shows.
#include "windows/main/design_panel.h"
#include "windows/main/metric_tool_tips.h"
#include "windows/main/tool_tips.h"

namespace tavolux {

void DesignPanel::ApplyToolTips() {
  tipsApplied_ = true;
  for (const RowToolTip& row : kPanelToolTips) {
    const std::optional<QString> metric =
        imperial_ ? std::nullopt : MetricToolTipText(row.controls[0]);
    const QString tip = metric ? *metric : ToolTipText(row.tip);
    for (std::string_view name : row.controls)
      if (!name.empty())
        if (auto* control = ControlNamed<QWidget>(name)) control->setToolTip(tip);
  }
}

}  // namespace tavolux
