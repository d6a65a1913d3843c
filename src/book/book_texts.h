#pragma once
// The plan book's own texts in the reader's language: each marked with
// QT_TRANSLATE_NOOP("Book", ...) where it is written, its %1, %2, ...
// replaced by `arguments` in order (a translation may reorder them).
#include <initializer_list>
#include <string>
#include <string_view>

#include "measures/output_texts.h"

namespace tavolux {

[[nodiscard]] inline std::string BookText(const OutputTexts& texts, const char* source,
                                          std::initializer_list<std::string_view> arguments = {}) {
  return texts.Filled("Book", source, arguments);
}

}  // namespace tavolux
