#pragma once
// The design record as text: every field, one per line, "name<TAB>value", in
// record order (inputs, derived values, texts and flags).  Reals are written in
// the shortest form that reads back to the same double.
#include <string>

#include "design/design_state.h"

namespace tavolux {

std::string DesignRecordText(const DesignState& state);
std::string ShortestReal(double v);

}  // namespace tavolux
