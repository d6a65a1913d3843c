#include "plans/printed_page.h"

#include <QPainter>

#include "canvas/painter_canvas.h"
#include "canvas/tee_canvas.h"
#include "plans/device_text_measure.h"
#include "plans/plan_sheet_drawings.h"

namespace tavolux {

bool PaintPrintedPage(const DesignState& state, QPaintDevice& page, std::string_view statusText,
                      Canvas* trace) {
  QPainter painter;
  if (!painter.begin(&page)) return false;
  PainterCanvas painted(painter);
  const plans::DeviceTextMeasure measure(page);
  DrawTraced(painted, trace, [&](Canvas& canvas) {
    PrintPlans(state, canvas, page.width(), page.height(), statusText, &measure);
  });
  return painter.end();
}

}  // namespace tavolux
