#pragma once
// The octagon adult table as the benchmarks draw it: computed for a client
// area (1000 × 700 unless given), with its title, identity and a fixed date.
#include "design/compute_design.h"
#include "design/presets.h"

namespace tavolux::bench {

inline DesignState OctagonDesign(int clientWidth = 1000, int clientHeight = 700) {
  PanelTexts panel;
  ApplyTexts(panel, PresetPanelTexts(kOctagonAdultPreset));
  DesignState state;
  state.imperialUnits = true;
  state.designTitle = std::string(kOctagonAdultPreset.title);
  state.designId = std::string(kOctagonAdultPreset.statusText);
  state.productTitle = kProductTitle;
  state.dateText = "Tuesday,  December 22, 2026";
  ComputeDesign(state, panel, clientWidth, clientHeight);
  return state;
}

}  // namespace tavolux::bench
