#include "plans/device_text_measure.h"

#include "canvas/painter_canvas.h"

namespace tavolux::plans {

int DeviceTextMeasure::Width(const Font& font, const std::string& text) const {
  return MeasuredTextWidth(PainterFont(font), &device_, QString::fromStdString(text));
}

int DeviceTextMeasure::Height(const Font& font) const {
  return MeasuredTextBox(PainterFont(font), &device_).height;
}

}  // namespace tavolux::plans
