#include "design/checked_design.h"

#include "design/compute_design.h"
#include "design/design_check.h"

namespace tavolux {

void ComputeCheckedDesign(DesignState& state, const PanelTexts& panel, DrawingSize drawing,
                          TextUnits units) {
  ComputeDesign(state, panel, drawing.width, drawing.height);
  CheckDesign(state.design, units);
}

}  // namespace tavolux
