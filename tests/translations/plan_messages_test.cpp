// tavolux-plan's messages in a shipped language and, without a translator,
// in English as before; the placeholders take their arguments in one pass.
#include <gtest/gtest.h>

#include <QTranslator>
#include <string>
#include <vector>

#include "cli/plan_messages.h"
#include "cli/plan_options.h"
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

}  // namespace
}  // namespace tavolux
