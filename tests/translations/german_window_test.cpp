// The main window in German, as a German user sees it: every menu, menu item,
// panel caption, button and the status text differs from the English window's
// (the few words German shares with English excepted), and the design behind
// the window is the same.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QTranslator>
#include <map>
#include <set>
#include <string>

#include "platform/fake_platform.h"
#include "platform/ui_language.h"
#include "windows/main/main_window.h"
#include "windows/main/panel_rows.h"
#include "windows/main/qt_text.h"

namespace tavolux {
namespace {

// Object name -> the text it shows: the menus' titles, the items' captions,
// the panel's captions and buttons (not the echoes, which show lengths) and
// the status bar's panels.
std::map<QString, QString> ShownTexts(const MainWindow& window) {
  std::map<QString, QString> texts;
  for (const QMenu* menu : window.findChildren<QMenu*>())
    if (!menu->objectName().isEmpty()) texts[menu->objectName()] = menu->title();
  for (const QAction* action : window.findChildren<QAction*>())
    if (!action->objectName().isEmpty() && !action->isSeparator())
      texts[action->objectName()] = action->text();
  std::set<QString> echoes;
  for (const PanelRow& row : kPanelRows) echoes.insert(QtText(row.echo.name));
  for (const QLabel* label : window.findChildren<QLabel*>())
    if (!label->objectName().isEmpty() && !echoes.contains(label->objectName()))
      texts[label->objectName()] = label->text();
  for (const QAbstractButton* button : window.findChildren<QAbstractButton*>())
    if (!button->objectName().isEmpty()) texts[button->objectName()] = button->text();
  return texts;
}

bool HasLetters(const QString& text) {
  for (const QChar c : text)
    if (c.isLetter()) return true;
  return false;
}

TEST(GermanWindow, NoEnglishIsLeftInTheMenusThePanelAndTheStatusBar) {
  FakePlatform platform;
  std::map<QString, QString> english;
  {
    const MainWindow window(platform);
    english = ShownTexts(window);
  }
  QTranslator german;
  ASSERT_TRUE(LoadTranslation(german, "de"));
  ASSERT_TRUE(QCoreApplication::installTranslator(&german));
  std::map<QString, QString> shown;
  std::string status;
  {
    const MainWindow window(platform);
    shown = ShownTexts(window);
    status = window.StatusText();
  }
  QCoreApplication::removeTranslator(&german);
  // Words German writes as English does, and the names of sizes and units.
  const std::set<QString> shared = {"&Details", "mm", "Material"};
  ASSERT_EQ(shown.size(), english.size());
  int compared = 0;
  for (const auto& [name, text] : english) {
    if (!HasLetters(text) || text.contains(QLatin1String(" X ")) || shared.contains(text)) continue;
    // The version line of the status bar is the program's name and version.
    if (text.contains(QLatin1String("Version"))) continue;
    ++compared;
    EXPECT_NE(shown.at(name), text) << name.toStdString() << ": \"" << text.toStdString() << "\"";
  }
  EXPECT_GT(compared, 60);
  // The status text the design keeps stays English.
  EXPECT_EQ(status, "Tavolux Patio Table Designs");
}

}  // namespace
}  // namespace tavolux

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
