#pragma once
// The nine help notes of the Help menu: their menu items, captions and texts.
#include <QString>
#include <array>
#include <string>
#include <string_view>

#include "drawing/product_texts.h"

namespace tavolux {

struct HelpNote {
  std::string_view menuItem;         // object name of the menu item
  std::string_view caption;          // menu caption; also the status text it leaves
  bool setsStatusText;               // General Notes alone leaves the status text as it is
  std::string_view text;             // paragraphs are parted by a line feed and a carriage return
  std::string_view textAfterLength;  // Suggested Materials: the text after the plywood thickness
};

inline constexpr std::array<HelpNote, 9> kHelpNotes = {{
    {"GeneralNotes1", "&General Notes", false, kGeneralNotesText, ""},
    {"Angles1", "Note on Angles", true,
     "This program design uses only two angles. One angle is for the leg and support framing "
     "components while the other angle is for the seat and table decking components.",
     ""},
    {"DesignersnoteonAssembly1", "Note on Assembly", true, kAssemblyNoteText, ""},
    {"NoteonAccuracy1", "Note on Accuracy", true,
     "It may take a little more time but accuracy of all cut and drilled components is "
     "essential to ensure the best and quickest table assembly.",
     ""},
    {"NoteonGussetPlates1", "Note on Gusset Plates", true,
     "For a compass, use a wood member with a nail for the centre point. Draw a circle to the "
     "gusset outer radius. Draw the point to point lines around the circle. Draw staight lines "
     "to the centre point. Place the gusset radius set holes on these lines.",
     ""},
    {"NoteonJigs1", "Note on Jigs", true,
     "No Jigs are required. Drill the holes precisely as shown on the plans and bolt the "
     "components together.",
     ""},
    {"StrangeLookingDesigns1", "Strange Looking Designs?", true,
     "This program has very few limits on design procedures. If necessary, it will loop through "
     "various functions attempting to satisfy the users input request. If the design does not "
     "work out, please redesign and try again.",
     ""},
    {"Whatarethedesignlimitations1", "What are the Design Limitations?", true,
     "Program limitations are 3 to 15 sides limiting the design to two angles. Even if the "
     "users input request exceeds the programs limitations, it will always try to design the "
     "table and may return a messy drawing. Go back to the design panel and try again.",
     ""},
    {"SuggestedMaterials1", "Suggested Materials", true, kSuggestedMaterialsText,
     kSuggestedMaterialsTextAfterLength},
}};

const HelpNote& FindHelpNote(std::string_view menuItem);

// The translations' context of the notes' paragraphs, and what parts them.
inline constexpr const char* kHelpNotesContext = "HelpNotes";
inline constexpr const char* kHelpNoteParagraphBreak = "\n\r";

// `text` in the window's language, one paragraph at a time (a paragraph
// without a translation is shown as it is).
QString HelpNoteParagraphs(std::string_view text);

// The note's text in the window's language; the Suggested Materials note
// writes the plywood thickness in the chosen units.
QString HelpNoteText(const HelpNote& note, bool imperialUnits);

}  // namespace tavolux
