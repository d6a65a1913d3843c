#pragma once
// tavolux-plan --sheet and --print: the construction plan sheet of the
// computed design written to a file without a window.
//   --sheet FILE  the screen sheet on a 681 x 941 image: .bmp (the bitmap the
//                 Plans window's Save writes), .png or .svg by extension;
//   --print FILE  the printed sheet on one page: .pdf through the printer's
//                 PDF mode (Letter or A4, 600 dpi), or, with a bare page of
//                 W x H printer pixels, .png.
// Files are written whole or not at all.  With a trace, the drawing's
// operations go to standard output under a "drawing sheet 681 941" or
// "drawing print W H" header.
#include <optional>
#include <string>

#include "app/plan_options.h"
#include "design/design_state.h"
#include "design/panel_texts.h"

namespace tavolux {

struct SheetOutput {
  std::string path;
  std::string statusText;  // the status text in force: the design's identity
  bool trace = false;
};

enum class PrintPaper { letter, a4 };

struct PrintOutput {
  std::string path;
  std::string statusText;
  PrintPaper paper = PrintPaper::letter;
  int pageWidth = 0;  // a bare page of that many printer pixels when both are set
  int pageHeight = 0;
  bool trace = false;
};

// designId as the table layout view sets it for that status text: a custom
// design's status text with a fresh random number, otherwise the text itself.
std::string LayoutDesignId(const std::string& statusText);

// 0 when the file was written; otherwise 1 with the reason on standard error.
// Both need a QGuiApplication.
int WriteSheetFile(DesignState& state, const SheetOutput& output);
int WritePrintFile(DesignState& state, const PrintOutput& output);

// --sheet and --print of the command line: starts the offscreen GUI the
// painters need, computes the design, sets designId (--id, or as the layout
// view would for the status text in force) and writes the files.  0 when all
// were written; 1 with the reason on standard error otherwise; 2 for a file
// kind the option does not write.
int RunSheetOptions(int& argc, char** argv, DesignState& state, const PanelTexts& panel,
                    const PlanOptions& options);

}  // namespace tavolux
