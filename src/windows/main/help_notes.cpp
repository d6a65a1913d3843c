#include "windows/main/help_notes.h"

#include <stdexcept>

#include "measures/convert.h"

namespace tavolux {

namespace {

// Half an inch: the plywood of the gussets.
constexpr float kGussetPlywoodFeet = 1.0f / 24.0f;

}  // namespace

const HelpNote& FindHelpNote(std::string_view menuItem) {
  for (const HelpNote& note : kHelpNotes)
    if (note.menuItem == menuItem) return note;
  throw std::logic_error("no help note " + std::string(menuItem));
}

std::string HelpNoteText(const HelpNote& note, bool imperialUnits) {
  std::string text(note.text);
  if (!note.textAfterLength.empty())
    text += FormatInches(kGussetPlywoodFeet, imperialUnits) + std::string(note.textAfterLength);
  return text;
}

}  // namespace tavolux
