#include "cli/plan_words.h"

namespace tavolux {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// The characters a backslash escapes inside double quotes.
bool EscapedInDoubleQuotes(char c) { return c == '"' || c == '\\' || c == '$' || c == '`'; }

}  // namespace

bool SplitShellWords(std::string_view line, std::vector<std::string>& words, std::string& error,
                     const OutputTexts& texts) {
  words.clear();
  std::string word;
  bool inWord = false;
  std::size_t i = 0;
  while (i < line.size()) {
    const char c = line[i];
    if (IsBlank(c)) {
      if (inWord) words.push_back(word);
      word.clear();
      inWord = false;
      ++i;
    } else if (c == '#' && !inWord) {
      break;
    } else if (c == '\'') {
      const std::size_t close = line.find('\'', i + 1);
      if (close == std::string_view::npos) {
        error =
            texts.Filled("BatchMessages",
                         QT_TRANSLATE_NOOP("BatchMessages", "a single quote is not closed"), {});
        return false;
      }
      word.append(line.substr(i + 1, close - i - 1));
      inWord = true;
      i = close + 1;
    } else if (c == '"') {
      inWord = true;
      ++i;
      for (;; ++i) {
        if (i >= line.size()) {
          error =
              texts.Filled("BatchMessages",
                           QT_TRANSLATE_NOOP("BatchMessages", "a double quote is not closed"), {});
          return false;
        }
        if (line[i] == '"') break;
        if (line[i] == '\\' && i + 1 < line.size() && EscapedInDoubleQuotes(line[i + 1])) ++i;
        word += line[i];
      }
      ++i;
    } else if (c == '\\') {
      if (i + 1 >= line.size()) {
        error =
            texts.Filled("BatchMessages",
                         QT_TRANSLATE_NOOP("BatchMessages", "the line ends in a backslash"), {});
        return false;
      }
      word += line[i + 1];
      inWord = true;
      i += 2;
    } else {
      word += c;
      inWord = true;
      ++i;
    }
  }
  if (inWord) words.push_back(word);
  return true;
}

}  // namespace tavolux
