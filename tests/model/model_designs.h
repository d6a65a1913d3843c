#pragma once
// The designs the model tests build: the eight presets and the panel's
// defaults (whose leg is set back), each with its cut list and model.
#include <string>
#include <vector>

#include "model/table_model.h"
#include "random_designs.h"

namespace tavolux::testing {

struct ModelCase {
  std::string name;
  TableDesign design;
  CutList cutList;
  TableModel model;
};

inline ModelCase ModelOf(std::string name, const TableDesign& design) {
  CutList cutList = MakeCutList(design);
  TableModel model = BuildTableModel(design, cutList);
  return {std::move(name), design, std::move(cutList), std::move(model)};
}

inline std::vector<ModelCase> PresetAndDefaultModels() {
  std::vector<ModelCase> cases;
  for (const NamedDesign& d : PresetDesigns()) cases.push_back(ModelOf(d.name, d.design));
  cases.push_back(ModelOf("defaults", ComputedFromTexts(DefaultPanelTexts()).design));
  return cases;
}

}  // namespace tavolux::testing
