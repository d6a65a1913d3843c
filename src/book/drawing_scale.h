#pragma once
// The scales the book draws to, written "Scale 1:N": a drawing takes the
// largest of kBookScales (the smallest N) at or below the scale it asks for
// that fits its extent into the room it has.
#include <array>
#include <string>

#include "book/book_page.h"

#include "measures/output_texts.h"

namespace tavolux {

inline constexpr std::array<int, 17> kBookScales = {1,  2,  4,  5,  8,  10,  12,  16, 20,
                                                    24, 25, 30, 40, 50, 100, 200, 500};

// Page dots for one inch of the real thing at 1:N.
[[nodiscard]] inline double DotsPerInch(int n) { return static_cast<double>(kBookDotsPerInch) / n; }

// The smallest N of kBookScales, not below `atLeast`, at which `extentInches`
// takes at most `roomDots`; the last scale when none fits.
[[nodiscard]] inline int FittingScale(int atLeast, double extentInches, double roomDots) {
  for (int n : kBookScales)
    if (n >= atLeast && extentInches * DotsPerInch(n) <= roomDots) return n;
  return kBookScales.back();
}

[[nodiscard]] inline std::string ScaleText(int n, const OutputTexts& texts = EnglishTexts()) {
  return texts.Filled("Book", QT_TRANSLATE_NOOP("Book", "Scale 1:%1"), {std::to_string(n)});
}

}  // namespace tavolux
