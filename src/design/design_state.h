#pragma once
// The whole state of one design session: the record, the texts and flags
// beside it, and the drawing state the views and plan sheets share.  The main
// window owns one for the whole run; tavolux-plan owns its own.
#include <string>

#include "design/table_design.h"

namespace tavolux {

// Shared by every drawing; a drawing sets each value before it reads it.
struct DrawingState {
  double drawScale = 0;    // pixels per foot
  double cursorX = 0;      // left reference x of the drawing in progress
  double cursorY = 0;      // current reference y, advanced row by row
  double stripHeight = 0;  // row height of the board and gusset details
  double ringRadius = 0;   // corner radius of the outline being drawn
};

// Row positions the plan sheet drawings remember between their parts.
struct PlanRowMemory {
  double membersTopY = 0;         // screen sheet
  double printedMembersTopY = 0;  // printed sheet
};

inline constexpr const char* kProductTitle = "Tavolux Patio Table Designs";

struct DesignState {
  TableDesign design;
  DrawingState drawing;
  PlanRowMemory planRows;
  std::string designTitle;
  std::string designId;
  std::string memberSizeText;
  std::string productTitle;
  std::string dateText;
  bool presetRunning = false;
  bool imperialUnits = false;
};

// Sets memberSizeText to the label of a member width (feet).
void MemberSizeLabel(DesignState& state, float widthFeet);

}  // namespace tavolux
