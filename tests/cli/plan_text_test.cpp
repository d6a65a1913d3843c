// tavolux-plan's batch lines split into arguments as a shell splits them.
#include <gtest/gtest.h>

#include "cli/plan_words.h"

namespace tavolux {
namespace {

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
