#include "windows/main/help_notes.h"

#include <QCoreApplication>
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

QString HelpNoteParagraphs(std::string_view text) {
  const QStringList paragraphs = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()))
                                     .split(QLatin1String(kHelpNoteParagraphBreak));
  QStringList shown;
  for (const QString& paragraph : paragraphs)
    shown << QCoreApplication::translate(kHelpNotesContext, paragraph.toUtf8().constData());
  return shown.join(QLatin1String(kHelpNoteParagraphBreak));
}

QString HelpNoteText(const HelpNote& note, bool imperialUnits) {
  QString text = HelpNoteParagraphs(note.text);
  if (!note.textAfterLength.empty())
    text += QString::fromStdString(FormatInches(kGussetPlywoodFeet, imperialUnits)) +
            HelpNoteParagraphs(note.textAfterLength);
  return text;
}

}  // namespace tavolux
