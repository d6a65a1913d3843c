#include "plans/print_command.h"

#include <QPrinter>
#include <stdexcept>

#include "design/compute_design.h"
#include "plans/printed_page.h"
#include "platform/platform.h"

namespace tavolux {

bool RunPrintCommand(DesignState& state, const PanelTexts& panel, int clientWidth,
                     int clientHeight, std::string_view statusText, Platform& platform,
                     QPrinter& printer) {
  ComputeDesign(state, panel, clientWidth, clientHeight);
  if (!platform.RunPrintDialog(printer)) return false;

  if (!PaintPrintedPage(state, printer, statusText))
    throw std::runtime_error("The printer could not print the page");
  if (printer.printerState() == QPrinter::Error) throw std::runtime_error("The print job failed");
  return true;
}

void RunPrintSetup(Platform& platform, QPrinter& printer) { platform.RunPrinterSetup(printer); }

}  // namespace tavolux
