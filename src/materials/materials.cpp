#include "materials/materials.h"

namespace tavolux {

Materials MakeMaterials(const TableDesign& design, const MaterialsOptions& options) {
  Materials m;
  m.cutList = MakeCutList(design);
  m.hardware = MakeHardwareList(design);
  m.buyList = MakeBuyList(m.cutList, options);
  m.saw = options.saw;
  const WoodSpecies* species = FindSpecies(options.species);
  m.species = species ? species->name : options.species;
  return m;
}

}  // namespace tavolux
