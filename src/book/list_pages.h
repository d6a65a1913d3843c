#pragma once
// The plan book's lists: the cut list, the buy list with a drawing of every
// stock board and the pieces cut from it, and the hardware list with the
// assumptions behind it, each flowing over as many pages as it needs.
#include "book/book_document.h"
#include "materials/materials.h"

#include "measures/output_texts.h"

namespace tavolux {

// The cut list, buy list and hardware pages, in the language of `texts`.
void AddListPages(BookDocument& book, const Materials& materials, bool imperialUnits,
                  const OutputTexts& texts);

}  // namespace tavolux
