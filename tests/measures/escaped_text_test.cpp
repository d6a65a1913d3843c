// A user's text as a message repeats it: control characters escaped, every
// other byte kept.
#include "measures/escaped_text.h"

#include <gtest/gtest.h>

#include <string>

namespace tavolux {
namespace {

TEST(EscapedText, EscapesEveryControlCharacterAndNothingElse) {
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
  for (const auto& c : cases) {
    EXPECT_EQ(EscapedText(c.text), c.shown) << c.shown;
    EXPECT_EQ(EscapedText(c.shown), c.shown) << "escaped twice: " << c.shown;
  }
}

}  // namespace
}  // namespace tavolux
