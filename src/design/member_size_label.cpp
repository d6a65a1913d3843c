#include "design/design_state.h"
#include "measures/lumber.h"

namespace tavolux {

void MemberSizeLabel(DesignState& state, float widthFeet) {
  const TableDesign& d = state.design;
  state.memberSizeText = MemberSizeLabelText(widthFeet, d.tableDeckThickness, d.seatDeckThickness,
                                             d.supportThickness, state.imperialUnits);
}

}  // namespace tavolux
