#pragma once
// The maker's texts shown in more than one place: the web address written on
// the plan sheet's footer and opened from the About box, and the note on
// assembly of the Help menu that the plan book's assembly pages begin with.
namespace tavolux {

inline constexpr const char* kWebAddress = "https://www.tavolux.example";

inline constexpr const char* kAssemblyNoteText =
    "Always gusset the support frames first, then bolt the legs in place. Finally, you will "
    "have to either nail or screw the components around each bolt connection to permanently "
    "secure the frame.";

}  // namespace tavolux
