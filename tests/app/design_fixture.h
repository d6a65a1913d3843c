#pragma once
// A design session as the main window holds it at start: imperial display,
// the product title and a fixed date, and panel texts for the presets.
#include <string>

#include "design/design_state.h"
#include "design/panel_texts.h"
#include "design/presets.h"
#include "measures/date_text.h"

namespace tavolux::testing {

inline DesignState StartState() {
  DesignState state;
  state.imperialUnits = true;
  state.productTitle = kProductTitle;
  state.dateText = FormatDateText(2026, 12, 22);
  return state;
}

inline PanelTexts PresetPanel(const PresetDesign& preset) {
  PanelTexts panel;
  ApplyTexts(panel, PresetPanelTexts(preset));
  return panel;
}

inline constexpr int kClientWidth = 1000;
inline constexpr int kClientHeight = 700;

}  // namespace tavolux::testing
