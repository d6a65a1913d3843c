#pragma once
// Text boxes as a PainterCanvas fills them on a paint device: the text's
// advance and the font's height, at the device's resolution, taken from the
// measures the canvas keeps.
#include <QPaintDevice>

#include "plans/text_measure.h"

namespace tavolux::plans {

class DeviceTextMeasure : public TextMeasure {
 public:
  // The device must outlive the measure.
  explicit DeviceTextMeasure(QPaintDevice& device) : device_(device) {}

  [[nodiscard]] int Width(const Font& font, const std::string& text) const override;
  [[nodiscard]] int Height(const Font& font) const override;

 private:
  QPaintDevice& device_;
};

}  // namespace tavolux::plans
