// Sheet quantities, member and length texts, and the row memory of each style.
#include "measures/convert.h"
#include "plans/plan_parts.h"
#include "drawing/drawing_number.h"

namespace tavolux::plans {

SheetMetrics MetricsOf(int width, int height, SheetStyle style) {
  SheetMetrics m;
  m.W = width;
  m.H = height;
  m.L = height / (style == SheetStyle::printed ? 60 : 62);
  m.M = Truncated(0.03 * width);
  m.T = Truncated(0.1 * width);
  m.Wu = Truncated(0.9 * width);
  return m;
}

std::string MemberSize(DesignState& state, double widthFeet) {
  MemberSizeLabel(state, static_cast<float>(widthFeet));
  return state.memberSizeText;
}

std::string Length(const DesignState& state, double feet) {
  return FormatLength(static_cast<float>(feet), state.imperialUnits);
}

double& MembersTopY(DesignState& state, SheetStyle style) {
  return style == SheetStyle::printed ? state.planRows.printedMembersTopY
                                      : state.planRows.membersTopY;
}

}  // namespace tavolux::plans
