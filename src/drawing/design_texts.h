#pragma once
// The design's quantities as the drawings write them: lengths in the
// design's display units and member widths by their lumber label.  Both read
// the design and write nothing back.
#include <string>

#include "design/design_state.h"

namespace tavolux {

// A length of a value in feet, taken in single precision, in the state's
// units ("1'- 5 1/2\"" or "445 mm ").
std::string LengthText(const DesignState& state, double feet);

// The label of a member width in feet: its nominal name ("2 X 4") when the
// width and the three thicknesses are standard, otherwise the width as a
// length.
std::string MemberSizeText(const DesignState& state, double widthFeet);

}  // namespace tavolux
