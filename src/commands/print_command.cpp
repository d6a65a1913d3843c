#include "commands/print_command.h"

#include <QPrinter>
#include <stdexcept>
#include <string>

#include "commands/dialog_texts.h"
#include "design/checked_design.h"
#include "files/atomic_file.h"
#include "files/quoted_text.h"
#include "plans/plan_sheet_drawings.h"
#include "plans/printed_page.h"
#include "plans/printed_pdf.h"
#include "platform/platform.h"

namespace tavolux {
namespace {

// The reason a print job failed, as the user can act on it.
std::string PrintFailure(const QPrinter& printer) {
  return MessageText(QT_TRANSLATE_NOOP("MessageBoxes", "The printer %1 could not print the page"))
      .arg(QuotedText(printer.printerName()))
      .toStdString();
}

// A print to a PDF file: the page made in memory on the printer's paper and
// resolution, then written as one whole file, so a failed print leaves an
// existing file as it was.  A sheet drawn next from the same computation
// scales from the rings as printed.
void PrintToPdfFile(DesignState& state, std::string_view statusText, const QPrinter& printer) {
  const QString path = printer.outputFileName();
  const PdfPage page{printer.pageLayout(), printer.resolution()};
  const QSize area = PdfPagePixels(page);
  const double drawnRadius = PrintedPlanRadius(state.design, area.width(), area.height());
  QByteArray pdf;
  QString reason;
  const bool printed = PrintedPdf(state, page, statusText, nullptr, pdf, reason);
  if (printed) state.design.layoutCornerRadius = drawnRadius;
  if (!printed || !WriteFileAtomically(path, pdf, reason))
    throw std::runtime_error(
        MessageText(QT_TRANSLATE_NOOP("MessageBoxes", "Cannot create file %1. %2"))
            .arg(QuotedText(path), reason)
            .toStdString());
}

}  // namespace

bool RunPrintCommand(DesignState& state, const PanelTexts& panel, int clientWidth, int clientHeight,
                     std::string_view statusText, Platform& platform, QPrinter& printer) {
  ComputeCheckedDesign(state, panel, {clientWidth, clientHeight});
  if (!platform.RunPrintDialog(printer)) return false;

  if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty()) {
    PrintToPdfFile(state, statusText, printer);
    return true;
  }
  const double drawnRadius = PrintedPlanRadius(state.design, printer.width(), printer.height());
  const bool printed = PaintPrintedPage(state, printer, statusText);
  if (printed) state.design.layoutCornerRadius = drawnRadius;
  if (!printed || printer.printerState() == QPrinter::Error)
    throw std::runtime_error(PrintFailure(printer));
  return true;
}

void RunPrintSetup(Platform& platform, QPrinter& printer) { platform.RunPrinterSetup(printer); }

}  // namespace tavolux
