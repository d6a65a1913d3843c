#pragma once
// Reading a batch file (tavolux-plan --batch FILE) a line at a time, within
// limits, so that no file makes the reader wait forever or grow without end:
// a named file must be a regular file (a named pipe would wait for a writer,
// /dev/zero never ends), standard input ("-") is read as it comes, and no
// line may be longer than kBatchLineMaxBytes.
#include <functional>
#include <string>
#include <string_view>

#include "measures/output_texts.h"

namespace tavolux {

inline constexpr std::size_t kBatchLineMaxBytes = 64 * 1024;

// Gives `take` each line of the file at `path` ("-": standard input) with its
// number, from 1, without its newline; the last line needs none.  False when
// the file cannot be read ("cannot read the batch file PATH: REASON"), a line
// is longer than the limit ("line 3 of the batch file is longer than 65,536
// bytes"), or `take` returns false; the reason is then in `problem` (`take`
// sets its own), in the language of `texts`.
[[nodiscard]] bool ReadBatchLines(const std::string& path,
                                  const std::function<bool(int, std::string_view)>& take,
                                  std::string& problem, const OutputTexts& texts = EnglishTexts());

}  // namespace tavolux
