#pragma once
// tavolux-plan --sheet and --print: the construction plan sheet of the
// computed design written to a file without a window.
//   --sheet FILE  the screen sheet on a 681 x 941 image: .bmp (the bitmap the
//                 Plans window's Save writes), .png or .svg by extension;
//   --print FILE  the printed sheet on one page: .pdf (Letter or A4, 600 dpi,
//                 made in memory: no printer or print server is asked), or,
//                 with a bare page of W x H printer pixels, .png.
// "-" or a stream without an extension (/dev/stdout, a pipe) gets the .bmp
// sheet and the .pdf (or bare .png) page.  Files are written whole or not at
// all.  With a trace, each drawing's
// operations follow a "drawing sheet 681 941" or "drawing print W H" header.
#include <string>

#include "canvas/trace_canvas.h"
#include "cli/plan_design.h"
#include "cli/plan_messages.h"
#include "cli/plan_options.h"

namespace tavolux {

// Writes the --sheet and --print files of the options for the design as
// computed, its designId and title already set; both need the offscreen GUI.
// Returns 0 when every file was written; 1 with the reason said when one
// could not be; 2 for a kind of file the option does not write.
[[nodiscard]] int WriteSheetOutputs(PlanDesign& design, const PlanOptions& options,
                                    TraceCanvas* trace, const PlanStreams& streams);

}  // namespace tavolux
