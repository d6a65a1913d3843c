#pragma once
// The printed plan sheet on one page: any paged device (a QPrinter, a PDF
// writer) or a bare surface such as an image, W x H being the device's width
// and height in its pixels (a printer's printable area).  The page is not
// cleared: a new page is blank.
#include <QPaintDevice>
#include <string_view>

#include "canvas/canvas.h"
#include "design/design_state.h"

namespace tavolux {

// Paints the four printed parts; with a trace, every setting and operation
// goes to it too.  False when the device cannot be painted on.
bool PaintPrintedPage(const DesignState& state, QPaintDevice& page, std::string_view statusText,
                      Canvas* trace = nullptr);

}  // namespace tavolux
