#pragma once
// A line of a batch file split into arguments as a POSIX shell splits a
// simple command, without expansions: blanks separate words; '...' keeps
// everything literally; "..." keeps everything but a backslash before
// " \ $ ` (which stands for that character); outside quotes a backslash
// keeps the next character; a # that begins a word starts a comment that
// runs to the end of the line.
#include <string>
#include <string_view>
#include <vector>

#include "measures/output_texts.h"

namespace tavolux {

// The words of the line; false with the problem in `error` (in the language
// of `texts`) when a quote is not closed or the line ends in a lone backslash.
[[nodiscard]] bool SplitShellWords(std::string_view line, std::vector<std::string>& words,
                                   std::string& error, const OutputTexts& texts = EnglishTexts());

}  // namespace tavolux
