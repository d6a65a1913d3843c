#pragma once
// The eight ready designs of the Pre-Settings menu and the panel's default
// texts.
#include <array>
#include <string_view>
#include <utility>
#include <vector>

#include "design/panel_texts.h"

namespace tavolux {

struct PresetDesign {
  std::string_view menuItem;    // object name of its menu item
  std::string_view caption;     // menu caption, blanks included
  std::string_view statusText;  // status panel text while it is shown
  std::string_view title;       // designTitle
  int sides;
  bool adult;
};

inline constexpr std::array<PresetDesign, 8> kPresetDesigns = {{
    {"N5SidePentagonAdultTable1", "5   Side Pentagon Adult Table", "Pentagon Adult Table",
     "5 Side Pentagon Adult Table", 5, true},
    {"N6SideHexagonAdultTable1", "6  Side Hexagon Adult Table", "Hexagon Adult Table",
     "6 Side Hexagon Adult Table", 6, true},
    {"N7SideHeptagonAdultTable1", "7  Side Heptagon Adult Table", "Heptagon Adult Table",
     "7 Side Heptagon Adult Table", 7, true},
    {"N8SideOctagonAdultTable1", "8  Side Octagon Adult Table", "Octagon Adult Table",
     "8 Side Octagon Adult Table", 8, true},
    {"N1", "5  Side Pentagon Childrens Table", "Pentagon Childrens Table",
     "5 Side Pentagon Childrens Table", 5, false},
    {"N6SideHexagonChildrensTable1", "6  Side Hexagon Childrens Table", "Hexagon Childrens Table",
     "6 Side Hexagon Childrens Table", 6, false},
    {"N7SideHeptagonChildrensTable1", "7  Side Heptagon Childrens Table",
     "Heptagon Childrens Table", "7 Side Heptagon Childrens Table", 7, false},
    {"N8SideOctagonChildrensTable1", "8  Side Octagon Childrens Table", "Octagon Childrens Table",
     "8 Side Octagon Childrens Table", 8, false},
}};

// The octagon adult table: checked at start, run by the first Design press.
inline constexpr const PresetDesign& kOctagonAdultPreset = kPresetDesigns[3];

inline constexpr std::string_view kCustomDesignStatus = "Custom Design Patio Table";

using ControlText = std::pair<std::string_view, std::string_view>;

// The 28 box texts a preset writes, in the order it writes them.
std::vector<ControlText> PresetPanelTexts(const PresetDesign& preset);
// The design panel's texts when the program starts.
std::vector<ControlText> DefaultPanelTexts();

// A preset by its title or its status text; nullptr when none matches.
const PresetDesign* FindPreset(std::string_view titleOrStatus);

// Applies box texts in order.
void ApplyTexts(PanelTexts& panel, const std::vector<ControlText>& texts);

}  // namespace tavolux
