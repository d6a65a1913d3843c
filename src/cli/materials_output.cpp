#include "cli/materials_output.h"

#include <QByteArray>

#include "cli/materials_options.h"
#include "cli/plan_files.h"
#include "materials/materials_report.h"

namespace tavolux {

int WriteMaterialsOutput(PlanDesign& design, const PlanOptions& options,
                         const PlanStreams& streams) {
  ApplySideRule(design, streams);
  if (!ComputePlanDesign(design, options, streams)) return 1;
  const Materials materials = MakeMaterials(design.state.design, MaterialsOptionsOf(options));
  const std::string& path = *options.materials;
  const std::string extension = OutputExtension(path, "txt");
  const bool imperial = design.state.imperialUnits;
  const std::string text = extension == "json"  ? MaterialsJson(materials)
                           : extension == "csv" ? MaterialsCsv(materials, imperial)
                                                : MaterialsText(materials, imperial);
  if (path == "-") {
    streams.out << text;
    return 0;
  }
  return WriteOutputFile(path, QByteArray::fromStdString(text), streams) ? 0 : 1;
}

}  // namespace tavolux
