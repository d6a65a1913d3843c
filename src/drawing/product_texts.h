#pragma once
// The maker's texts shown in more than one place: the web address written on
// the plan sheet's footer and opened from the About box, and the note on
// assembly of the Help menu that the plan book's assembly pages begin with, and
// the General Notes and Suggested Materials notes of the Help menu, whose
// advice on wood and hardware the plan book repeats.
namespace tavolux {

inline constexpr const char* kWebAddress = "https://www.tavolux.example";

inline constexpr const char* kAssemblyNoteText =
    "Always gusset the support frames first, then bolt the legs in place. Finally, you will "
    "have to either nail or screw the components around each bolt connection to permanently "
    "secure the frame.";

// Paragraphs are parted by a line feed and a carriage return.
inline constexpr const char* kGeneralNotesText =
    "All designs are limited to a maximum of two angles. One angle for the decking and the "
    "other angle is for all other cuts.\n\r"
    "The Help screen illustrates how to check the angle cuts.\n\r"
    "Good quality tables are generally made using red cedar lumber which tends to resist wood "
    "rot and twisting.";

// The Suggested Materials note: the text before the gusset plywood's
// thickness and the text after it.
inline constexpr const char* kSuggestedMaterialsText =
    "Suggested Materials:   Dry seasoned red cedar lumber species which resists warping and "
    "will last for a long time, ";
inline constexpr const char* kSuggestedMaterialsTextAfterLength =
    " spruce or fir plywood for the gussets and rust resistant bolts, acorn nuts and flat "
    "washers, screws and nails (galvanized or plated).";

}  // namespace tavolux
