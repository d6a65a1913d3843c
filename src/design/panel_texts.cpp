#include "design/panel_texts.h"

#include <algorithm>

namespace tavolux {

bool IsCapturedControl(std::string_view control) {
  return std::find(kCapturedControls.begin(), kCapturedControls.end(), control) !=
         kCapturedControls.end();
}

const std::string& PanelTexts::Text(std::string_view control) const {
  static const std::string kEmpty;
  auto it = texts_.find(control);
  return it == texts_.end() ? kEmpty : it->second;
}

void PanelTexts::SetText(std::string_view control, std::string text) {
  texts_[std::string(control)] = std::move(text);
}

}  // namespace tavolux
