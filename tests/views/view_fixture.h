#pragma once
// Designs and helpers for reading recorded drawings.
#include <string>
#include <utility>
#include <vector>

#include "canvas/recording_canvas.h"
#include "design/compute_design.h"
#include "design/presets.h"

namespace tavolux::testing {

// The default panel with some texts replaced, computed for a 1000 x 700 client.
inline DesignState ComputedDesign(const std::vector<ControlText>& changes = {},
                                  bool imperial = true) {
  PanelTexts panel;
  ApplyTexts(panel, DefaultPanelTexts());
  ApplyTexts(panel, changes);
  DesignState state;
  state.imperialUnits = imperial;
  ComputeDesign(state, panel, 1000, 700);
  return state;
}

inline std::vector<CanvasOp> OpsOf(const RecordingCanvas& canvas, CanvasOp::Kind kind) {
  std::vector<CanvasOp> out;
  for (const CanvasOp& op : canvas.ops())
    if (op.kind == kind) out.push_back(op);
  return out;
}

// The text operation whose text starts with `prefix`; a default op when none.
inline CanvasOp TextStarting(const RecordingCanvas& canvas, const std::string& prefix) {
  for (const CanvasOp& op : canvas.ops())
    if (op.kind == CanvasOp::Kind::text && op.text.rfind(prefix, 0) == 0) return op;
  return {};
}

inline std::vector<int> FontSizes(const RecordingCanvas& canvas) {
  std::vector<int> sizes;
  for (const CanvasOp& op : OpsOf(canvas, CanvasOp::Kind::font)) sizes.push_back(op.font.size);
  return sizes;
}

}  // namespace tavolux::testing
