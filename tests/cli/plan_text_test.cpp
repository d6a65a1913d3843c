// tavolux-plan's text rules: control characters escaped in messages, batch
// lines split into arguments as a shell splits them.
#include <gtest/gtest.h>

#include "cli/plan_messages.h"
#include "cli/plan_words.h"

namespace tavolux {
namespace {

TEST(PlanMessages, EscapesEveryControlCharacterAndNothingElse) {
  const struct {
    std::string text, shown;
  } cases[] = {
      {"plain 'text' \\ é ²", "plain 'text' \\ é ²"},
      {"\x1b[31mred", "\\x1B[31mred"},
      {"a\tb\nc\rd", "a\\tb\\nc\\rd"},
      {std::string("nul\0end", 7), "nul\\x00end"},
      {"del\x7f", "del\\x7F"},
      {"csi \xc2\x9b"
       "2J",
       "csi \\u009B2J"},
      {"nbsp \xc2\xa0", "nbsp \xc2\xa0"},
      {"lone \xc2", "lone \xc2"},
  };
  for (const auto& c : cases) EXPECT_EQ(Escaped(c.text), c.shown) << c.shown;
}

TEST(PlanWords, SplitsAsAShell) {
  const struct {
    std::string line;
    std::vector<std::string> words;
  } cases[] = {
      {"", {}},
      {"   # only a comment", {}},
      {"--record", {"--record"}},
      {"  --preset \"8 Side Octagon Adult Table\"\t--record  ",
       {"--preset", "8 Side Octagon Adult Table", "--record"}},
      {"--set 'Edit9= 4 ' --id a#b # the rest", {"--set", "Edit9= 4 ", "--id", "a#b"}},
      {R"(--id "say \"hi\" \\ \n $")", {"--id", R"(say "hi" \ \n $)"}},
      {R"(--id a\ b\'c)", {"--id", "a b'c"}},
      {"--id ''", {"--id", ""}},
      {"--id x'y'\"z\"", {"--id", "xyz"}},
  };
  for (const auto& c : cases) {
    std::vector<std::string> words;
    std::string error;
    EXPECT_TRUE(SplitShellWords(c.line, words, error)) << c.line;
    EXPECT_EQ(words, c.words) << c.line;
  }
}

TEST(PlanWords, RefusesAnUnclosedQuote) {
  for (const std::string line : {"--id 'open", "--id \"open", "--id end\\"}) {
    std::vector<std::string> words;
    std::string error;
    EXPECT_FALSE(SplitShellWords(line, words, error)) << line;
    EXPECT_FALSE(error.empty());
  }
}

}  // namespace
}  // namespace tavolux
