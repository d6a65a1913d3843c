#include "design/panel_texts.h"

#include <algorithm>
#include <optional>

namespace tavolux {

namespace {

std::optional<size_t> SlotOf(std::string_view control) {
  auto captured = std::find(kCapturedControls.begin(), kCapturedControls.end(), control);
  if (captured != kCapturedControls.end())
    return static_cast<size_t>(captured - kCapturedControls.begin());
  auto lumber = std::find(kLumberControls.begin(), kLumberControls.end(), control);
  if (lumber != kLumberControls.end())
    return kCapturedControls.size() + static_cast<size_t>(lumber - kLumberControls.begin());
  return std::nullopt;
}

}  // namespace

bool IsCapturedControl(std::string_view control) {
  return std::find(kCapturedControls.begin(), kCapturedControls.end(), control) !=
         kCapturedControls.end();
}

const std::string& PanelTexts::Text(std::string_view control) const {
  static const std::string kEmpty;
  auto slot = SlotOf(control);
  return slot ? texts_[*slot] : kEmpty;
}

bool PanelTexts::SetText(std::string_view control, std::string text) {
  auto slot = SlotOf(control);
  if (!slot) return false;
  texts_[*slot] = std::move(text);
  return true;
}

}  // namespace tavolux
