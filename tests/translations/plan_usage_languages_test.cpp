// tavolux-plan --help in a shipped language: every option's help, every
// control's row and unit and the headings translated, with the option names,
// their value words and the control names as they are typed.
#include <gtest/gtest.h>

#include <QTranslator>
#include <sstream>
#include <string>
#include <vector>

#include "cli/plan_controls.h"
#include "cli/plan_options.h"
#include "design/design_check.h"
#include "drawing/translated_texts.h"
#include "platform/ui_language.h"

namespace tavolux {
namespace {

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The first line of `text` that starts with `start`, or "".
std::string LineStarting(const std::string& text, const std::string& start) {
  for (const std::string& line : Lines(text))
    if (line.starts_with(start)) return line;
  return std::string();
}

TEST(PlanUsageLanguages, EveryDescriptionIsTranslatedAndEveryNameKept) {
  const std::string english = PlanUsage();
  // The English lines that describe: the help lines of every option and the
  // headings.
  std::vector<std::string> described;
  for (const PlanOptionSummary& option : PlanOptionSummaries())
    for (const std::string& line : Lines(std::string(option.help))) described.push_back(line);
  for (const std::string& line : Lines(english))
    if (!line.empty() && !line.starts_with("  ") && line.find(':') != std::string::npos)
      described.push_back(line);
  for (const char* language : {"de", "fr", "es"}) {
    SCOPED_TRACE(language);
    QTranslator translator;
    ASSERT_TRUE(LoadTranslation(translator, language));
    const TranslatedTexts texts(&translator, language);
    const std::string usage = PlanUsage(texts);
    for (const std::string& line : described)
      EXPECT_EQ(usage.find(line), std::string::npos) << line;
    for (const PlanOptionSummary& option : PlanOptionSummaries()) {
      if (option.help.empty()) continue;
      const std::string head = "  " + std::string(option.name) +
                               (option.values.empty() ? "" : " " + std::string(option.values));
      EXPECT_FALSE(LineStarting(usage, head + " ").empty()) << head;
    }
    // Each control keeps its name; its row and its unit are translated.
    for (const PlanControl& control : kPlanControls) {
      const std::string line = LineStarting(usage, "  " + std::string(control.name) + ": ");
      EXPECT_FALSE(line.empty()) << control.name;
      EXPECT_EQ(line.find(std::string(control.row)), std::string::npos) << line;
      EXPECT_FALSE(line.ends_with(", " + std::string(control.unit))) << line;
    }
    // The design limits close the usage, in the same language as the rest.
    const std::string limits = DesignLimitsText(texts);
    EXPECT_NE(limits, DesignLimitsText());
    EXPECT_EQ(usage.substr(usage.size() - limits.size()), limits);
  }
}

}  // namespace
}  // namespace tavolux
