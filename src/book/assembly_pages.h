#pragma once
// The plan book's assembly pages: the order of work, step by step, each step
// with a 3D view of the table as built so far (the parts added in that step
// pulled apart where that shows how they go together).
#include "book/book_document.h"
#include "design/table_design.h"
#include "materials/cut_list.h"

namespace tavolux {

void AddAssemblyPages(BookDocument& book, const TableDesign& design, const CutList& cutList);

}  // namespace tavolux
