#pragma once
// The Print and Print Setup commands of the main window's File menu, over the
// desktop seam and the main window's printer (kept for the run, so the
// choices of one dialog serve the next print).
//
// RunPrintCommand, in order: ComputeDesign from the panel texts; the print
// dialog (Cancel ends the command: nothing drawn, nothing printed); one page
// on the chosen printer with the printed plan sheet, W and H the printable
// area in printer pixels; the job ended.  True when a page was printed.
// A print to a PDF file (the dialog's print to file) is made in memory on
// the printer's paper and resolution and written as one whole file.
// The Plans window and the main window's image are not touched.  A text
// that does not convert, an arithmetic failure, or a printer that cannot
// print is raised for the caller.
// statusText is the text of the main window's first status bar panel.
#include <string_view>

#include "design/design_state.h"
#include "design/panel_texts.h"

class QPrinter;

namespace tavolux {

class Platform;

bool RunPrintCommand(DesignState& state, const PanelTexts& panel, int clientWidth,
                     int clientHeight, std::string_view statusText, Platform& platform,
                     QPrinter& printer);

// Print Setup: the printer setup dialog on the printer; a cancelled dialog
// changes nothing.
void RunPrintSetup(Platform& platform, QPrinter& printer);

}  // namespace tavolux
