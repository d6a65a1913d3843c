#pragma once
// The plan book's member pages: every member of the frame and every deck
// board position of the table and the seat drawn large, to a stated scale,
// with its long and short edges, each end's cut angle and which way it runs,
// its bolt holes with their diameter and positions, and the rafter-square
// setting of its cut; the section opens with a legend of every abbreviation
// the plan sheet and the book use.  A member too long for the page at the
// book's scale is drawn at a smaller scale, stated beside it.
#include <string>
#include <vector>

#include "book/book_document.h"
#include "design/design_state.h"
#include "materials/cut_list.h"

namespace tavolux {

// The scale members are drawn at when they fit: 1:N.
inline constexpr int kMemberScale = 8;

// The legend: each abbreviation with what it means, in the order written.
struct LegendEntry {
  std::string abbreviation;
  std::string meaning;
};
[[nodiscard]] std::vector<LegendEntry> MemberLegend(const DesignState& state);

// The scale (1:N) a piece is drawn at on a page of that paper.
[[nodiscard]] int MemberScale(const CutPiece& piece, BookPaper paper);

void AddMemberPages(BookDocument& book, const DesignState& state, const CutList& cutList);

}  // namespace tavolux
