#pragma once
// The one way every entry point (the window's commands, the Plans window,
// tavolux-plan's outputs, batch lines, design files) turns the panel's texts
// into a design it may draw or list: the design computed for a drawing of
// the given size, then checked.  A text that does not convert, an arithmetic
// failure or a design that could not be built raises DesignError with the
// message the user sees; the record then holds what the computation left in
// it (every field, when only the check refused it).
#include "design/design_state.h"
#include "design/panel_texts.h"
#include "design/panel_units.h"

namespace tavolux {

// The size of the drawing a design is computed for: the main window's client
// area, in pixels.
struct DrawingSize {
  int width = 0;
  int height = 0;
};

// `units`: the units the panel's lengths were typed in (the texts are in
// inches, InchPanel), which a refusal's message uses.
void ComputeCheckedDesign(DesignState& state, const PanelTexts& panel, DrawingSize drawing,
                          TextUnits units = TextUnits::inches);

}  // namespace tavolux
