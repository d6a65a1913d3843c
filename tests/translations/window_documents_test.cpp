// The window's documents in the window's language: the plan book exported from
// a German window is German, with the decimal comma, and the English window's
// is English.
#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QTemporaryDir>
#include <QTranslator>

#include "drawing/translated_texts.h"
#include "pdf_reading.h"
#include "platform/fake_platform.h"
#include "platform/ui_language.h"
#include "windows/main/main_window.h"

namespace tavolux {
namespace {

QString ExportedBookText(const OutputTexts* texts, const QString& path) {
  FakePlatform platform;
  platform.texts = texts;
  platform.fileAnswers = {path};
  MainWindow window(platform);
  window.findChild<QAction*>("ExportPlanBook1")->trigger();
  return testing::PdfText(path);
}

TEST(WindowDocuments, ThePlanBookSpeaksTheWindowsLanguage) {
  if (!testing::PopplerInstalled()) GTEST_SKIP() << "poppler-utils is not installed";
  QTemporaryDir folder;
  QTranslator german;
  ASSERT_TRUE(LoadTranslation(german, "de"));
  const TranslatedTexts texts(&german, "de");
  const QString shown = ExportedBookText(&texts, QDir(folder.path()).filePath("de.pdf"));
  const QString english = ExportedBookText(nullptr, QDir(folder.path()).filePath("en.pdf"));
  for (const char* word : {"Zuschnittliste", "Einkaufsliste", "Zusammenbau", "Knotenblech"}) {
    EXPECT_TRUE(shown.contains(QString::fromUtf8(word))) << word;
    EXPECT_FALSE(english.contains(QString::fromUtf8(word))) << word;
  }
  for (const char* word : {"Cut list", "Buy list", "Assembly", "Gusset plate"}) {
    EXPECT_TRUE(english.contains(word)) << word;
    EXPECT_FALSE(shown.contains(word)) << word;
  }
  EXPECT_TRUE(shown.contains("22,5°"));
  EXPECT_TRUE(english.contains("22.5°"));
}

}  // namespace
}  // namespace tavolux
