#include "drawing/design_texts.h"

#include "measures/convert.h"
#include "measures/lumber.h"

namespace tavolux {

std::string LengthText(const DesignState& state, double feet) {
  return FormatLength(static_cast<float>(feet), state.imperialUnits);
}

std::string MemberSizeText(const DesignState& state, double widthFeet) {
  const TableDesign& d = state.design;
  return MemberSizeLabelText(static_cast<float>(widthFeet), d.tableDeckThickness,
                             d.seatDeckThickness, d.supportThickness, state.imperialUnits);
}

}  // namespace tavolux
