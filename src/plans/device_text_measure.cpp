#include "plans/device_text_measure.h"

#include <QFontMetrics>

#include "canvas/painter_canvas.h"

namespace tavolux::plans {

int DeviceTextMeasure::Width(const Font& font, const std::string& text) const {
  return QFontMetrics(PainterFont(font), &device_).horizontalAdvance(QString::fromStdString(text));
}

int DeviceTextMeasure::Height(const Font& font) const {
  return QFontMetrics(PainterFont(font), &device_).height();
}

}  // namespace tavolux::plans
