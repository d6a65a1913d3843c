#pragma once
// The design panel's texts as tavolux-plan's --set names them: each captured
// control and each lumber box with the row it belongs to and the unit its
// text is in.  The rows and units are marked for translation (--help in the
// user's language).
#include <array>
#include <string_view>

#include "measures/output_texts.h"

namespace tavolux {

struct PlanControl {
  std::string_view name;  // the control's object name, as --set takes it
  std::string_view row;   // the panel row
  std::string_view unit;  // what its text counts
};

// What a lumber box holds: picking a size writes its width into the row's
// width text, as the panel does; a width that is no size's makes it "custom".
inline constexpr std::string_view kLumberUnit = QT_TRANSLATE_NOOP(
    "PlanUsage", "a nominal size \"2 X 2\" to \"2 X 12\" (sets the row's width) or \"custom\"");

inline constexpr std::array<PlanControl, 28> kPlanControls = {{
    {"ComboBox1", QT_TRANSLATE_NOOP("PlanUsage", "number of sides"),
     QT_TRANSLATE_NOOP("PlanUsage", "a count, 3 to 15")},
    {"Edit1", QT_TRANSLATE_NOOP("PlanUsage", "table centre hole"),
     QT_TRANSLATE_NOOP("PlanUsage", "inches")},
    {"Edit2", QT_TRANSLATE_NOOP("PlanUsage", "table centre hole"),
     QT_TRANSLATE_NOOP("PlanUsage", "sixteenths of an inch")},
    {"Edit3", QT_TRANSLATE_NOOP("PlanUsage", "table height"),
     QT_TRANSLATE_NOOP("PlanUsage", "feet")},
    {"Edit4", QT_TRANSLATE_NOOP("PlanUsage", "table height"),
     QT_TRANSLATE_NOOP("PlanUsage", "inches")},
    {"Edit5", QT_TRANSLATE_NOOP("PlanUsage", "table height"),
     QT_TRANSLATE_NOOP("PlanUsage", "sixteenths of an inch")},
    {"Edit6", QT_TRANSLATE_NOOP("PlanUsage", "seat height"),
     QT_TRANSLATE_NOOP("PlanUsage", "feet")},
    {"Edit7", QT_TRANSLATE_NOOP("PlanUsage", "seat height"),
     QT_TRANSLATE_NOOP("PlanUsage", "inches")},
    {"Edit8", QT_TRANSLATE_NOOP("PlanUsage", "seat height"),
     QT_TRANSLATE_NOOP("PlanUsage", "sixteenths of an inch")},
    {"Edit9", QT_TRANSLATE_NOOP("PlanUsage", "seat to table"),
     QT_TRANSLATE_NOOP("PlanUsage", "inches")},
    {"Edit10", QT_TRANSLATE_NOOP("PlanUsage", "seat to table"),
     QT_TRANSLATE_NOOP("PlanUsage", "sixteenths of an inch")},
    {"Edit11", QT_TRANSLATE_NOOP("PlanUsage", "deck gap openings"),
     QT_TRANSLATE_NOOP("PlanUsage", "inches")},
    {"Edit12", QT_TRANSLATE_NOOP("PlanUsage", "deck gap openings"),
     QT_TRANSLATE_NOOP("PlanUsage", "sixteenths of an inch")},
    {"Edit13", QT_TRANSLATE_NOOP("PlanUsage", "table supports width"),
     QT_TRANSLATE_NOOP("PlanUsage", "inches")},
    {"Edit14", QT_TRANSLATE_NOOP("PlanUsage", "seat supports width"),
     QT_TRANSLATE_NOOP("PlanUsage", "inches")},
    {"Edit15", QT_TRANSLATE_NOOP("PlanUsage", "legs width"),
     QT_TRANSLATE_NOOP("PlanUsage", "inches")},
    {"Edit16", QT_TRANSLATE_NOOP("PlanUsage", "table decking width"),
     QT_TRANSLATE_NOOP("PlanUsage", "inches")},
    {"Edit17", QT_TRANSLATE_NOOP("PlanUsage", "seat decking width"),
     QT_TRANSLATE_NOOP("PlanUsage", "inches")},
    {"Edit18", QT_TRANSLATE_NOOP("PlanUsage", "table deck thickness"),
     QT_TRANSLATE_NOOP("PlanUsage", "inches")},
    {"Edit19", QT_TRANSLATE_NOOP("PlanUsage", "seat deck thickness"),
     QT_TRANSLATE_NOOP("PlanUsage", "inches")},
    {"Edit20", QT_TRANSLATE_NOOP("PlanUsage", "support thickness"),
     QT_TRANSLATE_NOOP("PlanUsage", "inches")},
    {"ComboBox7", QT_TRANSLATE_NOOP("PlanUsage", "table decking amount"),
     QT_TRANSLATE_NOOP("PlanUsage", "boards a side, a count")},
    {"ComboBox8", QT_TRANSLATE_NOOP("PlanUsage", "seat decking amount"),
     QT_TRANSLATE_NOOP("PlanUsage", "boards a side, a count")},
    {"ComboBox2", QT_TRANSLATE_NOOP("PlanUsage", "table supports lumber"), kLumberUnit},
    {"ComboBox3", QT_TRANSLATE_NOOP("PlanUsage", "seat supports lumber"), kLumberUnit},
    {"ComboBox4", QT_TRANSLATE_NOOP("PlanUsage", "legs lumber"), kLumberUnit},
    {"ComboBox5", QT_TRANSLATE_NOOP("PlanUsage", "table decking lumber"), kLumberUnit},
    {"ComboBox6", QT_TRANSLATE_NOOP("PlanUsage", "seat decking lumber"), kLumberUnit},
}};

}  // namespace tavolux
