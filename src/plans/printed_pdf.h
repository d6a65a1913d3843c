#pragma once
// The printed plan sheet as a one-page PDF document, made in memory by Qt's
// PDF writer: no printer, print server or network is asked, and nothing is
// written to disk here, so the caller writes the document as one whole file.
// The document is dated with the state's date (plans/pdf_creation_date.h),
// and its fonts come in the same order in every run of a program that fixed
// Qt's hash seed at its start (both mains do): the same state gives the same
// bytes.
#include <QByteArray>
#include <QPageLayout>
#include <QSize>
#include <QString>
#include <string_view>

#include "canvas/trace_canvas.h"
#include "design/design_state.h"

namespace tavolux {

// The page of a PDF document: paper, orientation and margins, and the
// resolution of its printer pixels.
struct PdfPage {
  QPageLayout layout;
  int dotsPerInch = 0;
};

// A portrait page of that paper with the margins a printer in PDF mode
// reports, 10 points on every side.
[[nodiscard]] PdfPage PortraitPdfPage(QPageSize::PageSizeId paper, int dotsPerInch);

// The page's printable area in its pixels: the W x H the sheet is drawn on;
// empty when the PDF writer does not take the page's layout.
[[nodiscard]] QSize PdfPagePixels(const PdfPage& page);

// Paints the printed sheet on the page, W x H being the page's printable
// area in its pixels.  With a trace, a "drawing print W H" header and every
// setting and operation go to it too.  True with the document in `pdf`;
// false with the reason in `error`.
[[nodiscard]] bool PrintedPdf(const DesignState& state, const PdfPage& page,
                              std::string_view statusText, TraceCanvas* trace, QByteArray& pdf,
                              QString& error);

}  // namespace tavolux
