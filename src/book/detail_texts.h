#pragma once
// The texts of the book's close-ups and notes, in the reader's language:
// each marked for translation with QT_TRANSLATE_NOOP("BookDetails", ...)
// where it is written, translated by `texts`, and each %1 .. %99 of the
// translation replaced by the argument of that number (in one pass: an
// argument holding "%2" stays as it is).
#include <string>
#include <vector>

#include "measures/output_texts.h"

namespace tavolux {

[[nodiscard]] std::string DetailText(const OutputTexts& texts, const char* source,
                                     const std::vector<std::string>& args = {});

// The same filling of a text already in the reader's language.
[[nodiscard]] std::string FilledDetail(const std::string& text,
                                       const std::vector<std::string>& args);

}  // namespace tavolux
