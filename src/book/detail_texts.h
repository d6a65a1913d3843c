#pragma once
// The texts of the book's close-ups and notes are marked for translation
// (QT_TRANSLATE_NOOP with the context "BookDetails") and filled here: each
// %1 .. %99 of the source replaced by the argument of that number.
#include <string>
#include <vector>

namespace tavolux {

[[nodiscard]] std::string DetailText(const char* source, const std::vector<std::string>& args = {});

}  // namespace tavolux
