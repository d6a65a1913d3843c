#pragma once
// The plan book's lists: the cut list, the buy list with a drawing of every
// stock board and the pieces cut from it, and the hardware list with the
// assumptions behind it, each flowing over as many pages as it needs.
#include "book/book_document.h"
#include "materials/materials.h"

namespace tavolux {

void AddListPages(BookDocument& book, const Materials& materials, bool imperialUnits);

}  // namespace tavolux
