#pragma once
// Designs for the materials tests and benchmarks: the eight presets, and
// random designs drawn from a seed (side count, lumber, deck boards, gaps and
// centre hole varied around a preset), every one computed.
#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "design/compute_design.h"
#include "design/design_error.h"
#include "design/design_state.h"
#include "design/presets.h"
#include "materials/cut_list.h"

namespace tavolux::testing {

struct NamedDesign {
  std::string name;
  TableDesign design;
};

inline constexpr int kDesignClientWidth = 1000;
inline constexpr int kDesignClientHeight = 700;

inline DesignState ComputedFromTexts(const std::vector<ControlText>& texts) {
  PanelTexts panel;
  ApplyTexts(panel, texts);
  DesignState state;
  state.imperialUnits = true;
  ComputeDesign(state, panel, kDesignClientWidth, kDesignClientHeight);
  return state;
}

inline std::vector<NamedDesign> PresetDesigns() {
  std::vector<NamedDesign> designs;
  for (const PresetDesign& preset : kPresetDesigns)
    designs.push_back(
        {std::string(preset.title), ComputedFromTexts(PresetPanelTexts(preset)).design});
  return designs;
}

// The panel texts of a random design: a preset with its side count, member
// widths, deck board counts, gap and centre hole drawn at random.
inline std::vector<ControlText> RandomDesignTexts(std::mt19937& rng,
                                                  std::vector<std::string>& storage) {
  static constexpr const char* kWidths[] = {"2.5", "3.5", "5.5", "7.25", "9.25"};
  static constexpr const char* kDeckWidths[] = {"3.5", "5.5", "7.25", "9.25"};
  auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  const PresetDesign& preset = kPresetDesigns[pick(0, 7)];
  std::vector<ControlText> texts = PresetPanelTexts(preset);
  storage.clear();
  storage.reserve(8);
  auto set = [&](std::string_view name, std::string value) {
    storage.push_back(std::move(value));
    for (ControlText& t : texts)
      if (t.first == name) t.second = storage.back();
  };
  set("ComboBox1", std::to_string(pick(5, 10)));
  set("Edit14", kWidths[pick(0, 2)]);
  set("Edit15", kWidths[pick(0, 2)]);
  set("Edit16", kDeckWidths[pick(0, 3)]);
  set("Edit17", kDeckWidths[pick(0, 3)]);
  set("ComboBox7", std::to_string(pick(1, 4)));
  set("ComboBox8", std::to_string(pick(1, 3)));
  set("Edit2", std::to_string(pick(0, 15)));
  return texts;
}

// The panel texts of a design drawn from the whole range a buyer may type:
// 3 to 15 sides, 1 to 12 deck boards a side on the table and the seat, and
// every member cut from any lumber size, 2 X 2 to 2 X 12.
inline std::vector<ControlText> WideRandomDesignTexts(std::mt19937& rng,
                                                      std::vector<std::string>& storage) {
  static constexpr const char* kWidths[] = {"1.5", "2.5",  "3.5",  "4.5",
                                            "5.5", "7.25", "9.25", "11.25"};
  auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  const PresetDesign& preset = kPresetDesigns[pick(0, 7)];
  std::vector<ControlText> texts = PresetPanelTexts(preset);
  storage.clear();
  storage.reserve(9);
  auto set = [&](std::string_view name, std::string value) {
    storage.push_back(std::move(value));
    for (ControlText& t : texts)
      if (t.first == name) t.second = storage.back();
  };
  set("ComboBox1", std::to_string(pick(3, 15)));
  for (const char* member : {"Edit13", "Edit14", "Edit15", "Edit16", "Edit17"})
    set(member, kWidths[pick(0, 7)]);
  set("ComboBox7", std::to_string(pick(1, 12)));
  set("ComboBox8", std::to_string(pick(1, 12)));
  set("Edit2", std::to_string(pick(0, 15)));
  return texts;
}

// count random designs from one seed, drawn by `draw` (RandomDesignTexts
// unless told); designs the computation refuses are drawn again.
inline std::vector<NamedDesign> RandomDesigns(
    unsigned seed, int count,
    std::vector<ControlText> (*draw)(std::mt19937&,
                                     std::vector<std::string>&) = RandomDesignTexts) {
  std::mt19937 rng(seed);
  std::vector<NamedDesign> designs;
  std::vector<std::string> storage;
  while (static_cast<int>(designs.size()) < count) {
    const std::vector<ControlText> texts = draw(rng, storage);
    try {
      designs.push_back(
          {"random " + std::to_string(designs.size() + 1), ComputedFromTexts(texts).design});
    } catch (const DesignError&) {
    }
  }
  return designs;
}

// count designs of WideRandomDesignTexts from one seed whose every cut-list
// piece can be built (a positive long edge, a short edge not below zero):
// the designs a buyer gets a buy list for once the design check refuses the
// others.
inline std::vector<NamedDesign> BuildableRandomDesigns(unsigned seed, int count) {
  std::vector<NamedDesign> designs;
  for (unsigned round = 0; static_cast<int>(designs.size()) < count; ++round)
    for (NamedDesign& d : RandomDesigns(seed + round * 7919, count, WideRandomDesignTexts)) {
      const CutList list = MakeCutList(d.design);
      const bool buildable =
          std::all_of(list.pieces.begin(), list.pieces.end(),
                      [](const CutPiece& p) { return p.longEdge > 0 && p.shortEdge >= 0; });
      if (buildable && static_cast<int>(designs.size()) < count) {
        d.name = "random " + std::to_string(designs.size() + 1);
        designs.push_back(std::move(d));
      }
    }
  return designs;
}

}  // namespace tavolux::testing
