#pragma once
// The design panel's texts as tavolux-plan's --set names them: each captured
// control and each lumber box with the row it belongs to and the unit its
// text is in.
#include <array>
#include <string_view>

namespace tavolux {

struct PlanControl {
  std::string_view name;  // the control's object name, as --set takes it
  std::string_view row;   // the panel row
  std::string_view unit;  // what its text counts
};

// What a lumber box holds: picking a size writes its width into the row's
// width text, as the panel does; a width that is no size's makes it "custom".
inline constexpr std::string_view kLumberUnit =
    "a nominal size \"2 X 2\" to \"2 X 12\" (sets the row's width) or \"custom\"";

inline constexpr std::array<PlanControl, 28> kPlanControls = {{
    {"ComboBox1", "number of sides", "a count, 3 to 15"},
    {"Edit1", "table centre hole", "inches"},
    {"Edit2", "table centre hole", "sixteenths of an inch"},
    {"Edit3", "table height", "feet"},
    {"Edit4", "table height", "inches"},
    {"Edit5", "table height", "sixteenths of an inch"},
    {"Edit6", "seat height", "feet"},
    {"Edit7", "seat height", "inches"},
    {"Edit8", "seat height", "sixteenths of an inch"},
    {"Edit9", "seat to table", "inches"},
    {"Edit10", "seat to table", "sixteenths of an inch"},
    {"Edit11", "deck gap openings", "inches"},
    {"Edit12", "deck gap openings", "sixteenths of an inch"},
    {"Edit13", "table supports width", "inches"},
    {"Edit14", "seat supports width", "inches"},
    {"Edit15", "legs width", "inches"},
    {"Edit16", "table decking width", "inches"},
    {"Edit17", "seat decking width", "inches"},
    {"Edit18", "table deck thickness", "inches"},
    {"Edit19", "seat deck thickness", "inches"},
    {"Edit20", "support thickness", "inches"},
    {"ComboBox7", "table decking amount", "boards a side, a count"},
    {"ComboBox8", "seat decking amount", "boards a side, a count"},
    {"ComboBox2", "table supports lumber", kLumberUnit},
    {"ComboBox3", "seat supports lumber", kLumberUnit},
    {"ComboBox4", "legs lumber", kLumberUnit},
    {"ComboBox5", "table decking lumber", kLumberUnit},
    {"ComboBox6", "seat decking lumber", kLumberUnit},
}};

}  // namespace tavolux
