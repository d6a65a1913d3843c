#pragma once
// Designs and recorded sheets for the plan sheet tests.
#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "canvas/recording_canvas.h"
#include "design/compute_design.h"
#include "design/presets.h"
#include "plans/plan_sheet_drawings.h"

namespace tavolux::testing {

inline const PresetDesign& Preset(std::string_view title) { return *FindPreset(title); }
inline const PresetDesign& Octagon() { return Preset("8 Side Octagon Adult Table"); }

// A preset computed as the program computes it, with panel texts changed.
inline DesignState Computed(const PresetDesign& preset,
                            const std::vector<std::pair<std::string, std::string>>& changes = {},
                            bool imperial = true) {
  PanelTexts panel;
  ApplyTexts(panel, PresetPanelTexts(preset));
  for (const auto& [control, text] : changes) panel.SetText(control, text);
  DesignState state;
  state.imperialUnits = imperial;
  state.designTitle = std::string(preset.title);
  state.designId = std::string(preset.statusText);
  state.dateText = "Tuesday,  December 22, 2026";
  ComputeDesign(state, panel, 1000, 700);
  return state;
}

// The operations with the pen and font in force at each drawing operation
// (a recording keeps them only in its pen and font operations).
inline std::vector<CanvasOp> Stated(const std::vector<CanvasOp>& ops) {
  std::vector<CanvasOp> stated = ops;
  Pen pen;
  Font font;
  for (CanvasOp& op : stated) {
    if (op.kind == CanvasOp::Kind::pen) pen = op.pen;
    else if (op.kind == CanvasOp::Kind::font) font = op.font;
    op.pen = pen;
    op.font = font;
  }
  return stated;
}

inline std::vector<CanvasOp> Texts(const std::vector<CanvasOp>& ops) {
  std::vector<CanvasOp> texts;
  for (const CanvasOp& op : Stated(ops))
    if (op.kind == CanvasOp::Kind::text) texts.push_back(op);
  return texts;
}

inline std::vector<CanvasOp> OfKind(const std::vector<CanvasOp>& ops, CanvasOp::Kind kind) {
  std::vector<CanvasOp> found;
  for (const CanvasOp& op : Stated(ops))
    if (op.kind == kind) found.push_back(op);
  return found;
}

// The one text beginning with `prefix`; an empty op when there is none.
inline CanvasOp TextStarting(const std::vector<CanvasOp>& ops, const std::string& prefix) {
  for (const CanvasOp& op : Stated(ops))
    if (op.kind == CanvasOp::Kind::text && op.text.rfind(prefix, 0) == 0) return op;
  return {};
}

inline std::vector<std::string> BoardLines(const std::vector<CanvasOp>& ops) {
  std::vector<std::string> lines;
  for (const CanvasOp& op : Texts(ops))
    if (op.text.find(". Long = ") != std::string::npos || op.text.rfind("Short = ", 0) == 0)
      lines.push_back(op.text);
  return lines;
}

}  // namespace tavolux::testing
