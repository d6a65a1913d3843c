#pragma once
#include "design/compute_design.h"
#include "design/presets.h"

namespace tavolux::testing {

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

inline DesignState Computed(const PanelTexts& panel) {
  DesignState state;
  state.imperialUnits = true;
  ComputeDesign(state, panel, 1000, 700);
  return state;
}

}  // namespace tavolux::testing
