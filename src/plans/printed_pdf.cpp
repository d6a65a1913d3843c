#include "plans/printed_pdf.h"

#include <QBuffer>
#include <QMarginsF>
#include <QPdfWriter>

#include "plans/pdf_creation_date.h"
#include "plans/printed_page.h"

namespace tavolux {

namespace {

// The margins, in points, of a printer's PDF mode.
constexpr double kPdfMarginPoints = 10;

// Sets the writer to the page's resolution and layout; false when it does
// not take the layout.
bool SetUpWriter(QPdfWriter& writer, const PdfPage& page) {
  writer.setResolution(page.dotsPerInch);
  return writer.setPageLayout(page.layout);
}

}  // namespace

QSize PdfPagePixels(const PdfPage& page) {
  QBuffer buffer;
  QPdfWriter writer(&buffer);
  if (!SetUpWriter(writer, page)) return {};
  return {writer.width(), writer.height()};
}

PdfPage PortraitPdfPage(QPageSize::PageSizeId paper, int dotsPerInch) {
  const QMarginsF margins(kPdfMarginPoints, kPdfMarginPoints, kPdfMarginPoints, kPdfMarginPoints);
  return {QPageLayout(QPageSize(paper), QPageLayout::Portrait, margins, QPageLayout::Point),
          dotsPerInch};
}

bool PrintedPdf(const DesignState& state, const PdfPage& page, std::string_view statusText,
                TraceCanvas* trace, QByteArray& pdf, QString& error) {
  QByteArray document;
  QBuffer buffer(&document);
  if (!buffer.open(QIODevice::WriteOnly)) {
    error = buffer.errorString();
    return false;
  }
  {
    QPdfWriter writer(&buffer);
    if (!SetUpWriter(writer, page)) {
      error = QStringLiteral("the PDF writer does not take the page layout");
      return false;
    }
    if (trace) trace->BeginDrawing("print", writer.width(), writer.height());
    if (!PaintPrintedPage(state, writer, statusText, trace)) {
      error = QStringLiteral("the PDF page could not be painted");
      return false;
    }
  }
  // The writer finishes the document when the painter ends: an empty or
  // unfinished buffer is no document.
  if (document.isEmpty() || !document.trimmed().endsWith("%%EOF")) {
    error = QStringLiteral("the PDF document is incomplete");
    return false;
  }
  SetPdfCreationDate(document, state.date);
  pdf = std::move(document);
  return true;
}

}  // namespace tavolux
