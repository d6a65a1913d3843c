#include "plans/printed_pdf.h"

#include <QBuffer>
#include <QMarginsF>
#include <QPdfWriter>

#include "plans/printed_page.h"

namespace tavolux {

namespace {

// The margins, in points, of a printer's PDF mode.
constexpr double kPdfMarginPoints = 10;

}  // namespace

PdfPage PortraitPdfPage(QPageSize::PageSizeId paper, int dotsPerInch) {
  const QMarginsF margins(kPdfMarginPoints, kPdfMarginPoints, kPdfMarginPoints, kPdfMarginPoints);
  return {QPageLayout(QPageSize(paper), QPageLayout::Portrait, margins, QPageLayout::Point),
          dotsPerInch};
}

bool PrintedPdf(DesignState& state, const PdfPage& page, std::string_view statusText,
                TraceCanvas* trace, QByteArray& pdf, QString& error) {
  QByteArray document;
  QBuffer buffer(&document);
  if (!buffer.open(QIODevice::WriteOnly)) {
    error = buffer.errorString();
    return false;
  }
  {
    QPdfWriter writer(&buffer);
    writer.setResolution(page.dotsPerInch);
    if (!writer.setPageLayout(page.layout)) {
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
  pdf = std::move(document);
  return true;
}

}  // namespace tavolux
