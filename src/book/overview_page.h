#pragma once
// The plan book's overview page: the table from above and from the side at
// one stated scale, with its footprint across corners and across flats, the
// heights of the table and the seat as dimension lines, and the leg
// set-back.
#include "book/book_document.h"
#include "design/design_state.h"

namespace tavolux {

// The N of the overview's "Scale 1:N" on a page of that paper: the largest
// book scale at which the plan and the side view both fit.
[[nodiscard]] int OverviewScale(const TableDesign& design, BookPaper paper);

void AddOverviewPage(BookDocument& book, const DesignState& state);

}  // namespace tavolux
