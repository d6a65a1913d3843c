#pragma once
// The whole state of one design session: the record and the texts and flags
// beside it.  The main window owns one for the whole run; tavolux-plan owns
// its own.
//
// What a drawing may write back, and why.  Drawings read the state as last
// computed; the drawings' own scale and positions are theirs
// (drawing/drawing_state.h) and end with them.  Three writes remain, because
// later commands read them:
//   - the table layout view sets designId: the status text in force, with a
//     fresh random number for a custom design.  The plan sheet's title line
//     and the Plans window's suggested file name carry it.
//   - the table layout view sets designTitle for a custom design (side count
//     and shape name); the caller says when a preset's own title stays.
//   - the table layout view and the plan sheet set design.layoutCornerRadius
//     to the outer ring's corner radius as they drew it (the running sum of
//     the ring widths).  The side section drawn after the layout, the next
//     layout and the next sheet or printed page drawn without a new
//     ComputeDesign take their scale from it.
// Nothing else: every other drawing takes the state read-only, a side count
// above 15 is drawn as 15 without changing the design, and member labels are
// worked out where they are written, not stored.
#include <string>

#include "design/table_design.h"

namespace tavolux {

inline constexpr const char* kProductTitle = "Tavolux Patio Table Designs";

struct DesignState {
  TableDesign design;
  std::string designTitle;
  std::string designId;
  std::string memberSizeText;
  std::string productTitle;
  std::string dateText;
  bool imperialUnits = false;
};

// Sets memberSizeText to the label of a member width (feet).
void MemberSizeLabel(DesignState& state, float widthFeet);

}  // namespace tavolux
