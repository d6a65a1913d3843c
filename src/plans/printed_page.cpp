#include "plans/printed_page.h"

#include <QPainter>

#include "canvas/painter_canvas.h"
#include "canvas/tee_canvas.h"
#include "plans/plan_sheet_drawings.h"

namespace tavolux {

bool PaintPrintedPage(DesignState& state, QPaintDevice& page, std::string_view statusText,
                      Canvas* trace) {
  QPainter painter;
  if (!painter.begin(&page)) return false;
  PainterCanvas painted(painter);
  if (trace) {
    TeeCanvas both(painted, *trace);
    PrintPlans(state, both, page.width(), page.height(), statusText);
  } else {
    PrintPlans(state, painted, page.width(), page.height(), statusText);
  }
  return painter.end();
}

}  // namespace tavolux
