#include "book/list_pages.h"

#include <algorithm>

#include "book/book_texts.h"
#include "book/page_flow.h"
#include "materials/hardware_list.h"
#include "materials/materials_tables.h"
#include "measures/convert.h"
#include "views/stock_board_drawing.h"

namespace tavolux {

namespace {

constexpr double kBoardGapMm = 4.0;
constexpr double kBoardLineMm = 0.2;
constexpr int kBoardLabelPoints = 6;

void AddCutList(BookDocument& book, const Materials& m, bool imperial, const OutputTexts& t) {
  PageFlow flow(book, BookText(t, QT_TRANSLATE_NOOP("Book", "Cut list")), t);
  flow.Paragraph(BookText(
      t, QT_TRANSLATE_NOOP("Book",
                           "Every piece of the table, with its count for the whole table. The long "
                           "edge and the short edge are the piece's two sides along the board; an "
                           "end cut that runs \"in\" leans toward the short edge, \"out\" away "
                           "from it.")));
  flow.Space(book.TextHeight() / 2);
  const TextTable table = CutListTable(m, imperial, t);
  flow.Table(table.header, table.rows, {0.06, 0.2, 0.16, 0.07, 0.13, 0.13, 0.125, 0.125});
}

void AddBuyList(BookDocument& book, const Materials& m, bool imperial, const OutputTexts& t) {
  PageFlow flow(book, BookText(t, QT_TRANSLATE_NOOP("Book", "Buy list")), t);
  std::string saw = SawText(m, imperial, t);
  if (!saw.empty() && saw[0] >= 'a' && saw[0] <= 'z')
    saw[0] = static_cast<char>(saw[0] - 'a' + 'A');
  flow.Paragraph(BookText(
      t,
      QT_TRANSLATE_NOOP("Book",
                        "The stock boards to buy, the cheapest way, with where each piece is cut. "
                        "%1. Neighbouring pieces whose ends are parallel share one saw cut."),
      {saw}));
  flow.Space(book.TextHeight() / 2);
  const TextTable table = BuyListTable(m, imperial, t);
  flow.Table(table.header, table.rows, {0.07, 0.12, 0.12, 0.08, 0.48, 0.13});
  flow.Space(book.TextHeight() / 2);
  for (const std::string& line : BuyTotalLines(m, imperial, t)) flow.Paragraph(line);

  double longest = 0;
  for (const SectionPlan& s : m.buyList.sections)
    for (const StockBoard& b : s.plan.boards) longest = std::max(longest, b.length);
  if (longest <= 0) return;
  const int line = Dots(kBoardLineMm);
  // Boards stay a line's width inside the printable area on every side.
  const int left = book.area().left + line;
  const double pixelsPerInch = (book.area().width() - 2 * line) / longest;
  int number = 0;
  flow.Space(book.TextHeight());
  flow.Paragraph(BookText(
      t, QT_TRANSLATE_NOOP("Book",
                           "The boards drawn to scale, near edge at the bottom; the offcut is "
                           "hatched.")));
  for (const SectionPlan& s : m.buyList.sections) {
    for (const StockBoard& board : s.plan.boards) {
      const std::string caption = BookText(
          t, QT_TRANSLATE_NOOP("Book", "Board %1: %2, %3"),
          {std::to_string(++number), s.stockLumber, StockLengthText(board.length, imperial, t)});
      const int boardHeight = static_cast<int>(s.width * pixelsPerInch) + 2 * line;
      const int captionHeight = book.TextHeight();
      flow.Drawing(captionHeight + boardHeight + Dots(kBoardGapMm), [&](Canvas& canvas, int top) {
        canvas.TextOut(book.area().left, top, caption);
        Font font = canvas.font();
        font.size = kBoardLabelPoints;
        canvas.SetFont(font);
        BoardDrawingStyle style;
        style.lineWidth = line;
        style.hatchSpacing = Dots(1.5);
        style.textWidth = [&](const std::string& text) { return book.TextWidth(text); };
        style.textHeight = book.TextHeight();
        DrawStockBoard(canvas, m.cutList, board, s.width, left, top + captionHeight + line,
                       pixelsPerInch, style);
      });
    }
  }
}

void AddHardware(BookDocument& book, const Materials& m, bool imperialUnits, const OutputTexts& t) {
  PageFlow flow(book, BookText(t, QT_TRANSLATE_NOOP("Book", "Hardware")), t);
  const TextTable table = HardwareTable(m, imperialUnits, t);
  flow.Table(table.header, table.rows, {0.08, 0.18, 0.16, 0.58});
  flow.Space(book.TextHeight());
  for (const std::string& line : HardwareAssumptions(t, imperialUnits)) flow.Paragraph("* " + line);
}

}  // namespace

void AddListPages(BookDocument& book, const Materials& materials, bool imperialUnits,
                  const OutputTexts& texts) {
  AddCutList(book, materials, imperialUnits, texts);
  AddBuyList(book, materials, imperialUnits, texts);
  AddHardware(book, materials, imperialUnits, texts);
}

}  // namespace tavolux
