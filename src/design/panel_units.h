#pragma once
// The units of the panel's length texts.  In inches (the panel as it always
// was) each length row is feet, inches and sixteenths of an inch, and the
// widths and thicknesses are inches.  In millimetres each length row is one
// text in the row's first control (Edit3 is the whole table height; Edit4
// and Edit5 are not used and kept empty), and the widths and thicknesses
// (Edit13 to Edit20) are millimetres.  A design is always computed from the
// texts in inches: InchPanel gives them.
#include <array>
#include <string_view>

#include "design/panel_texts.h"

namespace tavolux {

enum class TextUnits { inches, millimetres };

// A length row: its controls in the imperial panel, feet first where it has
// them (else `feet` is empty).
struct LengthRowControls {
  std::string_view feet;
  std::string_view inches;
  std::string_view sixteenths;
};

inline constexpr std::array<LengthRowControls, 5> kLengthRows = {{
    {"", "Edit1", "Edit2"},       // table centre hole
    {"Edit3", "Edit4", "Edit5"},  // table height
    {"Edit6", "Edit7", "Edit8"},  // seat height
    {"", "Edit9", "Edit10"},      // seat to table
    {"", "Edit11", "Edit12"},     // deck gap openings
}};

// The member widths and thicknesses: one text each, inches or millimetres.
inline constexpr std::array<std::string_view, 8> kSizeControls = {
    "Edit13", "Edit14", "Edit15", "Edit16", "Edit17", "Edit18", "Edit19", "Edit20"};

// The control holding a length row's millimetres: its first.
[[nodiscard]] constexpr std::string_view MillimetreControl(const LengthRowControls& row) {
  return row.feet.empty() ? row.inches : row.feet;
}

// True for the controls a panel in millimetres does not use (Edit2, Edit4,
// Edit5, Edit7, Edit8, Edit10, Edit12).
[[nodiscard]] bool IsUnusedInMillimetres(std::string_view control);

// The panel with its lengths in millimetres, exactly where decimals allow
// (every length typed in inches is a finite decimal of millimetres).  Every
// other text (side count, lumber boxes, board counts) is kept.
[[nodiscard]] PanelTexts MillimetrePanel(const PanelTexts& inches);

// The panel of millimetre texts in inches: each row split into whole feet,
// whole inches and sixteenths (with decimals where the millimetres are no
// whole sixteenth).  A panel in inches made by MillimetrePanel comes back
// with the same lengths: its texts where they were whole feet below any
// inches, whole inches below a foot and sixteenths below an inch.
[[nodiscard]] PanelTexts InchPanel(const PanelTexts& millimetres);

// The panel in inches after it was switched to millimetres and maybe edited
// there: `before` is the panel in inches as it was switched, `shown` its
// MillimetrePanel, `now` the millimetre texts as they are.  A row or size
// whose millimetre text is still as shown keeps its texts of `before`
// exactly (so switching to millimetres and back never changes a design, even
// one typed as 5.5 inches and 3 sixteenths); an edited one is converted.
[[nodiscard]] PanelTexts InchPanelKeeping(const PanelTexts& before, const PanelTexts& shown,
                                          const PanelTexts& now);

// The panel's texts in inches, whichever units they are in.
[[nodiscard]] PanelTexts InchPanel(const PanelTexts& texts, TextUnits units);

}  // namespace tavolux
