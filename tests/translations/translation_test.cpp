// The window's languages: which one the options and the locale choose, and
// that every menu caption has its translation in every shipped language.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTranslator>
#include <map>
#include <string>

#include "platform/ui_language.h"
#include "windows/main/menu_table.h"

namespace tavolux {
namespace {

QString Chosen(const QString& option, const std::map<std::string, QString>& variables) {
  return ChosenLanguage(WantedLanguages(option, [&variables](const char* name) {
    const auto it = variables.find(name);
    return it == variables.end() ? QString() : it->second;
  }));
}

TEST(UiLanguage, TheOptionThenTheLocaleChoose) {
  struct Case {
    QString option;
    std::map<std::string, QString> variables;
    QString language;
  } const cases[] = {
      {"", {}, "en"},
      {"", {{"LANG", "de_DE.UTF-8"}}, "de"},
      {"", {{"LANG", "fr_CA.UTF-8"}}, "fr"},
      {"", {{"LC_MESSAGES", "es_ES@euro"}, {"LANG", "de_DE.UTF-8"}}, "es"},
      {"", {{"LC_ALL", "de_AT.UTF-8"}, {"LC_MESSAGES", "fr_FR.UTF-8"}}, "de"},
      {"", {{"LANGUAGE", "fr:de"}, {"LANG", "de_DE.UTF-8"}}, "fr"},
      {"", {{"LANGUAGE", "it:es"}, {"LANG", "en_GB.UTF-8"}}, "es"},
      {"", {{"LANGUAGE", "en:de"}, {"LANG", "de_DE.UTF-8"}}, "en"},
      // LANGUAGE is not read under the C locale, as gettext does not.
      {"", {{"LANGUAGE", "de"}, {"LANG", "C"}}, "en"},
      {"", {{"LANGUAGE", "de"}}, "en"},
      {"", {{"LANG", "it_IT.UTF-8"}}, "en"},
      {"de", {{"LANG", "fr_FR.UTF-8"}}, "de"},
      {"es_MX", {}, "es"},
      {"en", {{"LANG", "de_DE.UTF-8"}}, "en"},
      {"it", {{"LANG", "de_DE.UTF-8"}}, "de"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.option.toStdString() + " " + std::to_string(c.variables.size()));
    EXPECT_EQ(Chosen(c.option, c.variables), c.language);
  }
}

TEST(UiLanguage, EveryMenuCaptionIsTranslated) {
  for (const QString& language : ShippedLanguages()) {
    QTranslator translator;
    ASSERT_TRUE(LoadTranslation(translator, language)) << language.toStdString();
    for (const MenuRow& row : kMainMenu) {
      if (row.kind == MenuRowKind::separator || row.caption.empty()) continue;
      const std::string caption(row.caption);
      EXPECT_FALSE(translator.translate("Menu", caption.c_str()).isEmpty())
          << language.toStdString() << ": \"" << caption << "\" (" << row.name << ")";
    }
  }
  QTranslator english;
  EXPECT_FALSE(LoadTranslation(english, "en"));
}

}  // namespace
}  // namespace tavolux
