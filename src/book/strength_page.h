#pragma once
// The plan book's "Strength and stability" page: the wood and the table's
// weight, the loads that tip it with a side view of the tipping edge, the
// lever arms and the loads, every member check, and the warnings in the
// words the strength report gives them.
#include "book/book_document.h"
#include "design/table_design.h"
#include "strength/strength_report.h"

#include "measures/output_texts.h"

namespace tavolux {

// The weight in kilograms and pounds with `imperialUnits`, else in kilograms.
void AddStrengthPage(BookDocument& book, const TableDesign& design, const StrengthReport& report,
                     bool imperialUnits, const OutputTexts& texts = EnglishTexts());

}  // namespace tavolux
