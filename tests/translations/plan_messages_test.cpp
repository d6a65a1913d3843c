// tavolux-plan's messages in a shipped language and, without a translator,
// in English as before; the placeholders take their arguments in one pass.
#include <gtest/gtest.h>

#include <QTranslator>
#include <string>
#include <vector>

#include <QTemporaryDir>
#include <fstream>
#include <sstream>

#include "cli/design_file_options.h"
#include "cli/plan_batch.h"
#include "cli/plan_messages.h"
#include "cli/plan_options.h"
#include "drawing/translated_texts.h"
#include "files/design_file.h"
#include "materials/stock_catalogue.h"
#include "platform/ui_language.h"

namespace tavolux {
namespace {

std::string ParseProblem(const std::vector<std::string>& args, const QTranslator* translator) {
  std::string problem;
  (void)ParsePlanOptions(args, problem, translator);
  return problem;
}

TEST(PlanMessages, UsageProblemsSpeakTheChosenLanguage) {
  QTranslator german;
  ASSERT_TRUE(LoadTranslation(german, "de"));
  struct Case {
    std::vector<std::string> args;
    std::string english;
    std::string german;
  } const cases[] = {
      {{"--bogus"}, "unknown option '--bogus'", "unbekannte Option '--bogus'"},
      {{"--preset"}, "--preset needs a value", "--preset braucht einen Wert"},
      {{"--gif", "a.bmp"}, "--gif needs IN.bmp OUT.gif", "--gif braucht IN.bmp OUT.gif"},
      {{"--sheet", "a.png", "--sheet", "b.png"},
       "--sheet is given more than once",
       "--sheet ist mehr als einmal angegeben"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.english);
    EXPECT_EQ(ParseProblem(c.args, nullptr), c.english);
    EXPECT_EQ(ParseProblem(c.args, &german), c.german);
  }
}

TEST(PlanMessages, ArgumentsAreNeverReadAsPlaceholders) {
  QTranslator french;
  ASSERT_TRUE(LoadTranslation(french, "fr"));
  const char* source = QT_TRANSLATE_NOOP("PlanMessages", "cannot write %1: %2");
  EXPECT_EQ(TranslatedMessage(nullptr, source, {"%2.pdf", "disk full"}),
            "cannot write %2.pdf: disk full");
  EXPECT_EQ(TranslatedMessage(&french, source, {"%2.pdf", "disque plein"}),
            "impossible d'écrire %2.pdf : disque plein");
  // A text without a translation stays English.
  EXPECT_EQ(TranslatedMessage(&french, "no such message %1", {"x"}), "no such message x");
}

// The readers' refusals, with their lines and columns, in German; in English
// as before without a translation.
TEST(PlanMessages, TheFileReadersSpeakTheChosenLanguage) {
  QTranslator translator;
  ASSERT_TRUE(LoadTranslation(translator, "de"));
  const TranslatedTexts german(&translator, "de");
  struct Catalogue {
    const char* text;
    const char* english;
    const char* german;
  } const catalogues[] = {
      {"catalogue,x,X\nsection,45 x 95,45,abc\n",
       "line 2, column 20: the width 'abc' is not a number",
       "Zeile 2, Spalte 20: die Breite 'abc' ist keine Zahl"},
      {"catalogue,x,X\ncurrency,EUR\nsection,45 x 95,45\n",
       "line 3, column 17: a section line is section,NAME,THICKNESS,WIDTH",
       "Zeile 3, Spalte 17: eine section-Zeile lautet section,NAME,THICKNESS,WIDTH"},
      {"catalogue,x,X\n", "line 1, column 1: the catalogue has no currency line",
       "Zeile 1, Spalte 1: dem Katalog fehlt die currency-Zeile"},
  };
  for (const Catalogue& c : catalogues) {
    std::string english, shown;
    EXPECT_FALSE(ParseStockCatalogue(c.text, english));
    EXPECT_FALSE(ParseStockCatalogue(c.text, shown, german));
    EXPECT_EQ(english, c.english);
    EXPECT_EQ(shown, c.german);
  }
  struct Design {
    QByteArray bytes;
    const char* english;
    const char* german;
  } const designs[] = {
      {"{\"format\": 1", "is not JSON: invalid termination by number at line 1, column 13",
       "ist kein JSON: invalid termination by number in Zeile 1, Spalte 13"},
      {"[]", "is not a Tavolux design (it holds no JSON object)",
       "ist kein Tavolux-Entwurf (sie enthält kein JSON-Objekt)"},
  };
  for (const Design& d : designs) {
    QString english, shown;
    EXPECT_FALSE(ParseDesignFile(d.bytes, english));
    EXPECT_FALSE(ParseDesignFile(d.bytes, shown, german));
    EXPECT_EQ(english.toStdString(), d.english);
    EXPECT_EQ(shown.toStdString(), d.german);
  }
}

// A batch's line problems and numbered errors in the run's language.
TEST(PlanMessages, TheBatchSpeaksTheChosenLanguage) {
  QTranslator translator;
  ASSERT_TRUE(LoadTranslation(translator, "de"));
  const TranslatedTexts german(&translator, "de");
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const std::string batch = folder.filePath("lines.txt").toStdString();
  std::ofstream(batch) << "--record 'unclosed\n--batch other.txt\n--bogus\n";
  struct Run {
    const OutputTexts* texts;
    const QTranslator* translator;
    const char* errors;
  } const runs[] = {
      {nullptr, nullptr,
       "line 1: tavolux-plan: a single quote is not closed\n"
       "line 2: tavolux-plan: --batch cannot run inside a batch\n"
       "line 3: tavolux-plan: unknown option '--bogus'\n"},
      {&german, &translator,
       "Zeile 1: tavolux-plan: ein einfaches Anführungszeichen ist nicht geschlossen\n"
       "Zeile 2: tavolux-plan: --batch kann nicht innerhalb einer Stapeldatei laufen\n"
       "Zeile 3: tavolux-plan: unbekannte Option '--bogus'\n"},
  };
  for (const Run& run : runs) {
    std::ostringstream out, err;
    const PlanStreams streams{out, err, nullptr, run.translator, run.texts};
    EXPECT_NE(RunPlanBatch(batch, 1, false, streams), 0);
    EXPECT_EQ(err.str(), run.errors);
  }
}

}  // namespace
}  // namespace tavolux
