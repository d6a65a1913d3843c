#pragma once
// The panel's five lumber boxes and the width texts beside them.  A box
// names a nominal size ("2 X 8") or "custom"; the width text is what the
// design is computed from.  Picking a size writes its width, as the panel
// does; and where a box and its width disagree (a hand-edited file, a width
// set after a pick) the width wins: the box is made to name the size of that
// width, or "custom".
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "design/panel_texts.h"

namespace tavolux {

inline constexpr std::string_view kCustomLumber = "custom";

struct LumberBox {
  std::string_view box;    // the lumber list
  std::string_view width;  // the width text it writes, inches
};

inline constexpr std::array<LumberBox, 5> kLumberBoxes = {{{"ComboBox2", "Edit13"},
                                                           {"ComboBox3", "Edit14"},
                                                           {"ComboBox4", "Edit15"},
                                                           {"ComboBox5", "Edit16"},
                                                           {"ComboBox6", "Edit17"}}};

// True for ComboBox2 ... ComboBox6.
[[nodiscard]] bool IsLumberControl(std::string_view control);

// The width text a pick of this size writes, in inches with two decimals
// ("7.25", "2.50"); empty for "custom" or any text that is no nominal size.
[[nodiscard]] std::string PickedWidthText(std::string_view size);

// The lumber box's text for a width text in inches: the nominal size of that
// width, or "custom".
[[nodiscard]] std::string LumberOfWidth(std::string_view widthText);

// One box changed to agree with its width.
struct LumberChange {
  std::string_view box;
  std::string was;
  std::string now;
};

// Makes every lumber box of a panel in inches that names a nominal size agree
// with its width text and returns what it changed.  A box that reads
// "custom", or any text that is no size, is left as it is.
std::vector<LumberChange> ReconcileLumberBoxes(PanelTexts& inchPanel);

}  // namespace tavolux
