#include "commands/print_command.h"

#include <QPrinter>
#include <stdexcept>
#include <string>

#include "design/compute_design.h"
#include "plans/printed_page.h"
#include "platform/platform.h"

namespace tavolux {
namespace {

// The reason a print job failed, as the user can act on it.
std::string PrintFailure(const QPrinter& printer) {
  if (printer.outputFormat() == QPrinter::PdfFormat)
    return QString("Cannot create file \"%1\"").arg(printer.outputFileName()).toStdString();
  return QString("The printer \"%1\" could not print the page").arg(printer.printerName()).toStdString();
}

}  // namespace

bool RunPrintCommand(DesignState& state, const PanelTexts& panel, int clientWidth,
                     int clientHeight, std::string_view statusText, Platform& platform,
                     QPrinter& printer) {
  ComputeDesign(state, panel, clientWidth, clientHeight);
  if (!platform.RunPrintDialog(printer)) return false;

  if (!PaintPrintedPage(state, printer, statusText) || printer.printerState() == QPrinter::Error)
    throw std::runtime_error(PrintFailure(printer));
  return true;
}

void RunPrintSetup(Platform& platform, QPrinter& printer) { platform.RunPrinterSetup(printer); }

}  // namespace tavolux
