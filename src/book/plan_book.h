#pragma once
// The plan book: one PDF a woodworker takes to the shop.  Its pages, in
// order: the plan sheet as printed; the overview of the table from above
// and from the side; the member pages, every member drawn to scale with its
// dimensions; the cut list, the buy list with its boards drawn and the
// hardware list; the strength and stability page; the notes before building
// (seating, tools, drilling, faces, finish); the assembly steps, each with a 3D
// view of the table as built so far; then the full-size gusset plate
// template (page map with calibration squares, then its tiles).  Lengths
// follow the design's unit display.
#include <QByteArray>
#include <QRect>
#include <string>

#include "book/book_document.h"
#include "book/joint_detail_pages.h"
#include "book/template_pages.h"
#include "design/design_state.h"
#include "materials/buy_list.h"
#include "materials/cut_list.h"
#include "strength/strength_report.h"

namespace tavolux {

struct BookOptions {
  BookPaper paper = BookPaper::letter;
  std::string statusText;  // the text naming what the main window shows
  MaterialsOptions materials;
  StrengthOptions strength;  // the wood and loads of the strength page
};

// What was laid out, for checks: every page's printable area and the box of
// every item drawn on it, and where the gusset template's tiles lie.
struct BookLayout {
  std::vector<DotBox> pageAreas;
  std::vector<std::vector<DotBox>> drawnBoxes;
  int templateFirstTilePage = 0;  // 1-based page number of tile (1, 1)
  TilePlan gussetTiles;
  TemplateShape gussetShape;
  std::vector<JointDetailDrawing> jointDetails;  // the assembly steps' close-ups, in order
};

// The book of the design as last computed; empty when the PDF could not be
// painted.
[[nodiscard]] QByteArray PlanBookPdf(const DesignState& state, const BookOptions& options,
                                     BookLayout* layout = nullptr);

// Where the plan sheet page's printed sheet is drawn, in the book's dots:
// the page less a margin on every side.
[[nodiscard]] QRect PlanSheetPageRect(BookPaper paper);

// The gusset plate at full size in millimetres: its outline and its bolt
// holes on the inner and outer bolt circles, one at each corner, and the
// table's centre hole through its middle.
[[nodiscard]] TemplateShape GussetTemplate(const TableDesign& design, const CutPiece& plate);

}  // namespace tavolux
