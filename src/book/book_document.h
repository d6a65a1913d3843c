#pragma once
// A plan book being written as one PDF, page after page, in real units
// (kBookDotsPerInch dots), vector throughout.  Every page is drawn through a
// Canvas; the document also keeps the box of every item drawn on each page,
// so that a check can prove nothing runs past the printable area.
#include <QBuffer>
#include <QByteArray>
#include <QPainter>
#include <QPdfWriter>
#include <memory>
#include <string>
#include <vector>

#include "book/book_page.h"
#include "canvas/canvas.h"
#include "measures/date_text.h"

namespace tavolux {

class PainterCanvas;
class TeeCanvas;

class BookDocument {
 public:
  // The finished document carries `date` as its creation date (none when
  // unset): see plans/pdf_creation_date.h.
  BookDocument(BookPaper paper, const std::string& title, const CalendarDate& date);
  ~BookDocument();
  BookDocument(const BookDocument&) = delete;
  BookDocument& operator=(const BookDocument&) = delete;

  // Starts the next page (the first call starts page 1) with the pen and
  // font reset to black, width 1 and "Liberation Sans" 10 points.
  void NewPage();
  // The canvas of the current page; valid until the next NewPage or Finish.
  [[nodiscard]] Canvas& canvas();
  // The painter of the current page, for a page drawn at another scale: its
  // transform applies to the boxes kept as well.
  [[nodiscard]] QPainter& painter() { return painter_; }

  [[nodiscard]] BookPaper paper() const { return paper_; }
  // The printable area of the current page: the book's margins, unless the
  // page was given its own.
  // A copy: the areas live in a list that grows with every new page.
  [[nodiscard]] DotBox area() const { return areas_.back(); }
  void SetPageArea(const DotBox& area) { areas_.back() = area; }
  [[nodiscard]] int pageCount() const { return pageCount_; }

  // The width and height in dots of a text in the canvas's current font.
  [[nodiscard]] int TextWidth(const std::string& text);
  [[nodiscard]] int TextHeight();

  // Ends the book and returns its bytes; empty when the PDF could not be
  // painted.
  [[nodiscard]] QByteArray Finish();

  // The box of every item drawn, page by page (in dots of the page).
  [[nodiscard]] const std::vector<std::vector<DotBox>>& drawnBoxes() const { return boxes_; }
  // The printable area of every page.
  [[nodiscard]] const std::vector<DotBox>& pageAreas() const { return areas_; }

 private:
  class BoxCanvas;

  BookPaper paper_;
  CalendarDate date_;
  QByteArray bytes_;
  QBuffer buffer_;
  std::unique_ptr<QPdfWriter> writer_;
  QPainter painter_;
  std::unique_ptr<PainterCanvas> painted_;
  std::unique_ptr<BoxCanvas> boxed_;
  std::unique_ptr<TeeCanvas> tee_;
  std::vector<std::vector<DotBox>> boxes_;
  std::vector<DotBox> areas_;
  int pageCount_ = 0;
  bool failed_ = false;
};

}  // namespace tavolux
