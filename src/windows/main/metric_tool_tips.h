#pragma once
// The tips of the panel's length, lumber and thickness rows while Metric is
// chosen: they take millimetres.  Keyed by the row's first control (its
// caption, as in kPanelToolTips); every other row keeps its one tip.  Shown
// in the window's language (MetricToolTipText, context "MetricToolTips").
#include <QCoreApplication>
#include <QString>
#include <optional>
#include <string>
#include <string_view>

#include "windows/main/tool_tips.h"

namespace tavolux {

inline constexpr auto kMetricPanelToolTips = std::to_array<ToolTip>({
    {"Label2",
     "Table centre hole: its width in millimetres; 0 to 76 mm is usual, 38 mm takes an "
     "umbrella pole"},
    {"Label3",
     "Table height, floor to table top, in millimetres; about 750 mm for adults, 560 mm for "
     "children"},
    {"Label4",
     "Seat height, floor to seat top, in millimetres; about 445 mm for adults, 330 mm for "
     "children, always below the table top"},
    {"Label5",
     "Seat to table: the open space between the table top and the seat ring, in millimetres; "
     "76 to 152 mm is usual"},
    {"Label6",
     "Deck gap openings: the space between deck boards, in millimetres; 6 to 13 mm lets the "
     "rain through"},
    {"Label7",
     "Table supports: the lumber size from the list, or custom; the design uses its actual "
     "width in millimetres, 38 to 140"},
    {"Label8",
     "Seat supports: the lumber size from the list, or custom; the design uses its actual "
     "width in millimetres, 64 to 140"},
    {"Label9",
     "Legs: the lumber size from the list, or custom; the design uses its actual width in "
     "millimetres, 64 to 140"},
    {"Label10",
     "Table decking: the board size from the list, or custom; the design uses its actual "
     "width in millimetres, 38 to 286"},
    {"Label11",
     "Seat decking: the board size from the list, or custom; the design uses its actual "
     "width in millimetres, 38 to 286"},
    {"Label28", "Table deck thickness in millimetres: 38 for 2-by boards, 19 for 1-by; 19 to 51"},
    {"Label32", "Seat deck thickness in millimetres: 38 for 2-by boards, 19 for 1-by; 19 to 51"},
    {"Label36", "Support thickness in millimetres: 38 for 2-by lumber; 38 to 76"},
});

// The metric tip of the panel row whose first control is `row`, in the
// window's language; nothing for a row whose tip is the same in both units.
inline std::optional<QString> MetricToolTipText(std::string_view row) {
  for (const ToolTip& tip : kMetricPanelToolTips)
    if (tip.name == row)
      return QCoreApplication::translate("MetricToolTips", std::string(tip.tip).c_str());
  return std::nullopt;
}

}  // namespace tavolux
