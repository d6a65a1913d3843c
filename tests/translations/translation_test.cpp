// The window's languages: which one the options and the locale choose, and
// that every menu caption has its translation in every shipped language, with
// access keys that do not clash.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QTranslator>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "windows/main/qt_text.h"

#include "platform/fake_platform.h"
#include "platform/ui_language.h"
#include "windows/main/main_window.h"
#include "windows/main/menu_table.h"
#include "windows/main/metric_tool_tips.h"
#include "windows/main/panel_rows.h"
#include "windows/main/tool_tips.h"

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

TEST(UiLanguage, AnUnshippedLanguageAskedForIsSaid) {
  struct Case {
    QString option, chosen, notice;
  } const cases[] = {
      {"xx", "en", "no translation for \"xx\"; using English"},
      {"it_IT", "es", "no translation for \"it_IT\"; using Spanish"},
      {"", "en", ""},
      {"en_GB", "en", ""},
      {"de_AT", "de", ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(UnshippedLanguageNotice(c.option, c.chosen), c.notice) << c.option.toStdString();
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

// Within one menu (and on the menu bar) no two captions underline the same
// letter, in English and in every language: a shared letter only moves the
// highlight between them, and Alt+letter opens neither.
TEST(UiLanguage, EveryMenusAccessKeysAreDistinct) {
  QStringList languages = ShippedLanguages();
  languages.prepend("en");
  for (const QString& language : languages) {
    QTranslator translator;
    const bool translated = LoadTranslation(translator, language);
    std::map<std::pair<std::string_view, QChar>, QString> taken;
    for (const MenuRow& row : kMainMenu) {
      if (row.kind == MenuRowKind::separator || row.caption.empty()) continue;
      const std::string caption(row.caption);
      const QString shown = translated ? translator.translate("Menu", caption.c_str())
                                       : QString::fromStdString(caption);
      const qsizetype amp = shown.indexOf('&');
      if (amp < 0 || amp + 1 >= shown.size()) continue;
      const auto [it, fresh] = taken.try_emplace({row.menu, shown[amp + 1].toLower()}, shown);
      EXPECT_TRUE(fresh) << language.toStdString() << ": \"" << shown.toStdString() << "\" and \""
                         << it->second.toStdString() << "\" in menu \"" << row.menu << "\"";
    }
  }
}

// Qt's own texts (the standard buttons of the message boxes, the file
// dialogs) come from Qt's translations, which scripts/setup installs.
TEST(UiLanguage, QtsOwnTextsFollowTheLanguage) {
  const std::map<QString, QString> cancel = {
      {"de", "Abbrechen"}, {"fr", "Annuler"}, {"es", "Cancelar"}};
  for (const QString& language : ShippedLanguages()) {
    QTranslator translator;
    ASSERT_TRUE(LoadQtTranslation(translator, language)) << language.toStdString();
    EXPECT_EQ(translator.translate("QPlatformTheme", "Cancel"), cancel.at(language));
  }
  QTranslator english;
  EXPECT_FALSE(LoadQtTranslation(english, "en"));
}

TEST(UiLanguage, EveryToolTipIsTranslated) {
  std::vector<std::string_view> tips;
  for (const RowToolTip& row : kPanelToolTips) tips.push_back(row.tip);
  for (const ToolTip& item : kMenuToolTips) tips.push_back(item.tip);
  for (const QString& language : ShippedLanguages()) {
    QTranslator translator;
    ASSERT_TRUE(LoadTranslation(translator, language));
    for (const std::string_view tip : tips)
      EXPECT_FALSE(translator.translate("ToolTips", std::string(tip).c_str()).isEmpty())
          << language.toStdString() << ": \"" << tip << "\"";
    for (const ToolTip& row : kMetricPanelToolTips)
      EXPECT_FALSE(translator.translate("MetricToolTips", std::string(row.tip).c_str()).isEmpty())
          << language.toStdString() << ": \"" << row.tip << "\"";
  }
}

TEST(UiLanguage, EveryPanelCaptionIsTranslated) {
  FakePlatform platform;
  MainWindow window(platform);
  QWidget* panel = window.findChild<QWidget*>("Panel2");
  ASSERT_NE(panel, nullptr);
  // The captions and buttons as the English panel shows them; the echoes
  // show lengths, not captions.
  std::vector<QString> captions;
  for (const QLabel* label : panel->findChildren<QLabel*>()) {
    bool echo = false;
    for (const PanelRow& row : kPanelRows)
      echo = echo || label->objectName() == QtText(row.echo.name);
    if (!echo && !label->text().isEmpty()) captions.push_back(label->text());
  }
  for (const QAbstractButton* button : panel->findChildren<QAbstractButton*>())
    if (!button->text().isEmpty()) captions.push_back(button->text());
  EXPECT_GT(captions.size(), 20u);
  for (const QString& language : ShippedLanguages()) {
    QTranslator translator;
    ASSERT_TRUE(LoadTranslation(translator, language));
    // The wood list's caption is kept in a context of its own, "Wood".
    for (const QString& caption : captions)
      EXPECT_FALSE(translator.translate("Panel", caption.toUtf8().constData()).isEmpty() &&
                   translator.translate("Wood", caption.toUtf8().constData()).isEmpty())
          << language.toStdString() << ": \"" << caption.toStdString() << "\"";
  }
}

}  // namespace
}  // namespace tavolux

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
