// Every text the main window leaves in its status bar (a view's, a preset's,
// a help note's, the custom design's) has its translation in every shipped
// language; the design keeps the English text whatever is shown.
#include <gtest/gtest.h>

#include <QTranslator>
#include <string>
#include <vector>

#include "design/presets.h"
#include "platform/ui_language.h"
#include "windows/main/help_notes.h"
#include "windows/main/menu_table.h"

namespace tavolux {
namespace {

std::vector<std::string> StatusTexts() {
  std::vector<std::string> texts{std::string(kCustomDesignStatus)};
  for (const MenuRow& row : kMainMenu)
    if (!row.statusText.empty()) texts.emplace_back(row.statusText);
  for (const PresetDesign& preset : kPresetDesigns) texts.emplace_back(preset.statusText);
  for (const HelpNote& note : kHelpNotes)
    if (note.setsStatusText) texts.emplace_back(note.caption);
  return texts;
}

TEST(StatusTexts, EveryStatusTextIsTranslated) {
  for (const QString& language : ShippedLanguages()) {
    QTranslator translator;
    ASSERT_TRUE(LoadTranslation(translator, language));
    for (const std::string& text : StatusTexts()) {
      const QString shown = translator.translate("Status", text.c_str());
      EXPECT_FALSE(shown.isEmpty()) << language.toStdString() << ": \"" << text << "\"";
      EXPECT_FALSE(shown.contains('&')) << language.toStdString() << ": \"" << text << "\"";
    }
  }
}

}  // namespace
}  // namespace tavolux
