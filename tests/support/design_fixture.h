#pragma once
// Design sessions for tests: the panel texts of the defaults and the presets,
// a computed design, and the session the main window holds at start
// (imperial display, the product title and a fixed date).
#include <string>

#include "design/compute_design.h"
#include "design/design_state.h"
#include "design/panel_texts.h"
#include "design/presets.h"
#include "measures/date_text.h"

namespace tavolux::testing {

inline constexpr int kClientWidth = 1000;
inline constexpr int kClientHeight = 700;

inline PanelTexts DefaultPanel() {
  PanelTexts panel;
  ApplyTexts(panel, DefaultPanelTexts());
  return panel;
}

inline PanelTexts PresetPanel(const PresetDesign& preset) {
  PanelTexts panel;
  ApplyTexts(panel, PresetPanelTexts(preset));
  return panel;
}

// The design of these texts, computed for the default client area.
inline DesignState Computed(const PanelTexts& panel) {
  DesignState state;
  state.imperialUnits = true;
  ComputeDesign(state, panel, kClientWidth, kClientHeight);
  return state;
}

inline DesignState StartState() {
  DesignState state;
  state.imperialUnits = true;
  state.productTitle = kProductTitle;
  state.date = {2026, 12, 22};
  state.dateText = FormatDateText(state.date);
  return state;
}

}  // namespace tavolux::testing
