#include "design/panel_units.h"

#include <algorithm>

#include "measures/metric_texts.h"

namespace tavolux {

bool IsUnusedInMillimetres(std::string_view control) {
  return std::any_of(kLengthRows.begin(), kLengthRows.end(), [control](const auto& row) {
    return !control.empty() && control != MillimetreControl(row) &&
           (control == row.feet || control == row.inches || control == row.sixteenths);
  });
}

PanelTexts MillimetrePanel(const PanelTexts& inches) {
  PanelTexts mm = inches;
  for (const LengthRowControls& row : kLengthRows) {
    const bool hasFeet = !row.feet.empty();
    const ImperialRowTexts texts{hasFeet ? inches.Text(row.feet) : std::string(),
                                 inches.Text(row.inches), inches.Text(row.sixteenths)};
    for (std::string_view control : {row.feet, row.inches, row.sixteenths})
      if (!control.empty()) mm.SetText(control, std::string());
    mm.SetText(MillimetreControl(row), MillimetresOfRow(texts, hasFeet));
  }
  for (std::string_view control : kSizeControls)
    mm.SetText(control, MillimetresOfInches(inches.Text(control)));
  return mm;
}

PanelTexts InchPanel(const PanelTexts& millimetres) {
  PanelTexts inches = millimetres;
  for (const LengthRowControls& row : kLengthRows) {
    const bool hasFeet = !row.feet.empty();
    const ImperialRowTexts texts =
        RowOfMillimetres(millimetres.Text(MillimetreControl(row)), hasFeet);
    if (hasFeet) inches.SetText(row.feet, texts.feet);
    inches.SetText(row.inches, texts.inches);
    inches.SetText(row.sixteenths, texts.sixteenths);
  }
  for (std::string_view control : kSizeControls)
    inches.SetText(control, InchesOfMillimetres(millimetres.Text(control)));
  return inches;
}

PanelTexts InchPanelKeeping(const PanelTexts& before, const PanelTexts& shown,
                            const PanelTexts& now) {
  PanelTexts inches = InchPanel(now);
  for (const LengthRowControls& row : kLengthRows) {
    const std::string_view control = MillimetreControl(row);
    if (now.Text(control) != shown.Text(control)) continue;
    for (std::string_view kept : {row.feet, row.inches, row.sixteenths})
      if (!kept.empty()) inches.SetText(kept, before.Text(kept));
  }
  for (std::string_view control : kSizeControls)
    if (now.Text(control) == shown.Text(control)) inches.SetText(control, before.Text(control));
  return inches;
}

PanelTexts InchPanel(const PanelTexts& texts, TextUnits units) {
  return units == TextUnits::inches ? texts : InchPanel(texts);
}

}  // namespace tavolux
