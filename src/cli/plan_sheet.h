#pragma once
// tavolux-plan --sheet and --print: the construction plan sheet of the
// computed design written to a file without a window.
//   --sheet FILE  the screen sheet on a 681 x 941 image: .bmp (the bitmap the
//                 Plans window's Save writes), .png or .svg by extension;
//   --print FILE  the printed sheet on one page: .pdf through the printer's
//                 PDF mode (Letter or A4, 600 dpi), or, with a bare page of
//                 W x H printer pixels, .png.
// Files are written whole or not at all.  With --trace FILE the drawings'
// operations are written to that file under a "drawing sheet 681 941" or
// "drawing print W H" header, after those of any --view of the same run.
#include <string>

#include "cli/plan_options.h"
#include "canvas/trace_canvas.h"
#include "design/design_state.h"
#include "design/panel_texts.h"

namespace tavolux {

enum class PrintPaper { letter, a4 };

struct PrintOutput {
  std::string path;
  std::string statusText;  // the status text in force: it chooses the owner's notice
  PrintPaper paper = PrintPaper::letter;
  int pageWidth = 0;  // a bare page of that many printer pixels when both are set
  int pageHeight = 0;
};

// designId as the table layout view sets it for that status text: a custom
// design's status text with a fresh random number, otherwise the text itself.
std::string LayoutDesignId(const std::string& statusText);

// 0 when the file was written; 1 with the reason on standard error when it
// could not be; 2 for a kind of file the option does not write.  Each drawing
// also goes to the trace when one is given.  Both need a QGuiApplication.
int WriteSheetFile(DesignState& state, const std::string& path, const std::string& statusText,
                   TraceCanvas* trace);
int WritePrintFile(DesignState& state, const PrintOutput& output, TraceCanvas* trace);

// --sheet and --print of the command line: starts the offscreen GUI the
// painters need, computes the design, sets designId (--id; else as a --view
// layout of the run left it; else as the layout view would for the status
// text in force) and writes the files and the trace.  Returns the worst of
// the codes above.
int RunSheetOptions(int& argc, char** argv, DesignState& state, const PanelTexts& panel,
                    const PlanOptions& options);

}  // namespace tavolux
